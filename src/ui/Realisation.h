// Realisation: what puts the toolkit's forms on a screen and feeds it the user's input.
#pragma once

namespace zeltapj::ui {

class Control;
class Desktop;
class Form;

// The toolkit's logic (state, events, focus, modality, timers) calls these and nothing else
// of a display, so that a windowing realisation can stand where the headless one stands
// without touching the windows built on the toolkit. The headless realisation is the
// scripted user (ScriptedUser); a Win32 one would create a window per form and pump messages.
class Realisation {
 public:
  virtual ~Realisation() = default;

  virtual void formLoaded(Form& form) = 0;
  virtual void formUnloaded(Form& form) = 0;
  virtual void formShown(Form& form) = 0;
  virtual void formHidden(Form& form) = 0;
  // Position or size of the form changed.
  virtual void formMoved(Form& form) = 0;
  // Something the control shows changed.
  virtual void invalidate(Control& control) = 0;

  // One iteration of an event loop: waits for the next input and delivers it through the
  // desktop's input members. Timers that are already due have been fired before this is
  // called. When no input can ever come (a script with no step left) it must throw rather
  // than block, so that a test fails instead of hanging.
  virtual void runOneIteration(Desktop& desktop) = 0;
  // Whether input is waiting, so that code outside a modal loop can deliver what there is.
  [[nodiscard]] virtual bool hasPendingInput() const = 0;
};

}  // namespace zeltapj::ui
