// frmSubSuperBox: the superscript/subscript dialog, which edits the baseline offset of the
// target box's selection.
#pragma once

#include "automation/BStr.h"
#include "i18n/MessageCatalogue.h"
#include "platform/FontService.h"
#include "richtext/ctrlRTFBox.h"
#include "ui/CheckBox.h"
#include "ui/CommandButton.h"
#include "ui/Desktop.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/TextBox.h"

namespace zeltapj::editor {

// The editor window's Superscript/Subscript button calls this: it creates the dialog, shows it
// modally over the active form (centred on it) and returns when the dialog has closed, with
// the dialog gone. OK writes the offset into `target`'s CurrentFormat (the selected text and
// what is typed next); Cancel, Esc and the close box change nothing. Failures reading or
// writing the box reach the caller.
void showSubSuperBox(ui::Desktop& desktop, const i18n::MessageCatalogue& catalogue,
                     const platform::FontService& fonts, richtext::ctrlRTFBox& target);

// The offset, -100 to 100 percent of the line (positive raises the text, negative lowers it),
// is held only as the text of txtOffset, a whole number; the two check boxes follow it: a
// positive number ticks chkSuper, a negative one chkSub, zero neither.
//
// Opening shows the target's offset rounded to the nearest whole number (a half to the even
// neighbour) and limited to -100..100, so that a fraction such as -33.33 opens as "-33". OK
// writes the number only when the user changed the text (by typing or through the check
// boxes); otherwise the offset stays exactly as it was, a fraction and a selection of several
// offsets included.
//
// The rules that keep the controls consistent:
// - Ticking chkSuper with a number below 1 makes it "30", ticking chkSub with a number above
//   -1 makes it "-25"; the user clearing either box makes it "0".
// - UpdateControls: a text longer than 5 characters becomes "0", a number above 100 "100",
//   below -100 "-100"; then the box of the number's sign is ticked and the other cleared
//   (both cleared, text "0", for zero). Clearing a box to follow the number leaves the number
//   alone, so that 45 confirmed while chkSub was ticked stays 45.
// - txtOffset takes digits, "-" and control characters. Enter confirms the text
//   (UpdateControls) and then presses OK; so does Tab where it reaches the field as a
//   character (it moves the focus instead while other controls take it). Escape cancels.
class frmSubSuperBox final : public ui::Form {
 public:
  frmSubSuperBox(ui::Desktop& desktop, const i18n::MessageCatalogue& catalogue,
                 const platform::FontService& fonts, richtext::ctrlRTFBox& target);

  ui::CheckBox& chkSuper() { return loaded(chkSuper_); }
  ui::CheckBox& chkSub() { return loaded(chkSub_); }
  ui::Label& lblOffset() { return loaded(lblOffset_); }
  ui::TextBox& txtOffset() { return loaded(txtOffset_); }
  ui::CommandButton& butOK() { return loaded(butOK_); }
  ui::CommandButton& butCancel() { return loaded(butCancel_); }

  // Validates the text and sets the check boxes from it.
  void UpdateControls();

 private:
  template <class T>
  T& loaded(T* const& control) {
    ensureLoaded();
    return *control;
  }
  void design();
  void opening();
  void SetCaptions();
  void applyDialogFont();
  void superClicked();
  void subClicked();
  void offsetKeyPress(std::int16_t& keyAscii);
  void okClicked();

  const i18n::MessageCatalogue& catalogue_;
  const platform::FontService& fonts_;
  richtext::ctrlRTFBox& target_;

  ui::CheckBox* chkSuper_ = nullptr;
  ui::CheckBox* chkSub_ = nullptr;
  ui::Label* lblOffset_ = nullptr;
  ui::TextBox* txtOffset_ = nullptr;
  ui::CommandButton* butOK_ = nullptr;
  ui::CommandButton* butCancel_ = nullptr;

  bool opened_ = false;     // opening has finished: changes of the text from now on are edits
  bool edited_ = false;     // the text changed after opening, so OK writes it
  bool following_ = false;  // UpdateControls is setting the check boxes to follow the number
};

}  // namespace zeltapj::editor
