// CommandButton: a push button, possibly the form's Default (Enter) or Cancel (Esc) button.
#pragma once

#include "automation/BStr.h"
#include "ui/Control.h"
#include "ui/Keys.h"

#include <cstdint>

namespace zeltapj::ui {

// A picture the realisation draws itself, for a picture button whose design holds no file.
enum class ButtonGlyph : std::int16_t { None, ArrowUp, ArrowDown };

// A graphical button shows its picture (a picture file, or a glyph) and its BackColor instead
// of the system look; the colour buttons and picture buttons of a form are these.
class CommandButton final : public Control {
 public:
  using Control::Control;

  [[nodiscard]] bool canHoldFocus() const override { return true; }
  [[nodiscard]] bool hasFont() const override { return true; }

  [[nodiscard]] const automation::BStr& caption() const { return caption_; }
  void setCaption(automation::BStrView caption) {
    caption_ = automation::BStr(caption);
    changed();
  }
  // One Default and one Cancel button per form: setting one clears it on the others.
  [[nodiscard]] bool isDefault() const { return default_; }
  void setDefault(bool on);
  [[nodiscard]] bool isCancel() const { return cancel_; }
  void setCancel(bool on);

  [[nodiscard]] bool graphical() const { return graphical_; }
  void setGraphical(bool on) {
    graphical_ = on;
    changed();
  }
  [[nodiscard]] std::uint32_t backColor() const { return backColor_; }
  void setBackColor(std::uint32_t colour) {
    backColor_ = colour;
    changed();
  }
  [[nodiscard]] ButtonGlyph glyph() const { return glyph_; }
  void setGlyph(ButtonGlyph glyph) {
    glyph_ = glyph;
    changed();
  }
  [[nodiscard]] const automation::BStr& picture() const { return picture_; }
  void setPicture(automation::BStrView path) {
    picture_ = automation::BStr(path);
    changed();
  }

 private:
  void keyPressAction(std::int16_t keyAscii) override {
    if (keyAscii == key::Return || keyAscii == key::Space) clickAction();
  }

  automation::BStr caption_;
  bool default_ = false;
  bool cancel_ = false;
  bool graphical_ = false;
  std::uint32_t backColor_ = 0x8000000F;
  automation::BStr picture_;
  ButtonGlyph glyph_ = ButtonGlyph::None;
};

}  // namespace zeltapj::ui
