// ScriptedUser: finding each step's target, checking that a user could reach it, performing it.
#include "ui/ScriptedUser.h"

#include "automation/Error.h"
#include "ui/ComboBox.h"
#include "ui/Desktop.h"
#include "ui/Form.h"
#include "ui/Keys.h"
#include "ui/ListBox.h"
#include "ui/Toolbar.h"

#include <utility>

namespace zeltapj::ui {

namespace {

// Throws, so callers can use a pointer straight after its null check. The message leads with the
// step's own description, which tells which line of the script went wrong.
[[noreturn]] void fail(const ScriptStep& step, const std::string& why) {
  throw ScriptError(step.describe() + ": " + why);
}

// The checks run from missing to not shown to blocked, so the message names the most basic reason.
// The steps aimed at a form go through here, and controlOf begins here too.
Form& formOf(const ScriptStep& step, Desktop& desktop) {
  Form* form = desktop.findForm(step.target.form);
  if (form == nullptr) fail(step, "there is no form " + step.target.form);
  if (!form->isLoaded() || !form->isVisible()) fail(step, step.target.form + " is not shown");
  if (!desktop.takesInput(*form)) fail(step, step.target.form + " is beneath the modal form " + desktop.modalForm()->name());
  return *form;
}

// The form is resolved first, so a control on a hidden or blocked form fails for the form's
// reason. An empty control name means the form itself: a step that may aim at either must test for
// that before calling this.
Control& controlOf(const ScriptStep& step, Desktop& desktop) {
  Form& form = formOf(step, desktop);
  if (step.target.control.empty()) fail(step, "a control is expected, not a form");
  Control* c = form.find(step.target.control, step.target.index);
  if (c == nullptr) fail(step, form.name() + " has no control " + step.target.text());
  if (!c->isShown()) fail(step, c->path() + " is hidden");
  if (!c->isUsable()) fail(step, c->path() + " is disabled");
  return *c;
}

template <class List>
std::int32_t lineOf(const ScriptStep& step, const List& list) {
  if (step.itemIndex) {
    if (*step.itemIndex >= list.listCount()) fail(step, "the list has " + std::to_string(list.listCount()) + " lines");
    return *step.itemIndex;
  }
  for (std::int32_t i = 0; i < list.listCount(); ++i) {
    if (list.list(i) == step.item) return i;
  }
  fail(step, "the list has no such line");
}

}  // namespace

ScriptedUser::ScriptedUser(std::shared_ptr<Script> script, std::shared_ptr<platform::InProcessKeyboard> keyboard)
    : script_(std::move(script)), keyboard_(std::move(keyboard)) {}

void ScriptedUser::formLoaded(Form& form) { log_.push_back("loaded " + form.name()); }
void ScriptedUser::formUnloaded(Form& form) { log_.push_back("unloaded " + form.name()); }
void ScriptedUser::formShown(Form& form) { log_.push_back("shown " + form.name()); }
void ScriptedUser::formHidden(Form& form) { log_.push_back("hidden " + form.name()); }
void ScriptedUser::formMoved(Form& form) { log_.push_back("moved " + form.name()); }
void ScriptedUser::invalidate(Control& /*control*/) { ++invalidations_; }

// An Answer at the head counts as no input, because a loop cannot use it: runOneIteration would
// fail on it. An empty script gives false as well.
bool ScriptedUser::hasPendingInput() const {
  const ScriptStep* next = script_->next();
  return next != nullptr && next->kind != ScriptStep::Kind::Answer;
}

void ScriptedUser::runOneIteration(Desktop& desktop) {
  if (script_->empty()) {
    const Form* waiting = desktop.modalForm();
    throw ScriptExhausted("the event loop of " + (waiting != nullptr ? waiting->name() : std::string("the desktop")) +
                          " waits for input, but the script has no step left and no timer is due");
  }
  // The step leaves the script before it is performed. A click may open a modal form whose loop
  // runs inside perform, and that nested loop must go on with the following step, not repeat this
  // one.
  const ScriptStep step = script_->take();
  if (step.kind == ScriptStep::Kind::Answer) fail(step, "no message box is shown to answer");
  perform(step, desktop);
}

void ScriptedUser::perform(const ScriptStep& step, Desktop& desktop) {
  using K = ScriptStep::Kind;
  switch (step.kind) {
    // The target decides among three clicks: no control name clicks the form, a control without a
    // button key clicks the control, and a button key looks inside a toolbar, which must itself be
    // shown and enabled.
    case K::Click: {
      if (step.target.control.empty()) {
        desktop.clickForm(formOf(step, desktop));
        return;
      }
      Control& c = controlOf(step, desktop);
      if (step.target.buttonKey.empty()) {
        desktop.click(c);
        return;
      }
      auto* toolbar = dynamic_cast<Toolbar*>(&c);
      if (toolbar == nullptr) fail(step, c.path() + " is no toolbar");
      ToolbarButton* button = toolbar->findButton(step.target.buttonKey);
      if (button == nullptr) fail(step, c.path() + " has no such button");
      // Toolbar::userClickButton raises 5 for such buttons; testing here gives a ScriptError that
      // names the step instead.
      if (!button->enabled() || !button->visible()) fail(step, "the button is disabled or hidden");
      if (button->style() == ButtonStyle::tbrSeparator || button->style() == ButtonStyle::tbrPlaceholder) {
        fail(step, "a separator or placeholder cannot be clicked");
      }
      desktop.clickButton(*button);
      return;
    }
    case K::Choose: {
      Control& c = controlOf(step, desktop);
      if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
        desktop.chooseLine(c, lineOf(step, *combo));
      } else if (auto* list = dynamic_cast<ListBox*>(&c)) {
        desktop.chooseLine(c, lineOf(step, *list));
      } else {
        fail(step, c.path() + " is no list");
      }
      return;
    }
    case K::Check: {
      Control& c = controlOf(step, desktop);
      auto* list = dynamic_cast<ListBox*>(&c);
      if (list == nullptr || list->style() != ListStyle::Checkbox) fail(step, c.path() + " is no list with check boxes");
      desktop.toggleCheck(*list, lineOf(step, *list));
      return;
    }
    case K::MouseDown: {
      if (step.target.control.empty()) {
        desktop.mouseDownForm(formOf(step, desktop), step.mouseButton, 0, step.x, step.y);
        return;
      }
      desktop.mouseDown(controlOf(step, desktop), step.mouseButton, 0, step.x, step.y);
      return;
    }
    // Without a form to take keys the step fails before press touches the keyboard, so no key is
    // left held by a step that failed.
    case K::KeyDown:
    case K::KeyUp: {
      if (desktop.inputForm() == nullptr) fail(step, "no form takes keys now");
      press(desktop, step.keyCode, step.shift, step.kind == K::KeyDown);
      return;
    }
    case K::Key: stroke(step, desktop); return;
    // Sends key presses alone, without key down or key up and without touching the keyboard's
    // state: "ab" is two keyPress calls. Steps that need the whole stroke use Key.
    case K::Type:
      if (desktop.inputForm() == nullptr) fail(step, "no form takes keys now");
      for (const char16_t c : step.text) desktop.keyPress(c);
      return;
    case K::Close: {
      Form& form = formOf(step, desktop);
      if (!form.controlBox()) fail(step, form.name() + " has no close box");
      desktop.pressCloseBox(form);
      return;
    }
    case K::Resize: {
      Form& form = formOf(step, desktop);
      if (!isSizable(form.borderStyle())) fail(step, form.name() + " has a fixed frame");
      // Here x and y carry the new width and height while the position stays: x 3000 and y 2000 on
      // a form at 100, 200 give the rectangle 100, 200, 3000, 2000. Move below reads them as the
      // position and keeps the size.
      desktop.moveForm(form, Rect{form.left(), form.top(), step.x, step.y});
      return;
    }
    case K::Move: {
      Form& form = formOf(step, desktop);
      desktop.moveForm(form, Rect{step.x, step.y, form.width(), form.height()});
      return;
    }
    // perform is public and can be handed an Answer without passing through runOneIteration, so it
    // is refused here too.
    case K::Answer: fail(step, "no message box is shown to answer");
    case K::Wait: desktop.wait(step.ms); return;
    case K::NumLock:
      if (!keyboard_) fail(step, "the scripted user was given no keyboard to keep NumLock in");
      keyboard_->setToggled(key::NumLock, step.on);
      return;
    case K::Run:
      if (step.code) step.code();
      return;
  }
}

// The keyboard is brought up to date before the event goes out, so a handler that asks for key
// states sees them as they stand at that moment. With only vbShiftMask in the shift state, Shift
// is set down and Control and Menu up.
void ScriptedUser::press(Desktop& desktop, std::int16_t keyCode, std::int16_t shift, bool down) {
  if (keyboard_) {
    // The shift state says which modifiers are held; the key itself goes down or up.
    for (const auto& [mask, modifier] : {std::pair{vbShiftMask, key::Shift}, std::pair{vbCtrlMask, key::Control},
                                          std::pair{vbAltMask, key::Menu}}) {
      // When the key is itself a modifier, its state comes from the setDown after the loop and not
      // from the mask.
      if (modifier != keyCode) keyboard_->setDown(modifier, (shift & mask) != 0);
    }
    keyboard_->setDown(keyCode, down);
  }
  if (down) {
    (void)desktop.keyDown(keyCode, shift);
  } else {
    desktop.keyUp(keyCode, shift);
  }
}

// For Shift and Ctrl together the key downs carry Shift, then Shift+Ctrl; the key itself carries
// both; the key ups carry Shift, then 0. A modifier is thus in the shift state of its own press
// but no longer in that of its release.
void ScriptedUser::stroke(const ScriptStep& step, Desktop& desktop) {
  if (desktop.inputForm() == nullptr) fail(step, "no form takes keys now");
  struct Modifier {
    std::int16_t mask;
    std::int16_t keyCode;
  };
  static constexpr Modifier kModifiers[] = {{vbShiftMask, key::Shift}, {vbCtrlMask, key::Control}, {vbAltMask, key::Menu}};
  std::int16_t held = 0;
  for (const Modifier& m : kModifiers) {
    if ((step.shift & m.mask) == 0) continue;
    held = static_cast<std::int16_t>(held | m.mask);
    if (keyboard_) keyboard_->setDown(m.keyCode, true);
    (void)desktop.keyDown(m.keyCode, held);
  }
  if (keyboard_) keyboard_->setDown(step.keyCode, true);
  // False means that the key was used up by moving the focus, and then neither a key press nor a
  // key up follows.
  const bool delivered = desktop.keyDown(step.keyCode, step.shift);
  if (delivered) {
    // Keys that yield no character with this shift state skip the key press. It stands between key
    // down and key up, the order in which a keyboard delivers them.
    if (const auto c = characterOfKey(step.keyCode, step.shift)) desktop.keyPress(*c);
    press(desktop, step.keyCode, step.shift, false);
  } else if (keyboard_) {
    // A Tab that moved the focus is used up whole: its release reaches no control either.
    keyboard_->setDown(step.keyCode, false);
  }
  // Released in the reverse order of pressing. This also runs after a used-up Tab, so that Shift
  // does not stay held after Shift+Tab.
  for (auto m = std::rbegin(kModifiers); m != std::rend(kModifiers); ++m) {
    if ((step.shift & m->mask) == 0) continue;
    held = static_cast<std::int16_t>(held & ~m->mask);
    if (keyboard_) keyboard_->setDown(m->keyCode, false);
    desktop.keyUp(m->keyCode, held);
  }
}

}  // namespace zeltapj::ui
