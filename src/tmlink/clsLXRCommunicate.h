// clsLXRCommunicate: the TM link — finds the running Lexaro and its open memory, holds the
// component-wide connection objects, guards every translation-memory operation with the
// dialogs that ask the user to start Lexaro or open a memory, and runs those operations on the
// editor window: retrieval, storage, the match display, concordance, terms and placeables.
#pragma once

#include "automation/DispatchTable.h"
#include "automation/Variant.h"
#include "typelib/CoClass.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace zeltapj::core {
class Component;
}
namespace zeltapj::editor {
class EditorWindowSeat;
class frmPPWindow;
}

namespace zeltapj::tmlink {

// Public but not creatable: the bridge object makes the one instance with create(). The
// connection objects live in the Component, shared by every instance, so the destruction of
// any instance disconnects all of them.
class clsLXRCommunicate : public automation::Dispatchable<clsLXRCommunicate> {
 public:
  // Makes an instance and connects: the error value becomes ZLT_Err_NoLexaro or
  // ZLT_Err_NoMemoryOpen when Lexaro or its memory is missing; no message is shown.
  [[nodiscard]] static std::shared_ptr<clsLXRCommunicate> create(core::Component& component);

  // An instance that has not connected yet; create() is the creation the bridge runs.
  explicit clsLXRCommunicate(core::Component& component) : component_(component) {}
  clsLXRCommunicate(const clsLXRCommunicate&) = delete;
  clsLXRCommunicate& operator=(const clsLXRCommunicate&) = delete;
  // Hands interaction back to Lexaro, clears it and releases the connection objects; every
  // step runs and no failure escapes. A link whose connection a newer link has since replaced
  // leaves the newer connection alone.
  ~clsLXRCommunicate() override;

  [[nodiscard]] static const typelib::CoClass& coClass();
  [[nodiscard]] static automation::BStr className();
  [[nodiscard]] static const automation::DispatchTable<clsLXRCommunicate>& dispatchTable();

  [[nodiscard]] bool IsLXROpen() const;
  [[nodiscard]] bool IsMemoryOpen() const;
  // The running application object after registering with ClientNumber; null, with the
  // error value ZLT_Err_NoLexaro, when that fails.
  automation::ObjectPtr GetLexaro();
  void AssignLXRObjects();
  [[nodiscard]] const automation::ObjectPtr& LXApp() const;
  [[nodiscard]] const automation::ObjectPtr& TranslationMemory() const;

  // The guard every translation-memory operation runs first; true when Lexaro and a memory
  // are there, possibly after the user was asked for them. Not part of the automation
  // interface.
  bool EnsureLXRReady();

  // The search the guard runs after reconnecting: Search() itself unless replaced, which the
  // tests of the guard alone do, having no editor window to search from.
  void setSearch(std::function<void()> search) { search_ = std::move(search); }

  // Retrieval and storage. The operations that work on the editor window's boxes raise 445
  // when no editor window is installed.
  // Sends the source box's RTF (without "\par") to Lexaro and refreshes the match display.
  std::int32_t Search();
  // Loads the current match's translation into the target box (or the source when there is
  // no match and Lexaro says to copy it); false only when the guard failed.
  bool GetTranslation();
  // Stores the target as the segment's translation; false for an empty target (a beep) and
  // for any failure, a refused write with the "No Write Permission" message.
  bool SetTranslation();
  [[nodiscard]] std::int16_t CurrentScore();
  [[nodiscard]] bool CanAddAsNewTranslation() const;
  bool AddAsNewTranslation();

  // The match display: previous and next match, score, and the Get button.
  void NavigateLeft();
  void NavigateRight();
  void UpdateLXRButtons();
  // A concordance search in Lexaro for the text selected in the active box.
  void Concordance();

  // Terms and placeables inserted at the target box's cursor, and their buttons.
  void GetTerm();
  void GetNextTerm();
  void GetPreviousTerm();
  void GetPlaceable();
  void GetNextPlaceable();
  void GetPrevPlaceable();
  void UpdateLXRPlaceButtons();

 private:
  // The editor window the operations work on, held by the caller across calls that may
  // unload it; 445 when none is installed.
  [[nodiscard]] std::shared_ptr<editor::EditorWindowSeat> editorSeat() const;
  // One placeable inserted: direction 0 current, 1 next, -1 previous.
  void insertPlaceable(std::int32_t direction);
  void reportRefusedWrite();
  void runSearch();
  // The memory part of the guard: checks first, asks on failure.
  bool awaitMemory();
  // Shows one of the two Retry/Cancel dialogs; true for Retry.
  bool askRetry(int firstPrompt, int secondPrompt, int title);
  bool fail(std::int32_t errorValue);

  core::Component& component_;
  std::function<void()> search_;
};

}  // namespace zeltapj::tmlink
