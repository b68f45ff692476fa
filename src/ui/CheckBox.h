// CheckBox: a caption with a check mark; Value 0 unchecked, 1 checked, 2 greyed.
#pragma once

#include "automation/BStr.h"
#include "ui/Control.h"
#include "ui/Keys.h"

#include <cstdint>

namespace zeltapj::ui {

inline constexpr std::int16_t vbUnchecked = 0;
inline constexpr std::int16_t vbChecked = 1;
inline constexpr std::int16_t vbGrayed = 2;

// Setting Value to a different value raises Click, from code as from the user; a user's
// click (or Space) checks an unchecked box and clears a checked or greyed one.
class CheckBox final : public Control {
 public:
  using Control::Control;

  [[nodiscard]] bool canHoldFocus() const override { return true; }
  [[nodiscard]] bool hasFont() const override { return true; }

  [[nodiscard]] const automation::BStr& caption() const { return caption_; }
  void setCaption(automation::BStrView caption) {
    caption_ = automation::BStr(caption);
    changed();
  }
  [[nodiscard]] std::int16_t value() const { return value_; }
  // Raises 380 (invalid property value) outside 0 to 2.
  void setValue(std::int16_t value);

 private:
  void clickAction() override { setValue(value_ == vbUnchecked ? vbChecked : vbUnchecked); }
  void keyPressAction(std::int16_t keyAscii) override {
    if (keyAscii == key::Space) clickAction();
  }

  automation::BStr caption_;
  std::int16_t value_ = vbUnchecked;
};

}  // namespace zeltapj::ui
