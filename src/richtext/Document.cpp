// The item sequence of a box with its end mark, kept as units, pair boundaries and format runs.
#include "richtext/Document.h"

#include "automation/Error.h"

#include <algorithm>
#include <utility>

namespace zeltapj::richtext {

namespace {

// Text lives in three structures that insertions and removals must move together: the units, a
// boundary in pairs_ after each two-unit item, and the format runs, whose length is the item
// count. Callers give item positions, which unitOf turns into unit offsets through pairs_, so an
// edit works out its offsets and changes units_ before it touches pairs_. insertUnits leaves
// formats_ alone, and its callers must add the matching runs afterwards. The end mark lies outside
// all three, in endMark_.
[[noreturn]] void outOfRange() { throw automation::Error(automation::errc::SubscriptOutOfRange); }

// Positions are kept in 32 bits.
void checkRoom(std::size_t length, std::size_t items) {
  // Compared by subtraction so that a huge item count cannot wrap; both paths that add units check
  // here first, which keeps length within the maximum.
  if (items > Partitioning::maxLength - length) throw automation::Error(automation::errc::OutOfMemory);
}

}  // namespace

std::vector<automation::BStr> splitItems(automation::BStrView text) {
  const Content content(text, ItemFormat{});
  const automation::BStrView units = content.units();
  std::vector<automation::BStr> out;
  out.reserve(content.size());
  std::size_t unit = 0;
  auto pair = content.pairs().begin();
  for (std::size_t item = 0; item < content.size(); ++item) {
    // Pair offsets ascend, so one iterator keeps step with the items. For "a", a surrogate pair
    // and "b", the only offset is 1 and the items start at units 0, 1 and 3.
    if (pair != content.pairs().end() && *pair == item) {
      out.emplace_back(units.substr(unit, 2));
      unit += 2;
      ++pair;
    } else if (units[unit] == kParagraphUnit) {
      out.emplace_back(kParagraphText);
      ++unit;
    } else {
      out.emplace_back(1, units[unit++]);
    }
  }
  return out;
}

Document::Document() = default;

void Document::checkRange(std::size_t position, std::size_t itemCount) const {
  // The count is compared with what remains, so the sum cannot wrap: at length 5, position 3
  // allows 2 items and position 5 none.
  if (position > length() || itemCount > length() - position) outOfRange();
}

void Document::checkFormatIndex(std::int32_t formatIndex) const {
  if (!table_.holds(formatIndex)) outOfRange();
}

ItemFormat Document::itemFormat(std::size_t zeroBased) const {
  if (zeroBased < length()) return formats_.valueAt(zeroBased);
  if (zeroBased == length()) return endMark_;
  outOfRange();
}

CharItem Document::item(std::size_t zeroBased) const {
  const ItemFormat format = itemFormat(zeroBased);
  CharItem item{automation::BStr(), format.formatIndex, format.asianText};
  if (zeroBased == length()) {
    item.text = kParagraphText;
    return item;
  }
  const std::size_t unit = unitOf(zeroBased);
  // The distance to the next item's unit is 2 for a surrogate pair, otherwise 1. For the last item
  // the next position is length(), which unitOf accepts.
  const std::size_t width = unitOf(zeroBased + 1) - unit;
  const char16_t first = units_[unit];
  if (first == kParagraphUnit) {
    item.text = kParagraphText;
  } else if (width == 2) {
    item.text = {first, units_[unit + 1]};
  } else {
    item.text.assign(1, first);
  }
  return item;
}

void Document::insertUnits(std::size_t position, automation::BStrView units, const std::vector<std::size_t>& pairs,
                           std::size_t items) {
  checkRoom(length(), items);
  units_.insert(unitOf(position), units.begin(), units.end());
  pairs_.changeLength(pairs_.partitionOf(position), items);
  for (const std::size_t pair : pairs) {
    // The boundary falls just after the pair: offset 1 inserted at position 4 gives 6, so unitOf
    // adds the extra unit from item 6 on.
    const std::size_t boundary = position + pair + 1;
    pairs_.insertPartition(pairs_.partitionOf(boundary) + 1, boundary);
  }
}

void Document::append(automation::BStrView text, const Format& format, bool asianText) {
  append(text, table_.findOrAdd(format), asianText);
}

void Document::append(automation::BStrView original, std::int32_t formatIndex, bool asianText) {
  checkFormatIndex(formatIndex);
  changes_.everything();
  automation::BStrView text = original;
  const std::size_t position = length();
  // The common cases, a reader's run of plain text or paragraph break: one copy, one run.
  if (text == kParagraphText) text = automation::BStrView(&kParagraphUnit, 1);
  else if (!unitsAreItems(text)) text = {};
  if (!text.empty()) {
    insertUnits(position, text, {}, text.size());
    formats_.insert(position, text.size(), ItemFormat{formatIndex, asianText});
    return;
  }
  insert(position, Content(original, ItemFormat{formatIndex, asianText}));
}

void Document::appendUnits(automation::BStrView units, std::int32_t formatIndex, bool asianText) {
  checkFormatIndex(formatIndex);
  changes_.everything();
  const std::size_t position = length();
  checkRoom(position, units.size());
  units_.insert(unitOf(position), units.begin(), units.end());
  pairs_.changeLength(pairs_.partitions() - 1, units.size());
  formats_.append(units.size(), ItemFormat{formatIndex, asianText});
}

void Document::setEndMarkFormat(const Format& format) {
  endMark_.formatIndex = table_.findOrAdd(format);
  changes_.touched(length());
}

void Document::clear(const Format& defaultFormat) {
  units_.clear();
  pairs_.clear();
  formats_.clear();
  table_.clear(defaultFormat);
  endMark_ = ItemFormat{};
  changes_.everything();
}

void Document::insert(std::size_t position, const Content& content) {
  checkRange(position, 0);
  for (const FormatRun& run : content.runs()) checkFormatIndex(run.format.formatIndex);
  insertUnits(position, content.units(), content.pairs(), content.size());
  std::size_t at = position;
  for (const FormatRun& run : content.runs()) {
    formats_.insert(at, run.items, run.format);
    at += run.items;
  }
  changes_.inserted(position, content.size());
}

void Document::insert(std::size_t position, const CharItem& item) {
  Content content;
  content.append(item);
  insert(position, content);
}

void Document::erase(std::size_t position, std::size_t itemCount) {
  checkRange(position, itemCount);
  if (itemCount == 0) return;
  const std::size_t firstUnit = unitOf(position);
  units_.erase(firstUnit, unitOf(position + itemCount) - firstUnit);
  const std::size_t partition = pairs_.partitionOf(position);
  while (partition + 1 < pairs_.partitions() && pairs_.start(partition + 1) <= position + itemCount) {
    pairs_.removePartition(partition + 1);
  }
  pairs_.changeLength(partition, std::size_t{0} - itemCount);
  formats_.erase(position, itemCount);
  changes_.erased(position, itemCount);
}

Content Document::slice(std::size_t position, std::size_t itemCount) const {
  checkRange(position, itemCount);
  const std::size_t end = position + itemCount;
  const std::size_t firstUnit = unitOf(position);
  automation::BStr units(unitOf(end) - firstUnit, u'\0');
  units_.copyTo(firstUnit, units.size(), units.data());
  std::vector<std::size_t> pairs;
  if (pairs_.partitions() > 1) {
    for (std::size_t p = pairs_.partitionOf(position) + 1; p < pairs_.partitions() && pairs_.start(p) <= end; ++p) {
      // A boundary less 1 is the pair's item, and less position its offset in the slice: 6 in a
      // slice from 4 gives 1.
      pairs.push_back(pairs_.start(p) - 1 - position);
    }
  }
  std::vector<FormatRun> runs;
  if (itemCount > 0) {
    for (std::size_t run = formats_.runOf(position); run < formats_.runs() && formats_.runStart(run) < end; ++run) {
      // Runs are clipped to the slice: runs 0 to 5 and 5 to 9, sliced from 3 to 7, give 2 items
      // each.
      const std::size_t from = std::max(formats_.runStart(run), position);
      const std::size_t to = std::min(formats_.runEnd(run), end);
      runs.push_back(FormatRun{to - from, formats_.runValue(run)});
    }
  }
  Content content;
  content.assign(std::move(units), std::move(pairs), std::move(runs));
  return content;
}

automation::BStr Document::text(std::size_t position, std::size_t itemCount) const {
  automation::BStr out;
  forEachUnitPiece(position, itemCount, [&](const char16_t* units, std::size_t count) {
    const automation::BStrView piece(units, count);
    out.reserve(out.size() + count + static_cast<std::size_t>(std::count(piece.begin(), piece.end(), kParagraphUnit)));
    std::size_t from = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (piece[i] != kParagraphUnit) continue;
      out += piece.substr(from, i - from);
      out += kParagraphText;
      from = i + 1;
    }
    out += piece.substr(from);
  });
  return out;
}

void Document::setFormatIndex(std::size_t zeroBased, std::int32_t formatIndex) {
  checkFormatIndex(formatIndex);
  ItemFormat format = itemFormat(zeroBased);
  format.formatIndex = formatIndex;
  if (zeroBased == length()) endMark_ = format;
  else formats_.fill(zeroBased, 1, format);
  changes_.touched(zeroBased);
}

void Document::setAsianText(std::size_t zeroBased, bool asianText) {
  ItemFormat format = itemFormat(zeroBased);
  format.asianText = asianText;
  if (zeroBased == length()) endMark_ = format;
  else formats_.fill(zeroBased, 1, format);
  changes_.touched(zeroBased);
}

}  // namespace zeltapj::richtext
