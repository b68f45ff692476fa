// Content: items out of a document or for one, held as their text units and format runs.
#pragma once

#include "automation/BStr.h"
#include "richtext/CharItem.h"
#include "richtext/Runs.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zeltapj::richtext {

// The format index and Asian-text flag that an item carries.
struct ItemFormat {
  std::int32_t formatIndex = 0;
  bool asianText = false;
  friend bool operator==(const ItemFormat&, const ItemFormat&) = default;
};

// In a document's runs an ItemFormat takes four bytes: the format index (never negative, as
// the format table hands out) shifted over the flag.
template <>
struct RunPacking<ItemFormat> {
  using Stored = std::uint32_t;
  static Stored pack(ItemFormat f) {
    return static_cast<std::uint32_t>(f.formatIndex) << 1 | static_cast<std::uint32_t>(f.asianText);
  }
  static ItemFormat unpack(Stored stored) {
    return ItemFormat{static_cast<std::int32_t>(stored >> 1), (stored & 1) != 0};
  }
};

// Consecutive items that share one ItemFormat.
struct FormatRun {
  std::size_t items = 0;
  ItemFormat format;
  friend bool operator==(const FormatRun&, const FormatRun&) = default;
};

// What a box inserts, removes and keeps for undo: a few bytes per item instead of an item
// record each. The units are the items' text with a paragraph break as the one unit
// kParagraphUnit (read out as CR LF); an item is one unit, or two for a surrogate pair.
class Content {
 public:
  Content() = default;
  // One item per character: CR LF or a lone CR or LF a paragraph break, code 11 a line break,
  // a surrogate pair one item, a lone surrogate one item.
  Content(automation::BStrView text, ItemFormat format) { append(text, format); }

  // Items.
  [[nodiscard]] std::size_t size() const { return items_; }
  [[nodiscard]] bool empty() const { return items_ == 0; }

  void append(automation::BStrView text, ItemFormat format);
  // The item's text is taken as one item whatever it holds.
  void append(const CharItem& item);

  [[nodiscard]] const automation::BStr& units() const { return units_; }
  // The item offsets of the two-unit items, ascending.
  [[nodiscard]] const std::vector<std::size_t>& pairs() const { return pairs_; }
  [[nodiscard]] const std::vector<FormatRun>& runs() const { return runs_; }
  [[nodiscard]] std::vector<FormatRun>& runs() { return runs_; }

  // Parts a document fills in when it slices itself.
  void assign(automation::BStr units, std::vector<std::size_t> pairs, std::vector<FormatRun> runs);

  friend bool operator==(const Content&, const Content&) = default;

 private:
  void addRun(std::size_t items, ItemFormat format);

  automation::BStr units_;
  std::vector<std::size_t> pairs_;
  std::vector<FormatRun> runs_;
  std::size_t items_ = 0;
};

// The unit that stands for a paragraph break in Content and Document.
inline constexpr char16_t kParagraphUnit = u'\r';

// Appends text's units as items to `units`: CR LF and lone CR or LF become kParagraphUnit.
// Adds the offsets (counted from `firstItem`) of the surrogate pairs to `pairs`; returns the
// number of items.
std::size_t appendItemUnits(automation::BStrView text, std::size_t firstItem, automation::BStr& units,
                            std::vector<std::size_t>& pairs);

// Whether text's units are its items as they stand: no CR, LF or surrogate in it.
[[nodiscard]] bool unitsAreItems(automation::BStrView text);

}  // namespace zeltapj::richtext
