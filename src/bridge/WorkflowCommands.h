// WorkflowCommands: the segment workflow behind the TM toolbar and its keys — store the target
// in Lexaro, have the add-in write it into the slide, move on to the next segment and fetch
// its best match — with the editor window's zoom kept across the add-in's calls.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Component.h"

namespace zeltapj::editor {
class EditorWindowSeat;
}
namespace zeltapj::host {
class clsPPTCommunicate;
}
namespace zeltapj::tmlink {
class clsLXRCommunicate;
}

namespace zeltapj::bridge {

// The commands keep no state between calls. Each reads the component's TM link and macro
// bridge anew for every call it makes (the add-in's macros create and release bridge objects
// while a command runs, and a creation replaces both); a missing one raises 91. The add-in's
// macros call the bridge object re-entrantly while SaveSegment and NextSegment run: the boxes
// change under the command, and nothing of them is held across those calls.
//
// When NextSegment fails with the error value ZLT_EndOfSequence, "End of translation
// sequence" is shown; whatever the error value, the window is then hidden.
class WorkflowCommands {
 public:
  explicit WorkflowCommands(core::Component& component) : component_(component) {}

  // Save into the slide and open the next segment without asking Lexaro.
  void OpenNextSegment();
  // Save, open the next segment and fetch its best match.
  void OpenGetNextSegment();
  // Store in Lexaro, save, open the next segment and fetch its match; nothing stored, the
  // translator stays on the segment.
  void SetCloseOpenGet();
  // Store, save and hide the window.
  void SetCloseSegment();
  // Write the current target into the slide without moving on.
  void PreviewSegment();
  // Save the segment with an empty target, which starts afresh in the source's format.
  void RestoreSource();
  // Store this segment, then save every following one whose best match is exact, and stop at
  // the first that needs the translator. Escape, polled once a segment, stops it early.
  void TranslateToFuzzy();
  // Add the target as a further translation and, when that worked, save it into the slide.
  void AddNewTranslation();

 private:
  [[nodiscard]] std::shared_ptr<tmlink::clsLXRCommunicate> link() const;
  [[nodiscard]] std::shared_ptr<host::clsPPTCommunicate> macros() const;
  [[nodiscard]] std::shared_ptr<editor::EditorWindowSeat> window() const;

  bool SaveSegment();
  bool NextSegment();
  void CommitEdit();
  [[nodiscard]] std::int16_t readZoom();
  void restoreZoom(std::int16_t zoom);
  void endOfSequence();
  // The add-in writes the segment into the slide and hands over the next one; false (after
  // endOfSequence) when there is none.
  bool saveAndMoveOn();
  // The window's Hide, which ends its modal showing.
  void hideWindow();
  void UpdateLXRButtons();

  core::Component& component_;
};

}  // namespace zeltapj::bridge
