// clsLXRCommunicate: the TM link — finds the running Lexaro and its open memory, holds the
// component-wide connection objects, and guards every translation-memory operation with the
// dialogs that ask the user to start Lexaro or open a memory.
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

  // The segment search the guard runs after reconnecting. The editor window's layer sets it
  // when it brings the search; until then reconnecting searches nothing.
  void setSearch(std::function<void()> search) { search_ = std::move(search); }

  // The lookup of the source segment that handing over a new source starts: the guard, then
  // the search seam. Always 0.
  std::int32_t Search();

 private:
  // The search seam alone, as the guard runs it after reconnecting.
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
