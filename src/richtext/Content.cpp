// Content: items held as text units and format runs.
#include "richtext/Content.h"

#include <utility>

namespace zeltapj::richtext {

namespace {

// Turns text into items: plain text is copied whole, other text is walked unit by unit, with
// breaks folded into one unit and the offsets of surrogate pairs noted. The parts of a Content
// must agree: one unit per item plus one more for each entry in the pairs, and run lengths that
// add up to the item count. Adding runs through one helper keeps that count and merges equal
// neighbours.
bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

bool unitsAreItems(automation::BStrView text) {
  // Without an early exit, so that the compiler checks many units at a time: readers ask
  // this of every run they append, and nearly every run passes.
  unsigned split = 0;
  for (const char16_t unit : text) {
    const unsigned c = unit;
    // The mask matches D800 to DFFF, high and low surrogates alike, so a lone surrogate also takes
    // the slower path.
    split |= static_cast<unsigned>(c == u'\r') | static_cast<unsigned>(c == u'\n') |
             static_cast<unsigned>((c & 0xF800u) == 0xD800u);
  }
  return split == 0;
}

std::size_t appendItemUnits(automation::BStrView text, std::size_t firstItem, automation::BStr& units,
                            std::vector<std::size_t>& pairs) {
  if (unitsAreItems(text)) {
    units += text;
    return text.size();
  }
  // "a\r\n\nb" has five units but gives four items: a, a break for CR LF, a break for the second
  // LF, and b.
  std::size_t items = 0;
  for (std::size_t i = 0; i < text.size(); ++i, ++items) {
    const char16_t c = text[i];
    if (c == u'\r') {
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      units += kParagraphUnit;
    } else if (c == u'\n') {
      units += kParagraphUnit;
    } else if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      pairs.push_back(firstItem + items);
      units += text.substr(i, 2);
      ++i;
    } else {
      units += c;
    }
  }
  return items;
}

void Content::addRun(std::size_t items, ItemFormat format) {
  if (items == 0) return;
  if (!runs_.empty() && runs_.back().format == format) {
    runs_.back().items += items;
  } else {
    runs_.push_back(FormatRun{items, format});
  }
  items_ += items;
}

void Content::append(automation::BStrView text, ItemFormat format) {
  // The units are appended first, while items_ is still the offset of the first new item; addRun
  // then raises it.
  addRun(appendItemUnits(text, items_, units_, pairs_), format);
}

void Content::append(const CharItem& item) {
  const automation::BStrView text = item.text;
  if (text == kParagraphText || text == u"\r" || text == u"\n") {
    units_ += kParagraphUnit;
  } else {
    if (text.size() == 2) pairs_.push_back(items_);
    units_ += text.empty() ? automation::BStrView(u"\0", 1) : text.substr(0, 2);
  }
  addRun(1, ItemFormat{item.formatIndex, item.asianText});
}


void Content::assign(automation::BStr units, std::vector<std::size_t> pairs, std::vector<FormatRun> runs) {
  units_ = std::move(units);
  pairs_ = std::move(pairs);
  runs_.clear();
  items_ = 0;
  // Going through addRun drops empty runs, joins equal neighbours and counts items_ afresh.
  for (const FormatRun& run : runs) addRun(run.items, run.format);
}

}  // namespace zeltapj::richtext
