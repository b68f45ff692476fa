// ItemList: the lines of a list box or drop-down list — text, item data, check state, sorting.
#pragma once

#include "automation/BStr.h"

#include <cstdint>
#include <vector>

namespace zeltapj::ui {

// A sorted list keeps its lines in the order of a comparison that ignores the case of
// letters, as the system's sorted lists do; a new line goes after the lines equal to it.
// Indices count from 0; a bad index raises 381 (invalid property array index), as VB's List
// does.
class ItemList {
 public:
  struct Item {
    automation::BStr text;
    std::int32_t data = 0;
    bool checked = false;
  };

  [[nodiscard]] bool sorted() const { return sorted_; }
  void setSorted(bool on) { sorted_ = on; }
  [[nodiscard]] std::int32_t count() const { return static_cast<std::int32_t>(items_.size()); }

  // At `index` (-1: at the end, or in sorted place); returns where it went. An index given
  // to a sorted list is used as it is, as VB does.
  std::int32_t add(automation::BStrView text, std::int32_t index = -1);
  void remove(std::int32_t index);
  void clear() { items_.clear(); }

  [[nodiscard]] const Item& at(std::int32_t index) const;
  [[nodiscard]] Item& at(std::int32_t index);
  [[nodiscard]] std::int32_t find(automation::BStrView text) const;  // exact; -1 when absent

 private:
  std::vector<Item> items_;
  bool sorted_ = false;
};

}  // namespace zeltapj::ui
