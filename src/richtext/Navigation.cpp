// Caret movement over the items of a document.
#include "richtext/Navigation.h"

#include <algorithm>

namespace zeltapj::richtext::navigation {

namespace {

bool isBreak(const CharItem& item) { return item.text == kParagraphText || item.text == kLineBreakText; }

bool isSpace(const CharItem& item) {
  return isBreak(item) || item.text == u" " || item.text == u"\t" || item.text == u"\u3000";
}

}  // namespace

std::size_t lineStart(const Document& doc, std::size_t position) {
  while (position > 0 && !isBreak(doc.item(position - 1))) --position;
  return position;
}

std::size_t lineEnd(const Document& doc, std::size_t position) {
  while (position < doc.length() && !isBreak(doc.item(position))) ++position;
  return position;
}

std::size_t lineUp(const Document& doc, std::size_t position) {
  const std::size_t start = lineStart(doc, position);
  if (start == 0) return 0;
  const std::size_t previousStart = lineStart(doc, start - 1);
  return previousStart + std::min(position - start, start - 1 - previousStart);
}

std::size_t lineDown(const Document& doc, std::size_t position) {
  const std::size_t start = lineStart(doc, position);
  const std::size_t end = lineEnd(doc, position);
  if (end == doc.length()) return end;
  const std::size_t nextStart = end + 1;
  return nextStart + std::min(position - start, lineEnd(doc, nextStart) - nextStart);
}

std::size_t wordLeft(const Document& doc, std::size_t position) {
  while (position > 0 && isSpace(doc.item(position - 1))) --position;
  while (position > 0 && !isSpace(doc.item(position - 1))) --position;
  return position;
}

std::size_t wordRight(const Document& doc, std::size_t position) {
  const std::size_t last = doc.length();
  while (position < last && !isSpace(doc.item(position))) ++position;
  while (position < last && isSpace(doc.item(position))) ++position;
  return position;
}

}  // namespace zeltapj::richtext::navigation
