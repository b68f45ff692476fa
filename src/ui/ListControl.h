// ListControl: what drop-down lists and list boxes share, their lines and the current one.
#pragma once

#include "automation/BStr.h"
#include "ui/Control.h"
#include "ui/ItemList.h"

#include <cstdint>

namespace zeltapj::ui {

// The lines (AddItem, RemoveItem, List, ListCount, ItemData, Sorted, Clear) and ListIndex, the
// current line (-1 for none), which follows its line as lines are added and removed before it.
class ListControl : public Control {
 public:
  using Control::Control;

  [[nodiscard]] bool canHoldFocus() const override { return true; }
  [[nodiscard]] bool hasFont() const override { return true; }

  [[nodiscard]] bool sorted() const { return items_.sorted(); }
  void setSorted(bool on) { items_.setSorted(on); }
  void addItem(automation::BStrView item, std::int32_t index = -1);
  void removeItem(std::int32_t index);
  void clear();
  [[nodiscard]] std::int32_t listCount() const { return items_.count(); }
  [[nodiscard]] const automation::BStr& list(std::int32_t index) const { return items_.at(index).text; }
  void setList(std::int32_t index, automation::BStrView text);
  [[nodiscard]] std::int32_t itemData(std::int32_t index) const { return items_.at(index).data; }
  void setItemData(std::int32_t index, std::int32_t data) { items_.at(index).data = data; }

  [[nodiscard]] std::int32_t listIndex() const { return listIndex_; }

 protected:
  // Raises 380 (invalid property value) unless the index is -1 or a line's.
  void checkListIndex(std::int32_t index) const;
  // After Clear took every line away.
  virtual void linesCleared() {}

  ItemList items_;
  std::int32_t listIndex_ = -1;
};

}  // namespace zeltapj::ui
