// The splash window's design and its showing during start-up.
#include "host/frmSplash.h"

#include "ui/Desktop.h"

namespace zeltapj::host {

namespace {

constexpr std::uint32_t kPictureBackground = 0x00603010;  // a deep blue, as 0x00BBGGRR
constexpr std::uint32_t kPictureLine = 0x00FFFFFF;

}  // namespace

// The form receives design() as a callback. It must not run inside the base constructor, since the
// member initialisers that follow would reset both control pointers to null; the accessors call
// ensureLoaded() before they use them.
frmSplash::frmSplash(ui::Desktop& desktop)
    : Form(desktop, "frmSplash", ui::BorderStyle::None, [this](Form&) { design(); }) {}

void frmSplash::design() {
  setClientSize(kPictureWidth, kPictureHeight);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  setControlBox(false);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);

  picSplash_ = &add<ui::PictureBox>("picSplash", {0, 0, kPictureWidth, kPictureHeight});
  picSplash_->setBackColor(kPictureBackground);
  picSplash_->setAutoRedraw(true);
  picSplash_->setTabStop(false);
  // A frame line inside the picture's edge and a rule under the name.
  picSplash_->line(120, 120, kPictureWidth - 120, 120, kPictureLine);
  // The frame's corners are (120, 120), (5880, 120), (5880, 3480) and (120, 3480), an inset of 8
  // pixels at 15 twips each.
  picSplash_->line(kPictureWidth - 120, 120, kPictureWidth - 120, kPictureHeight - 120, kPictureLine);
  picSplash_->line(kPictureWidth - 120, kPictureHeight - 120, 120, kPictureHeight - 120, kPictureLine);
  picSplash_->line(120, kPictureHeight - 120, 120, 120, kPictureLine);
  // The label spans y 1500 to 1980, so the rule lies 120 twips below it; both run from x 600 to
  // 5400.
  picSplash_->line(600, 2100, kPictureWidth - 600, 2100, kPictureLine);

  lblProduct_ = &add<ui::Label>("lblProduct", {600, 1500, kPictureWidth - 1200, 480});
  lblProduct_->setContainer(picSplash_);
  lblProduct_->setBackColor(kPictureBackground);
  lblProduct_->setCaption(kProductName);
}

void frmSplash::showDuringStartUp() {
  // Loading is unconditional; only the showing depends on there being no modal form.
  load();
  if (desktop().modalForm() == nullptr) show();
}

}  // namespace zeltapj::host
