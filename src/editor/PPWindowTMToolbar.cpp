// The editor window's translation-memory toolbar ToolsLX: each button's command, and Copy Source.
#include "editor/frmPPWindow.h"

#include "automation/BStr.h"

namespace zeltapj::editor {

// The button stays down while its command runs. The user interface is brought into line with the
// box afterwards, as the command may have changed text or format.
void frmPPWindow::onToolsLXClick(ui::ToolbarButton& button) {
  using Commands = WindowCommands;
  // One of command and own is set in each row. command points to a member and is looked up in
  // setup_.commands at the click, so the table can be static and still follow commands replaced
  // later. name serves run's error message when the command is not set.
  struct Entry {
    const char16_t* key;
    std::function<void()> Commands::*command;  // or the window's own action below
    const char16_t* name;
    void (frmPPWindow::*own)();
  };
  // The keys must match those of kLxButtons in frmPPWindow.cpp; a button whose key has no row here
  // goes down and up without doing anything.
  static const Entry kButtons[] = {
      {u"Open", &Commands::OpenNextSegment, u"OpenNextSegment", nullptr},
      {u"OpenGet", &Commands::OpenGetNextSegment, u"OpenGetNextSegment", nullptr},
      {u"Get", &Commands::GetTranslation, u"GetTranslation", nullptr},
      {u"View", &Commands::PreviewSegment, u"PreviewSegment", nullptr},
      {u"RestoreSource", &Commands::RestoreSource, u"RestoreSource", nullptr},
      {u"CopySource", nullptr, nullptr, &frmPPWindow::CopySourceToTarget},
      {u"SetCloseOpenGet", &Commands::SetCloseOpenGet, u"SetCloseOpenGet", nullptr},
      {u"Fuzzy", &Commands::TranslateToFuzzy, u"TranslateToFuzzy", nullptr},
      {u"SetClose", &Commands::SetCloseSegment, u"SetCloseSegment", nullptr},
      {u"Close", nullptr, nullptr, &frmPPWindow::closeSegment},
      {u"Concordance", &Commands::Concordance, u"Concordance", nullptr},
      {u"PrevPlace", &Commands::GetPrevPlaceable, u"GetPrevPlaceable", nullptr},
      {u"CurrentPlace", &Commands::GetPlaceable, u"GetPlaceable", nullptr},
      {u"NextPlace", &Commands::GetNextPlaceable, u"GetNextPlaceable", nullptr},
      {u"PrevTerm", &Commands::GetPreviousTerm, u"GetPreviousTerm", nullptr},
      {u"CurrentTerm", &Commands::GetTerm, u"GetTerm", nullptr},
      {u"NextTerm", &Commands::GetNextTerm, u"GetNextTerm", nullptr},
  };

  button.setValue(ui::tbrPressed);
  for (const Entry& entry : kButtons) {
    if (button.key() != entry.key) continue;
    if (entry.own != nullptr) {
      (this->*entry.own)();
    } else {
      run(setup_.commands.*entry.command, entry.name);
    }
    break;
  }
  button.setValue(ui::tbrUnpressed);
  UpdateUIFromBox();
}

// Hides the window without unloading it, so boxes and matcher stay alive. If saving raises an
// error, hide is not reached and the window stays in view.
void frmPPWindow::closeSegment() {
  run(setup_.commands.SaveSegment, u"SaveSegment");
  hide();
}

// Replaces the target's whole content with the source's text and formatting. The zoom is read
// first and set last, so that the target keeps its own whatever Clear and the new RTF do to it.
void frmPPWindow::CopySourceToTarget() {
  richtext::ctrlRTFBox& target = TargetText();
  const std::int32_t zoom = target.Zoom();
  target.Clear();
  target.setTextRTF(SourceText().TextRTF());
  target.Refresh();
  target.setZoom(zoom);
}

}  // namespace zeltapj::editor
