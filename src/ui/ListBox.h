// ListBox: lines to choose from, optionally each with a check box.
#pragma once

#include "automation/BStr.h"
#include "ui/ListControl.h"

#include <cstdint>
#include <functional>

namespace zeltapj::ui {

enum class ListStyle : std::int16_t { Standard = 0, Checkbox = 1 };

// ListIndex is the current line; setting it to another line raises Click. In the check-box
// style Selected(i) is the check of line i: changing it, by code or by the user, makes i the
// current line (quietly), then raises ItemCheck(i) and Click. In the standard style
// Selected(i) tells whether i is the current line.
class ListBox final : public ListControl {
 public:
  using ListControl::ListControl;

  [[nodiscard]] ListStyle style() const { return style_; }
  void setStyle(ListStyle style) { style_ = style; }

  // The line with this exact text, -1 when none.
  [[nodiscard]] std::int32_t find(automation::BStrView text) const { return items_.find(text); }

  // 380 for an index outside -1 to ListCount - 1.
  void setListIndex(std::int32_t index);
  [[nodiscard]] bool selected(std::int32_t index) const;
  void setSelected(std::int32_t index, bool on);

  // The user's check-box click on a line: toggles its check.
  void userToggleCheck(std::int32_t index);

  std::function<void(std::int16_t item)> ItemCheck;

 private:
  ListStyle style_ = ListStyle::Standard;
};

}  // namespace zeltapj::ui
