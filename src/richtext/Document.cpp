// The item sequence of a box with its end mark.
#include "richtext/Document.h"

#include "automation/Error.h"

#include <utility>

namespace zeltapj::richtext {

namespace {

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

[[noreturn]] void outOfRange() { throw automation::Error(automation::errc::SubscriptOutOfRange); }

}  // namespace

std::vector<automation::BStr> splitItems(automation::BStrView text) {
  std::vector<automation::BStr> out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\r') {
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      out.emplace_back(kParagraphText);
    } else if (c == u'\n') {
      out.emplace_back(kParagraphText);
    } else if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      out.emplace_back(text.substr(i, 2));
      ++i;
    } else {
      out.emplace_back(1, c);
    }
  }
  return out;
}

Document::Document() { endMark_.text = kParagraphText; }

const CharItem& Document::item(std::size_t zeroBased) const {
  if (zeroBased < items_.size()) return items_[zeroBased];
  if (zeroBased == items_.size()) return endMark_;
  outOfRange();
}

CharItem& Document::mutableItem(std::size_t zeroBased) {
  if (zeroBased < items_.size()) return items_[zeroBased];
  if (zeroBased == items_.size()) return endMark_;
  outOfRange();
}

void Document::append(automation::BStrView text, const Format& format, bool asianText) {
  const std::int32_t index = formats_.findOrAdd(format);
  for (auto& piece : splitItems(text)) {
    items_.insert(items_.size(), CharItem{std::move(piece), index, asianText});
  }
}

void Document::setEndMarkFormat(const Format& format) { endMark_.formatIndex = formats_.findOrAdd(format); }

void Document::clear(const Format& defaultFormat) {
  items_.clear();
  formats_.clear(defaultFormat);
  endMark_ = CharItem{kParagraphText, 0, false};
}

void Document::checkRange(std::size_t position, std::size_t itemCount) const {
  if (position > items_.size() || itemCount > items_.size() - position) outOfRange();
}

void Document::insert(std::size_t position, const std::vector<CharItem>& items) {
  checkRange(position, 0);
  items_.insert(position, items.begin(), items.end());
}

void Document::insert(std::size_t position, CharItem item) {
  checkRange(position, 0);
  items_.insert(position, std::move(item));
}

void Document::erase(std::size_t position, std::size_t itemCount) {
  checkRange(position, itemCount);
  items_.erase(position, itemCount);
}

std::vector<CharItem> Document::slice(std::size_t position, std::size_t itemCount) const {
  checkRange(position, itemCount);
  std::vector<CharItem> out;
  out.reserve(itemCount);
  for (std::size_t i = 0; i < itemCount; ++i) out.push_back(items_[position + i]);
  return out;
}

automation::BStr Document::text(std::size_t position, std::size_t itemCount) const {
  checkRange(position, itemCount);
  automation::BStr out;
  for (std::size_t i = 0; i < itemCount; ++i) out += items_[position + i].text;
  return out;
}

void Document::setFormatIndex(std::size_t zeroBased, std::int32_t formatIndex) {
  (void)formats_.at(formatIndex);  // refuses an index the table does not hold
  mutableItem(zeroBased).formatIndex = formatIndex;
}

void Document::setAsianText(std::size_t zeroBased, bool asianText) { mutableItem(zeroBased).asianText = asianText; }

}  // namespace zeltapj::richtext
