// Label and Frame: text that never takes the focus; a frame also holds other controls.
#pragma once

#include "automation/BStr.h"
#include "ui/Control.h"

#include <cstdint>

namespace zeltapj::ui {

class Label : public Control {
 public:
  using Control::Control;

  [[nodiscard]] const automation::BStr& caption() const { return caption_; }
  void setCaption(automation::BStrView caption) {
    caption_ = automation::BStr(caption);
    changed();
  }
  [[nodiscard]] std::uint32_t backColor() const { return backColor_; }
  void setBackColor(std::uint32_t colour) {
    backColor_ = colour;
    changed();
  }
  [[nodiscard]] bool hasFont() const override { return true; }

 private:
  automation::BStr caption_;
  std::uint32_t backColor_ = 0x8000000F;
};

class Frame final : public Label {
 public:
  using Label::Label;
  [[nodiscard]] bool canContain() const override { return true; }
};

}  // namespace zeltapj::ui
