// TextBox: one line of editable text with its selection; Change follows every change of text.
#pragma once

#include "automation/BStr.h"
#include "ui/Control.h"
#include "ui/EditText.h"

#include <cstdint>
#include <functional>

namespace zeltapj::ui {

// Typed characters that the KeyPress handlers leave standing go into the text (Backspace
// deletes); Delete and the caret keys work on key down. Taking the focus selects the whole
// text, as an edit control does when it is tabbed into, so that typing replaces it.
class TextBox final : public Control {
 public:
  using Control::Control;

  [[nodiscard]] bool canHoldFocus() const override { return true; }
  [[nodiscard]] bool hasFont() const override { return true; }

  [[nodiscard]] const automation::BStr& text() const { return edit_.text(); }
  void setText(automation::BStrView text);
  [[nodiscard]] std::int32_t selStart() const { return edit_.selStart(); }
  [[nodiscard]] std::int32_t selLength() const { return edit_.selLength(); }
  [[nodiscard]] automation::BStr selText() const { return edit_.selText(); }
  void setSelStart(std::int32_t start) { edit_.setSelStart(start); }
  void setSelLength(std::int32_t length) { edit_.setSelLength(length); }
  void setSelText(automation::BStrView text);
  // 0: no limit.
  [[nodiscard]] std::int32_t maxLength() const { return maxLength_; }
  void setMaxLength(std::int32_t n) { maxLength_ = n; }
  // A locked box takes the focus and keys but its text does not change by typing.
  [[nodiscard]] bool locked() const { return locked_; }
  void setLocked(bool on) { locked_ = on; }

  std::function<void()> Change;

 private:
  void keyDownAction(std::int16_t keyCode, std::int16_t shift) override;
  void keyPressAction(std::int16_t keyAscii) override;
  void focusAction(bool got) override {
    if (got) edit_.selectAll();
  }

  EditText edit_;
  std::int32_t maxLength_ = 0;
  bool locked_ = false;
};

}  // namespace zeltapj::ui
