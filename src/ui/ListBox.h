// ListBox: lines to choose from, optionally each with a check box.
#pragma once

#include "automation/BStr.h"
#include "ui/Control.h"
#include "ui/ItemList.h"

#include <cstdint>
#include <functional>

namespace zeltapj::ui {

enum class ListStyle : std::int16_t { Standard = 0, Checkbox = 1 };

// ListIndex is the current line; setting it to another line raises Click. In the check-box
// style Selected(i) is the check of line i: changing it, by code or by the user, makes i the
// current line (quietly), then raises ItemCheck(i) and Click. In the standard style
// Selected(i) tells whether i is the current line.
class ListBox final : public Control {
 public:
  using Control::Control;

  [[nodiscard]] bool canHoldFocus() const override { return true; }
  [[nodiscard]] bool hasFont() const override { return true; }

  [[nodiscard]] ListStyle style() const { return style_; }
  void setStyle(ListStyle style) { style_ = style; }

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
  // The line with this exact text, -1 when none.
  [[nodiscard]] std::int32_t find(automation::BStrView text) const { return items_.find(text); }

  [[nodiscard]] std::int32_t listIndex() const { return listIndex_; }
  // 380 for an index outside -1 to ListCount - 1.
  void setListIndex(std::int32_t index);
  [[nodiscard]] bool selected(std::int32_t index) const;
  void setSelected(std::int32_t index, bool on);

  // The user's check-box click on a line: toggles its check.
  void userToggleCheck(std::int32_t index);

  std::function<void(std::int16_t item)> ItemCheck;

 private:
  ListStyle style_ = ListStyle::Standard;
  ItemList items_;
  std::int32_t listIndex_ = -1;
};

}  // namespace zeltapj::ui
