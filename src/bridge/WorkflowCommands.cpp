// The segment workflow commands, step by step.
#include "bridge/WorkflowCommands.h"

#include "automation/Conversions.h"
#include "automation/Error.h"
#include "editor/EditorWindowSeat.h"
#include "host/clsPPTCommunicate.h"
#include "platform/Keyboard.h"
#include "richtext/FormatObject.h"
#include "richtext/ctrlRTFBox.h"
#include "tmlink/clsLXRCommunicate.h"
#include "typelib/ZLTError.h"
#include "ui/MsgBoxStyle.h"

namespace zeltapj::bridge {

namespace {

// Runs the editor window's segment commands as short sequences of calls to the TM link, the macro
// bridge and the window. A command that moves to another segment first reads the zoom and commits
// the target edit; unless it returns early, it ends by restoring the zoom and updating the
// buttons. Three of them share saveAndMoveOn, whose false means that endOfSequence has already
// hidden the window. Partners are looked up again for each call, because the add-in can replace
// them while a command runs.
constexpr int kEndOfSequenceMessage = 18;
constexpr int kProductTitleMessage = 28;
constexpr std::int16_t kExactMatch = 100;

void setZoomAndUpdate(richtext::ctrlRTFBox& box, std::int16_t zoom) {
  box.setZoom(zoom);
  box.Display().Update();
}

}  // namespace

// Returns an owning copy, not a reference to the component's slot: in link()->X() the temporary
// keeps the object alive until X returns, even if the slot is reset meanwhile.
std::shared_ptr<tmlink::clsLXRCommunicate> WorkflowCommands::link() const {
  std::shared_ptr<tmlink::clsLXRCommunicate> link = component_.tmLink;
  if (!link) throw automation::Error(automation::errc::ObjectNotSet, u"There is no link to Lexaro.", u"modGeneral");
  return link;
}

std::shared_ptr<host::clsPPTCommunicate> WorkflowCommands::macros() const {
  std::shared_ptr<host::clsPPTCommunicate> macros = component_.macroBridge;
  if (!macros)
    throw automation::Error(automation::errc::ObjectNotSet, u"There is no link to the add-in.", u"modGeneral");
  return macros;
}

std::shared_ptr<editor::EditorWindowSeat> WorkflowCommands::window() const {
  return editor::loadedEditorWindow(component_);
}

// Each call holds its partner until it returns: the add-in may release the bridge object that
// holds it meanwhile.
bool WorkflowCommands::SaveSegment() { return macros()->SaveSegment(); }
bool WorkflowCommands::NextSegment() { return macros()->NextSegment(); }
void WorkflowCommands::UpdateLXRButtons() { link()->UpdateLXRButtons(); }
void WorkflowCommands::CommitEdit() { window()->window().TargetText().CommitEdit(); }

std::int16_t WorkflowCommands::readZoom() {
  // A zoom beyond 16 bits raises 6 here, before the command has committed or saved anything.
  return automation::cInt(automation::Variant(window()->window().TargetText().Zoom()));
}

void WorkflowCommands::restoreZoom(std::int16_t zoom) {
  // One seat is held for both boxes, so they belong to the same window and stay alive through both
  // updates.
  const std::shared_ptr<editor::EditorWindowSeat> seat = window();
  setZoomAndUpdate(seat->window().TargetText(), zoom);
  setZoomAndUpdate(seat->window().SourceText(), zoom);
}

void WorkflowCommands::endOfSequence() {
  // NextSegment returns only false, so the shared error value tells the end of the sequence from
  // other failures; those hide the window without a message.
  if (component_.errorValue() == typelib::ZLT_EndOfSequence)
    (void)component_.messageBoxes().show(component_.Messages(kEndOfSequenceMessage), ui::MsgBoxStyle{},
                                          component_.Messages(kProductTitleMessage));
  hideWindow();
}

bool WorkflowCommands::saveAndMoveOn() {
  (void)SaveSegment();
  if (NextSegment()) return true;
  endOfSequence();
  return false;
}

void WorkflowCommands::hideWindow() {
  // Does nothing when no window is installed, so it can also run on the failure paths.
  if (const std::shared_ptr<core::EditorWindow> seat = component_.editorWindow()) seat->hide();
}

void WorkflowCommands::OpenNextSegment() {
  // Taken before the add-in's calls, during which the boxes can change.
  const std::int16_t zoom = readZoom();
  CommitEdit();
  (void)SaveSegment();
  // The window closes at the end of the sequence, and the zoom and display are still set.
  if (!NextSegment()) endOfSequence();
  restoreZoom(zoom);
  UpdateLXRButtons();
}

void WorkflowCommands::OpenGetNextSegment() {
  const std::int16_t zoom = readZoom();
  CommitEdit();
  // On false the window is already hidden, so the zoom and the buttons are left alone.
  if (!saveAndMoveOn()) return;
  if (!link()->GetTranslation()) hideWindow();
  restoreZoom(zoom);
  UpdateLXRButtons();
}

void WorkflowCommands::SetCloseOpenGet() {
  const std::int16_t zoom = readZoom();
  CommitEdit();
  // When nothing is stored, saving and moving on are skipped, but the zoom and buttons are still
  // set for the segment that stays open.
  if (link()->SetTranslation()) {
    if (!saveAndMoveOn()) return;
    (void)link()->GetTranslation();
  }
  restoreZoom(zoom);
  UpdateLXRButtons();
}

void WorkflowCommands::SetCloseSegment() {
  // Comes before both the store and the save, so that Lexaro and the slide get the same committed
  // target.
  CommitEdit();
  (void)link()->SetTranslation();
  (void)SaveSegment();
  hideWindow();
}

void WorkflowCommands::PreviewSegment() {
  CommitEdit();
  (void)SaveSegment();
  UpdateLXRButtons();
}

void WorkflowCommands::RestoreSource() {
  const std::int16_t zoom = readZoom();
  {
    // The inner block ends this reference before SaveSegment, during which the add-in can call
    // back and change the boxes.
    richtext::ctrlRTFBox& target = window()->window().TargetText();
    target.Clear();
    target.Refresh();
  }
  (void)SaveSegment();  // the add-in now sees an empty target

  // Looked up again after the save and held to the end, since the box references below depend on
  // it.
  const std::shared_ptr<editor::EditorWindowSeat> seat = window();
  richtext::ctrlRTFBox& source = seat->window().SourceText();
  richtext::ctrlRTFBox& target = seat->window().TargetText();
  setZoomAndUpdate(target, zoom);
  // The source's look, attribute by attribute; the character sets, the Western font and the
  // two further attributes stay the target's.
  const richtext::FormatObject from = source.CurrentFormat();
  // A handle on the target's own format: the setters below change the box, and CurrentFormat,
  // asked again further down, gives the changed format.
  const richtext::FormatObject to = target.CurrentFormat();
  to.AsianFont().setName(from.AsianFont().Name());
  to.setBold(from.Bold());
  to.FontColour().setRGB(from.FontColour().RGB());
  to.setEmboss(from.Emboss());
  to.setItalic(from.Italic());
  to.setOffset(from.Offset());
  to.setShadow(from.Shadow());
  to.setSize(from.Size());
  to.setUnderline(from.Underline());
  // The end mark of the empty target takes that format too.
  std::int32_t index = 0;
  // Fills index with the number of the format just built, which the end mark, item 1 of the
  // emptied box, is then given.
  target.GetFormatIndex(target.CurrentFormat(), index);
  target.Characters().Item(1).setFormatIndex(index);
  target.Refresh();
  setZoomAndUpdate(source, zoom);
  UpdateLXRButtons();
}

void WorkflowCommands::TranslateToFuzzy() {
  const std::int16_t zoom = readZoom();
  // Escape stops the run only when pressed during it: a press from before (closing a dialog,
  // in any program, since the system keeps it until somebody asks) is taken here.
  platform::Keyboard& keyboard = *component_.services().keyboard;
  (void)keyboard.downOrPressedSinceLastPoll(platform::vk::Escape);
  CommitEdit();
  if (link()->SetTranslation()) {
    if (!saveAndMoveOn()) return;
    if (!link()->GetTranslation()) return;
    for (;;) {
      if (link()->CurrentScore() != kExactMatch) break;
      if (keyboard.downOrPressedSinceLastPoll(platform::vk::Escape)) break;
      // The exact match goes into the slide as it stands: it is in Lexaro already.
      if (!saveAndMoveOn()) return;
      if (!link()->GetTranslation()) break;
    }
  }
  restoreZoom(zoom);
  UpdateLXRButtons();
}

void WorkflowCommands::AddNewTranslation() {
  if (link()->AddAsNewTranslation()) (void)SaveSegment();
}

}  // namespace zeltapj::bridge
