// ItemList: sorted insertion and checked access to the lines.
#include "ui/ItemList.h"

#include "automation/Error.h"

#include <algorithm>

namespace zeltapj::ui {

namespace {

// Keeps the lines of a list in a vector, where a new line takes either the caller's position or
// one found by a comparison that folds only A to Z. add and remove refuse a bad index with
// InvalidProcedureCall, while both forms of at go through badIndex and raise 381. find compares
// exactly, case included, unlike the sorted placement.
char16_t folded(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool lessIgnoringCase(automation::BStrView a, automation::BStrView b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char16_t x, char16_t y) { return folded(x) < folded(y); });
}

[[noreturn]] void badIndex(std::int32_t index) {
  throw automation::Error(381, automation::fromUtf8("Invalid property array index " + std::to_string(index)));
}

}  // namespace

std::int32_t ItemList::add(automation::BStrView text, std::int32_t index) {
  // An index equal to count() is accepted and appends, whereas remove and at stop at count() - 1.
  if (index < -1 || index > count()) throw automation::Error(automation::errc::InvalidProcedureCall);
  std::size_t at = items_.size();
  if (index >= 0) {
    at = static_cast<std::size_t>(index);
  } else if (sorted_) {
    // Adding "b" to "A", "B", "c" gives 2, after its equal. The binary search relies on the lines
    // already being in this order.
    const auto it = std::upper_bound(items_.begin(), items_.end(), text, [](automation::BStrView t, const Item& item) {
      return lessIgnoringCase(t, item.text);
    });
    at = static_cast<std::size_t>(it - items_.begin());
  }
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), Item{automation::BStr(text)});
  return static_cast<std::int32_t>(at);
}

void ItemList::remove(std::int32_t index) {
  if (index < 0 || index >= count()) throw automation::Error(automation::errc::InvalidProcedureCall);
  items_.erase(items_.begin() + index);
}

const ItemList::Item& ItemList::at(std::int32_t index) const {
  if (index < 0 || index >= count()) badIndex(index);
  return items_[static_cast<std::size_t>(index)];
}

ItemList::Item& ItemList::at(std::int32_t index) {
  if (index < 0 || index >= count()) badIndex(index);
  return items_[static_cast<std::size_t>(index)];
}

// Scans from the front, so the lowest index wins among duplicates.
std::int32_t ItemList::find(automation::BStrView text) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].text == text) return static_cast<std::int32_t>(i);
  }
  return -1;
}

}  // namespace zeltapj::ui
