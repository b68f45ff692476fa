// frmTranslationSequence: the modal dialog in which the translator checks the sections of a
// presentation to translate and puts them in order, stored when the dialog is left with OK.
#pragma once

#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListBox.h"

#include <array>
#include <cstdint>

namespace zeltapj::core {
class Component;
}

namespace zeltapj::host {

// One line per section, its item data the section's number; a checked line is in the
// sequence and the line order is the sequence order. Loading reads the catalogue in the
// user's language and the stored sequence; OK refuses to close with no line checked.
// "Slides/Notes" excludes "Slides" and "Notes": checking one side unchecks the other.
class frmTranslationSequence final : public ui::Form {
 public:
  frmTranslationSequence(ui::Desktop& desktop, core::Component& component);

  ui::ListBox& lstSorter() { return *loaded(lstSorter_); }
  // 0 moves the current line up, 1 down.
  ui::CommandButton& butMove(std::int16_t index) { return *loaded(butMove_.at(static_cast<std::size_t>(index))); }
  ui::CommandButton& butOK() { return *loaded(butOK_); }
  ui::CommandButton& butCancel() { return *loaded(butCancel_); }
  ui::Frame& Frame1() { return *loaded(Frame1_); }

  // The dialog's procedures; positions are line indices from 0.
  void SetCaptions();
  void SetUpDefaults();
  void ReadFromRegistry();
  void WriteToRegistry();
  void MoveUp(std::int16_t position);
  void MoveDown(std::int16_t position);
  // The first line holding the section, -1 when none does.
  [[nodiscard]] std::int16_t FindLocation(std::int16_t section);
  [[nodiscard]] bool CanExit();

 private:
  template <class T>
  T* loaded(T* control) {
    ensureLoaded();
    return control;
  }
  void design();
  void onLoad();
  void lineClicked();
  void moveClicked(std::int16_t index);
  void okClicked();
  // Exchanges the text, check and section of two lines.
  void exchange(std::int16_t a, std::int16_t b);
  // Checks or unchecks the line of a section without the line's click handling and keeping
  // the current line where it is.
  void setCheckQuietly(std::int16_t line, bool checked);

  core::Component& component_;
  // True while lines are being moved, so that the clicks the moves cause are ignored.
  bool Moving = false;
  // True while the dialog's own code checks lines outside a move (loading, the exclusion
  // rule), whose clicks are not the user's either.
  bool settingChecks_ = false;
  ui::ListBox* lstSorter_ = nullptr;
  std::array<ui::CommandButton*, 2> butMove_{};
  ui::CommandButton* butOK_ = nullptr;
  ui::CommandButton* butCancel_ = nullptr;
  ui::Frame* Frame1_ = nullptr;
};

// OtherUtils.ShowTSForm: loads the dialog, shows it modally and unloads it once hidden.
void ShowTSForm(ui::Desktop& desktop, core::Component& component);

}  // namespace zeltapj::host
