// frmSplash: the borderless picture window that stands centred on the screen while the
// component installs itself into PowerPoint.
#pragma once

#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/PictureBox.h"

namespace zeltapj::ui {
class Desktop;
}

namespace zeltapj::host {

// The window is exactly as large as its picture. Start-up loads it first and unloads it before
// it reports anything, so no message box ever stands behind it.
class frmSplash final : public ui::Form {
 public:
  // The picture's size in twips (400 x 240 pixels at 15 twips a pixel).
  static constexpr float kPictureWidth = 6000;
  static constexpr float kPictureHeight = 3600;
  // The product's name, the same in every language: the catalogue is not loaded yet when the
  // splash shows.
  static constexpr automation::BStrView kProductName = u"KORVAL Zelta J for PowerPoint";

  explicit frmSplash(ui::Desktop& desktop);

  ui::PictureBox& picSplash() {
    ensureLoaded();
    return *picSplash_;
  }
  ui::Label& lblProduct() {
    ensureLoaded();
    return *lblProduct_;
  }

  // Loads the window and shows it, modeless, unless a modal window holds the user's input:
  // a modeless window cannot be shown then, and start-up must not fail for a picture.
  void showDuringStartUp();

 private:
  void design();

  ui::PictureBox* picSplash_ = nullptr;
  ui::Label* lblProduct_ = nullptr;
};

}  // namespace zeltapj::host
