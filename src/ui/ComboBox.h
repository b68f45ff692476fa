// ComboBox: a drop-down list, editable (text of its own) or a plain choice among its lines.
#pragma once

#include "automation/BStr.h"
#include "ui/EditText.h"
#include "ui/ListControl.h"

#include <cstdint>
#include <functional>

namespace zeltapj::ui {

enum class ComboStyle : std::int16_t { DropdownCombo = 0, DropdownList = 2 };

// Click is a choice from the list (by the user, or by setting ListIndex); Change is an edit
// of the text (typing, or setting Text). Typing works as in a text box, and taking the focus
// selects the whole text. A plain list (DropdownList) takes no typing.
class ComboBox final : public ListControl {
 public:
  using ListControl::ListControl;

  [[nodiscard]] ComboStyle style() const { return style_; }
  void setStyle(ComboStyle style) { style_ = style; }

  [[nodiscard]] const automation::BStr& text() const { return edit_.text(); }
  void setText(automation::BStrView text);
  [[nodiscard]] std::int32_t selStart() const { return edit_.selStart(); }
  [[nodiscard]] std::int32_t selLength() const { return edit_.selLength(); }
  void setSelStart(std::int32_t start) { edit_.setSelStart(start); }
  void setSelLength(std::int32_t length) { edit_.setSelLength(length); }

  // -1 when the text is no line of the list. Setting it takes the line's text and raises
  // Click; 380 for an index outside -1 to ListCount - 1.
  void setListIndex(std::int32_t index);

  std::function<void()> Change;

 private:
  void keyDownAction(std::int16_t keyCode, std::int16_t shift) override;
  void keyPressAction(std::int16_t keyAscii) override;
  void focusAction(bool got) override {
    if (got) edit_.selectAll();
  }
  // A click into the box only takes the focus: Click stands for a choice from the list.
  void clickAction() override {}
  void textEdited();
  void linesCleared() override { edit_.setText(u""); }

  ComboStyle style_ = ComboStyle::DropdownCombo;
  EditText edit_;
};

}  // namespace zeltapj::ui
