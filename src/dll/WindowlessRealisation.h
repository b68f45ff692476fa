// WindowlessRealisation: the window toolkit's realisation in the DLL until forms have Win32
// windows — forms keep their state but show nothing, and nothing can wait for a user.
#pragma once

#include "ui/Realisation.h"

namespace zeltapj::dll {

// A modeless form (the splash window during start-up) loads, shows and unloads as state
// only. A modal form's loop would wait for input that can never come, so it raises 445.
class WindowlessRealisation final : public ui::Realisation {
 public:
  void formLoaded(ui::Form&) override {}
  void formUnloaded(ui::Form&) override {}
  void formShown(ui::Form&) override {}
  void formHidden(ui::Form&) override {}
  void formMoved(ui::Form&) override {}
  void invalidate(ui::Control&) override {}
  void runOneIteration(ui::Desktop& desktop) override;
  [[nodiscard]] bool hasPendingInput() const override { return false; }
};

}  // namespace zeltapj::dll
