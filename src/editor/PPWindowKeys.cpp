// The editor window's keyboard commands: the key map with its modifier rules, the Set/Close
// that runs on the release of Alt, and the characters and key-ups of consumed keys dropped.
#include "editor/frmPPWindow.h"

#include "platform/Keyboard.h"
#include "ui/Keys.h"

#include <utility>

namespace zeltapj::editor {

namespace {

constexpr std::int16_t kKeyS = 83;

// What a row of the key map needs held; modifiers it does not name are not looked at.
enum Held : std::int16_t {
  AltHeld = ui::vbAltMask,
  CtrlHeld = ui::vbCtrlMask,
  AltAndCtrlHeld = ui::vbAltMask | ui::vbCtrlMask,
};

}  // namespace

void frmPPWindow::onFormKeyDown(std::int16_t& keyCode, std::int16_t shift) {
  handleKeyDown(keyCode, shift);
  keyPassedOn_ = keyCode != 0;
}

// The target box reports its keys as well; a press the window's own handler let through to
// the box has been handled already.
void frmPPWindow::onTargetKeyDown(std::int16_t& keyCode, std::int16_t shift) {
  if (std::exchange(keyPassedOn_, false)) return;
  handleKeyDown(keyCode, shift);
}

void frmPPWindow::handleKeyDown(std::int16_t& keyCode, std::int16_t shift) {
  shiftDown_ = (shift & ui::vbShiftMask) != 0;
  altDown_ = (shift & ui::vbAltMask) != 0;
  ctrlDown_ = (shift & ui::vbCtrlMask) != 0;
  // Ctrl+Tab in a box gives the tab stops back, so that the next Tab leaves the box.
  if (keyCode == ui::key::Tab && boxHasFocus_ && ctrlDown_) restoreTabStops(true);

  using Commands = WindowCommands;
  struct Row {
    std::int16_t key;
    std::int16_t held;
    std::function<void()> Commands::*command;  // or the window's own action below
    const char16_t* name;
    void (frmPPWindow::*own)();
    bool consumes;
  };
  // The first row whose key is pressed with its modifiers held wins: Alt+Ctrl+arrow takes
  // the placeables and adds a translation, Alt+arrow alone the terms and concordance.
  static const Row kKeyMap[] = {
      {ui::key::Home, AltHeld, &Commands::OpenGetNextSegment, u"OpenGetNextSegment", nullptr, true},
      {ui::key::Delete, AltHeld, &Commands::RestoreSource, u"RestoreSource", nullptr, true},
      {ui::key::Insert, AltHeld, nullptr, nullptr, &frmPPWindow::CopySourceToTarget, true},
      {ui::key::Add, AltHeld, &Commands::SetCloseOpenGet, u"SetCloseOpenGet", nullptr, true},
      {ui::key::Multiply, AltHeld, &Commands::TranslateToFuzzy, u"TranslateToFuzzy", nullptr, true},
      {ui::key::End, AltHeld, nullptr, nullptr, &frmPPWindow::armSetClose, false},
      {ui::key::Left, AltAndCtrlHeld, &Commands::GetPrevPlaceable, u"GetPrevPlaceable", nullptr, true},
      {ui::key::Down, AltAndCtrlHeld, &Commands::GetPlaceable, u"GetPlaceable", nullptr, true},
      {ui::key::Right, AltAndCtrlHeld, &Commands::GetNextPlaceable, u"GetNextPlaceable", nullptr, true},
      {ui::key::Up, AltAndCtrlHeld, &Commands::AddNewTranslation, u"AddNewTranslation", nullptr, true},
      {ui::key::Up, AltHeld, &Commands::Concordance, u"Concordance", nullptr, true},
      {ui::key::Left, AltHeld, &Commands::GetPreviousTerm, u"GetPreviousTerm", nullptr, true},
      {ui::key::Down, AltHeld, &Commands::GetTerm, u"GetTerm", nullptr, true},
      {ui::key::Right, AltHeld, &Commands::GetNextTerm, u"GetNextTerm", nullptr, true},
      {ui::key::PageDown, AltAndCtrlHeld, nullptr, nullptr, &frmPPWindow::expandAndSearch, false},
      {kKeyS, CtrlHeld, &Commands::SavePresentation, u"SavePresentation", nullptr, false},
  };

  for (const Row& row : kKeyMap) {
    if (row.key != keyCode || (shift & row.held) != row.held) continue;
    if (row.own != nullptr) {
      (this->*row.own)();
    } else {
      run(setup_.commands.*row.command, row.name);
    }
    if (row.consumes) {
      swallowedKey_ = keyCode;
      keyCode = 0;
    }
    UpdateUIFromBox();
    return;
  }
}

void frmPPWindow::armSetClose() {
  pendingSetClose_ = 1;
  pendingKey_ = ui::key::Menu;
}

void frmPPWindow::expandAndSearch() {
  run(setup_.commands.ExpandSegment, u"ExpandSegment");
  run(setup_.commands.Search, u"Search");
}

bool frmPPWindow::numLockOn() const { return component_.services().keyboard->isToggled(platform::vk::NumLock); }

void frmPPWindow::onFormKeyPress(std::int16_t& keyAscii) {
  // With NumLock off an Alt combination would also type its key's character.
  if (!numLockOn() && keyAscii == swallowedKey_) keyAscii = 0;
}

void frmPPWindow::onFormKeyUp(std::int16_t& keyCode, std::int16_t /*shift*/) {
  keyPassedOn_ = false;
  if (keyCode == pendingKey_) {
    // Disarmed before it runs: a Set/Close that fails must not run again at the next release
    // of Alt, which the user may press for anything.
    const bool armed = pendingSetClose_ == 1;
    pendingKey_ = 0;
    pendingSetClose_ = 0;
    if (armed) run(setup_.commands.SetCloseSegment, u"SetCloseSegment");
  }
  if (numLockOn()) {
    // The box may have collected a keypad code while Alt was held.
    if (keyCode == ui::key::Menu && isLoaded()) target_->AltKeyUp();
    return;
  }
  if (keyCode == swallowedKey_ || keyCode == ui::key::Menu) {
    keyCode = 0;
    swallowedKey_ = 0;
  }
}

}  // namespace zeltapj::editor
