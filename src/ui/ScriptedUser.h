// ScriptedUser: the headless realisation — forms drawn nowhere, input taken from a script.
#pragma once

#include "platform/InProcessKeyboard.h"
#include "ui/Realisation.h"
#include "ui/Script.h"

#include <memory>
#include <string>
#include <vector>

namespace zeltapj::ui {

class Control;
class Form;

// Each iteration of an event loop takes the script's next step and performs it as a user
// would, through the desktop: the target must exist, be shown, enabled and not beneath a
// modal form, else the step fails with a ScriptError that names it. An "answer" step is for
// a message box (HeadlessMessageBoxes sharing the script takes it); meeting one here means
// the box the script expected was not shown, and fails likewise. With no step left a loop
// fails with ScriptExhausted instead of waiting for ever.
//
// Key strokes press the modifiers first and release them last, as a keyboard does, so that
// `key End alt` delivers Alt down, End down, End up, Alt up; a Tab that moves the focus is
// used up whole (no key press, no key up). With a keyboard given, the keys held and NumLock
// are kept in it for the component's key-state queries; a keydown or keyup step holds
// exactly the modifiers its shift state names.
class ScriptedUser final : public Realisation {
 public:
  explicit ScriptedUser(std::shared_ptr<Script> script,
                        std::shared_ptr<platform::InProcessKeyboard> keyboard = nullptr);

  [[nodiscard]] Script& script() const { return *script_; }
  // What the toolkit asked of its realisation, oldest first ("loaded frmX", "shown frmX",
  // "hidden frmX", "unloaded frmX", "moved frmX"), for tests of the order of things.
  [[nodiscard]] const std::vector<std::string>& log() const { return log_; }
  [[nodiscard]] std::size_t invalidations() const { return invalidations_; }

  void formLoaded(Form& form) override;
  void formUnloaded(Form& form) override;
  void formShown(Form& form) override;
  void formHidden(Form& form) override;
  void formMoved(Form& form) override;
  void invalidate(Control& control) override;
  void runOneIteration(Desktop& desktop) override;
  [[nodiscard]] bool hasPendingInput() const override;

  // Performs one step now (the loops call it for the next step of the script).
  void perform(const ScriptStep& step, Desktop& desktop);

 private:
  void stroke(const ScriptStep& step, Desktop& desktop);
  void press(Desktop& desktop, std::int16_t keyCode, std::int16_t shift, bool down);

  std::shared_ptr<Script> script_;
  std::shared_ptr<platform::InProcessKeyboard> keyboard_;
  std::vector<std::string> log_;
  std::size_t invalidations_ = 0;
};

}  // namespace zeltapj::ui
