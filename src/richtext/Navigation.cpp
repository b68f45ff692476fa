// Caret movement over the items of a document.
#include "richtext/Navigation.h"

#include <algorithm>

namespace zeltapj::richtext::navigation {

namespace {

bool isBreak(const CharItem& item) { return item.text == kParagraphText || item.text == kLineBreakText; }

// Compares the item's whole text. Breaks count as spaces, so the word moves cross paragraph ends.
bool isSpace(const CharItem& item) {
  return isBreak(item) || item.text == u" " || item.text == u"\t" || item.text == u"\u3000";
}

std::size_t linesUp(const Layout& layout, std::size_t position, std::size_t count) {
  const std::size_t line = layout.lineOf(position);
  if (line == 0) return 0;
  return layout.positionInLine(line - std::min(line, count), layout.caret(position).x);
}

std::size_t linesDown(const Layout& layout, std::size_t position, std::size_t count) {
  const std::size_t line = layout.lineOf(position);
  const std::size_t last = layout.lines().size() - 1;
  // The last line includes the end mark, so end - 1 is the position just before it.
  if (line == last) return layout.lines()[last].end - 1;
  return layout.positionInLine(line + std::min(last - line, count), layout.caret(position).x);
}

}  // namespace

std::size_t lineStart(const Layout& layout, std::size_t position) {
  return layout.lines()[layout.lineOf(position)].first;
}

std::size_t lineEnd(const Layout& layout, std::size_t position) {
  return layout.lines()[layout.lineOf(position)].end - 1;
}

std::size_t lineUp(const Layout& layout, std::size_t position) { return linesUp(layout, position, 1); }

std::size_t lineDown(const Layout& layout, std::size_t position) { return linesDown(layout, position, 1); }

std::size_t pageUp(const Layout& layout, std::size_t position, std::int32_t visibleHeight) {
  const auto& lines = layout.lines();
  std::size_t count = 0;
  std::int64_t used = 0;
  for (std::size_t line = layout.lineOf(position) + 1; line-- > 0;) {
    used += lines[line].height;
    if (used > visibleHeight) break;
    ++count;
  }
  return linesUp(layout, position, std::max<std::size_t>(1, count));
}

std::size_t pageDown(const Layout& layout, std::size_t position, std::int32_t visibleHeight) {
  const auto& lines = layout.lines();
  std::size_t count = 0;
  std::int64_t used = 0;
  for (std::size_t line = layout.lineOf(position); line < lines.size(); ++line) {
    used += lines[line].height;
    if (used > visibleHeight) break;
    ++count;
  }
  return linesDown(layout, position, std::max<std::size_t>(1, count));
}

// Skips spaces first, then the word: in "ab cd", 5 gives 3 and 3 gives 0.
std::size_t wordLeft(const Document& doc, std::size_t position) {
  while (position > 0 && isSpace(doc.item(position - 1))) --position;
  while (position > 0 && !isSpace(doc.item(position - 1))) --position;
  return position;
}

// The reverse order, word then spaces: in "ab cd", 0 gives 3, and 3 gives 5 if the text ends
// there.
std::size_t wordRight(const Document& doc, std::size_t position) {
  const std::size_t last = doc.length();
  while (position < last && !isSpace(doc.item(position))) ++position;
  while (position < last && isSpace(doc.item(position))) ++position;
  return position;
}

}  // namespace zeltapj::richtext::navigation
