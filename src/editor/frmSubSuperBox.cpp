// frmSubSuperBox: the dialog's design, its consistency rules and what OK writes.
#include "editor/frmSubSuperBox.h"

#include "automation/Conversions.h"
#include "core/IgnoreErrors.h"
#include "editor/modFontEnum.h"
#include "ui/Keys.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zeltapj::editor {

namespace {

// Catalogue entries of the dialog's texts.
constexpr int kMsgTitle = 2;
constexpr int kMsgSuperscript = 3;
constexpr int kMsgSubscript = 4;
constexpr int kMsgOffset = 5;
constexpr int kMsgOK = 6;
constexpr int kMsgCancel = 7;

// The offsets the check boxes give a number of the wrong sign.
constexpr char16_t kSuperscriptOffset[] = u"30";
constexpr char16_t kSubscriptOffset[] = u"-25";
constexpr std::size_t kMaxOffsetLength = 5;

// The number at the start of the offset text, read as the editor window's number boxes read theirs.
double numberIn(automation::BStrView text) { return automation::leadingDecimal(text); }

// The whole number the field shows for an offset: nearest, a half to the even neighbour, and
// within the field's range, so that no offset opens as a text the validation would replace.
automation::BStr offsetText(float offset) {
  if (!std::isfinite(offset)) return u"0";
  const double whole = std::clamp(automation::roundHalfEven(offset), -100.0, 100.0);
  return automation::fromUtf8(std::to_string(static_cast<int>(whole)));
}

// Sets a flag for the lifetime of the scope and puts back what it was.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = saved_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool saved_;
};

}  // namespace

void showSubSuperBox(ui::Desktop& desktop, const i18n::MessageCatalogue& catalogue,
                     const platform::FontService& fonts, richtext::ctrlRTFBox& target) {
  frmSubSuperBox dialog(desktop, catalogue, fonts, target);
  dialog.showModal();
  // Hidden rather than closed (by code outside the dialog): it goes all the same.
  dialog.unload();
}

frmSubSuperBox::frmSubSuperBox(ui::Desktop& desktop, const i18n::MessageCatalogue& catalogue,
                               const platform::FontService& fonts, richtext::ctrlRTFBox& target)
    : Form(desktop, "frmSubSuperBox", ui::BorderStyle::FixedDialog, [this](Form&) { design(); }),
      catalogue_(catalogue),
      fonts_(fonts),
      target_(target) {
  Load = [this] { opening(); };
}

void frmSubSuperBox::design() {
  setClientSize(4050, 1830);
  setStartUpPosition(ui::StartUpPosition::CenterOwner);
  setShowInTaskbar(false);
  setMinButton(false);
  setMaxButton(false);

  // Made in tab order.
  butOK_ = &add<ui::CommandButton>("butOK", {2640, 120, 1215, 375});
  butOK_->setDefault(true);
  butOK_->Click = [this] { okClicked(); };

  butCancel_ = &add<ui::CommandButton>("butCancel", {2640, 600, 1215, 375});
  butCancel_->setCancel(true);
  butCancel_->Click = [this] { unload(); };

  txtOffset_ = &add<ui::TextBox>("txtOffset", {1560, 675, 495, 330});
  txtOffset_->setText(u"0");
  txtOffset_->Change = [this] {
    if (opened_) edited_ = true;
  };
  txtOffset_->KeyPress = [this](std::int16_t& keyAscii) { offsetKeyPress(keyAscii); };

  chkSuper_ = &add<ui::CheckBox>("chkSuper", {480, 360, 1215, 255});
  chkSuper_->Click = [this] { superClicked(); };

  chkSub_ = &add<ui::CheckBox>("chkSub", {480, 1080, 1095, 255});
  chkSub_->Click = [this] { subClicked(); };

  lblOffset_ = &add<ui::Label>("lblOffset", {600, 720, 855, 255});
}

void frmSubSuperBox::opening() {
  opened_ = false;
  edited_ = false;
  SetCaptions();
  txtOffset_->setText(offsetText(target_.CurrentFormat().Offset()));
  UpdateControls();
  applyDialogFont();
  opened_ = true;
}

void frmSubSuperBox::SetCaptions() {
  setCaption(catalogue_.Messages(kMsgTitle));
  chkSuper_->setCaption(catalogue_.Messages(kMsgSuperscript));
  chkSub_->setCaption(catalogue_.Messages(kMsgSubscript));
  lblOffset_->setCaption(catalogue_.Messages(kMsgOffset));
  butOK_->setCaption(catalogue_.Messages(kMsgOK));
  butCancel_->setCaption(catalogue_.Messages(kMsgCancel));
}

// A dialog without the platform's font still works: failures keep the design fonts, and so
// does a platform that names no font.
void frmSubSuperBox::applyDialogFont() {
  automation::BStr name;
  if (!core::ignoreErrors([&] { name = DefaultGUIFontName(fonts_); }) || name.empty()) return;
  core::ignoreErrors([&] { setFontName(name); });
  for (ui::Control* control : controls()) {
    if (control->hasFont()) core::ignoreErrors([&] { control->setFontName(name); });
  }
}

void frmSubSuperBox::UpdateControls() {
  if (txtOffset_->text().size() > kMaxOffsetLength) txtOffset_->setText(u"0");
  const double number = numberIn(txtOffset_->text());
  if (number > 100) {
    txtOffset_->setText(u"100");
  } else if (number < -100) {
    txtOffset_->setText(u"-100");
  }
  // Within -100..100 now, so the conversion cannot overflow.
  const auto offset = static_cast<std::int16_t>(automation::roundHalfEven(numberIn(txtOffset_->text())));

  const FlagScope following(following_);
  if (offset >= 1) {
    chkSub_->setValue(ui::vbUnchecked);
    chkSuper_->setValue(ui::vbChecked);
  }
  if (offset < 0) {
    chkSuper_->setValue(ui::vbUnchecked);
    chkSub_->setValue(ui::vbChecked);
  }
  if (offset == 0) {
    chkSuper_->setValue(ui::vbUnchecked);
    chkSub_->setValue(ui::vbUnchecked);
    txtOffset_->setText(u"0");
  }
}

// A box cleared to follow the number keeps the number; only the user's clearing resets it.
void frmSubSuperBox::superClicked() {
  if (chkSuper_->value() == ui::vbChecked) {
    if (numberIn(txtOffset_->text()) < 1) txtOffset_->setText(kSuperscriptOffset);
  } else if (!following_) {
    txtOffset_->setText(u"0");
  }
  UpdateControls();
}

void frmSubSuperBox::subClicked() {
  if (chkSub_->value() == ui::vbChecked) {
    if (numberIn(txtOffset_->text()) > -1) txtOffset_->setText(kSubscriptOffset);
  } else if (!following_) {
    txtOffset_->setText(u"0");
  }
  UpdateControls();
}

// Enter and Tab confirm the text and then do their usual work (Enter presses OK); Escape is
// left standing so that it reaches the Cancel button.
void frmSubSuperBox::offsetKeyPress(std::int16_t& keyAscii) {
  if (keyAscii == ui::key::Return || keyAscii == ui::key::Tab) {
    UpdateControls();
    return;
  }
  const bool digit = keyAscii >= u'0' && keyAscii <= u'9';
  if (digit || keyAscii == u'-' || keyAscii <= 20 || keyAscii == ui::key::Escape) return;
  keyAscii = 0;
}

void frmSubSuperBox::okClicked() {
  UpdateControls();
  if (edited_) target_.CurrentFormat().setOffset(static_cast<float>(numberIn(txtOffset_->text())));
  unload();
}

}  // namespace zeltapj::editor
