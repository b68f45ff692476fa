// Desktop: focus and activation, routing of keys and clicks, timers on the clock, modal loops.
#include "ui/Desktop.h"

#include "automation/Error.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/Keys.h"
#include "ui/ListBox.h"
#include "ui/MessageBoxService.h"
#include "ui/Realisation.h"
#include "ui/Timer.h"
#include "ui/Toolbar.h"

#include <algorithm>
#include <string>

namespace zeltapj::ui {

namespace {

// Counts the input being delivered, so that retired controls are freed only when no
// handler of theirs can still be running.
class InputScope {
 public:
  // A count and not a flag, because scopes nest: a click handler that opens a modal form holds
  // depth 1 while the inner loop goes to 2 and back, so nothing is freed under the outer handler.
  explicit InputScope(int& depth) : depth_(depth) { ++depth_; }
  ~InputScope() { --depth_; }
  InputScope(const InputScope&) = delete;
  InputScope& operator=(const InputScope&) = delete;

 private:
  int& depth_;
};

std::string on(std::string_view event, const std::string& where) {
  return std::string(event) + " on " + where;
}

}  // namespace

automation::BStr unhandledErrorPrompt(const automation::Error& error) {
  return u"Run-time error '" + automation::fromUtf8(std::to_string(error.number())) + u"':\r\n\r\n" +
         error.description();
}

Desktop::Desktop(std::shared_ptr<platform::Clock> clock, std::shared_ptr<Realisation> realisation)
    : clock_(std::move(clock)), realisation_(std::move(realisation)) {}

Desktop::~Desktop() {
  // Forms that outlive the desktop are torn down now, without events, and told so, so that
  // their own destruction does not reach back into a desktop that is gone.
  for (Form* form : forms_) {
    if (form->isLoaded()) {
      form->visible_ = false;
      form->controls_.clear();
      form->tabOrder_.clear();
      form->activeControl_ = nullptr;
      form->state_ = Form::State::NotLoaded;
    }
    form->orphaned_ = true;
  }
}

Form* Desktop::findForm(std::string_view name) const {
  for (Form* f : forms_) {
    if (f->name() == name) return f;
  }
  return nullptr;
}

Form* Desktop::inputForm() const {
  // An open modal loop decides alone, even over activeForm_; the active form counts only while it
  // is visible.
  if (!modal_.empty()) return modal_.back();
  return activeForm_ != nullptr && activeForm_->isVisible() ? activeForm_ : nullptr;
}

bool Desktop::takesInput(const Form& form) const {
  if (!form.isLoaded() || !form.isVisible()) return false;
  return modal_.empty() || modal_.back() == &form;
}

void Desktop::handleEvent(std::string_view event, const std::function<void()>& handling) {
  InputScope scope(inputDepth_);
  try {
    handling();
  } catch (const automation::Error& error) {
    if (failureReport_.messageBoxes == nullptr && !failureReport_.log) throw;
    // Copies: the report may be replaced while the box is shown.
    const EventFailureReport report = failureReport_;
    const automation::BStr name = automation::fromUtf8(std::string(event));
    if (report.log) report.log(name, error);
    if (report.messageBoxes != nullptr) {
      (void)report.messageBoxes->show(unhandledErrorPrompt(error),
                                      MsgBoxStyle{MsgBoxButtons::vbOKOnly, MsgBoxIcon::vbCritical});
    }
  }
}

bool Desktop::keyDown(std::int16_t keyCode, std::int16_t shift) {
  InputScope scope(inputDepth_);
  Form* form = inputForm();
  if (form == nullptr) return true;
  bool delivered = true;
  handleEvent(on("KeyDown " + std::to_string(keyCode), form->name()), [&] {
    Control* target = focused_ != nullptr && &focused_->form() == form ? focused_ : nullptr;
    if (keyCode == key::Tab && (shift & (vbCtrlMask | vbAltMask)) == 0) {
      if (Control* next = form->nextTabStop(target, (shift & vbShiftMask) != 0)) {
        delivered = false;
        setFocus(*next);
        return;
      }
    }
    std::int16_t code = keyCode;
    if ((form->props_.keyPreview || target == nullptr) && form->KeyDown) form->KeyDown(code, shift);
    if (code != 0 && target != nullptr && focused_ == target) target->deliverKeyDown(code, shift);
  });
  return delivered;
}

void Desktop::keyPress(char16_t character) {
  InputScope scope(inputDepth_);
  Form* form = inputForm();
  if (form == nullptr) return;
  handleEvent(on("KeyPress " + std::to_string(static_cast<int>(character)), form->name()), [&] {
    Control* target = focused_ != nullptr && &focused_->form() == form ? focused_ : nullptr;
    auto ascii = static_cast<std::int16_t>(character);
    if ((form->props_.keyPreview || target == nullptr) && form->KeyPress) form->KeyPress(ascii);
    if (ascii == 0) return;
    const bool onButton = dynamic_cast<CommandButton*>(target) != nullptr;
    Control* button = nullptr;
    if (ascii == key::Return && !onButton) button = form->defaultButton();
    if (ascii == key::Escape) button = form->cancelButton();
    if (target != nullptr && focused_ == target) {
      if (button != nullptr) {
        // The button takes the key: the control sees the character but does not act on it.
        if (target->KeyPress) target->KeyPress(ascii);
      } else {
        target->deliverKeyPress(ascii);
      }
    }
    if (button != nullptr && ascii != 0 && takesInput(*form) && button->isShown() && button->isUsable()) {
      button->deliverClick();
    }
  });
}

void Desktop::keyUp(std::int16_t keyCode, std::int16_t shift) {
  InputScope scope(inputDepth_);
  Form* form = inputForm();
  if (form == nullptr) return;
  handleEvent(on("KeyUp " + std::to_string(keyCode), form->name()), [&] {
    Control* target = focused_ != nullptr && &focused_->form() == form ? focused_ : nullptr;
    std::int16_t code = keyCode;
    if ((form->props_.keyPreview || target == nullptr) && form->KeyUp) form->KeyUp(code, shift);
    if (code != 0 && target != nullptr && focused_ == target) target->deliverKeyUp(code, shift);
  });
}

void Desktop::checkReachable(const Control& control) const {
  if (!takesInput(control.form())) {
    throw automation::Error(automation::errc::InvalidProcedureCall,
                            automation::fromUtf8(control.path() + ": its form does not take input now"));
  }
  if (!control.isShown() || !control.isUsable()) {
    throw automation::Error(automation::errc::InvalidProcedureCall,
                            automation::fromUtf8(control.path() + " is hidden or disabled"));
  }
}

void Desktop::click(Control& control) {
  InputScope scope(inputDepth_);
  checkReachable(control);
  handleEvent(on("Click", control.path()), [&] {
    if (control.canHoldFocus() && focused_ != &control) setFocus(control);
    // The focus handlers may have hidden or disabled it; a real click would then miss.
    if (control.form().isLoaded() && control.isShown() && control.isUsable()) control.deliverClick();
  });
}

void Desktop::clickForm(Form& form) {
  InputScope scope(inputDepth_);
  if (!takesInput(form)) {
    throw automation::Error(automation::errc::InvalidProcedureCall,
                            automation::fromUtf8(form.name() + " does not take input now"));
  }
  handleEvent(on("Click", form.name()), [&] {
    if (form.Click) form.Click();
  });
}

void Desktop::clickButton(ToolbarButton& button) {
  InputScope scope(inputDepth_);
  Toolbar& toolbar = button.toolbar();
  checkReachable(toolbar);
  const std::string event = on("ButtonClick " + automation::toUtf8(button.key()), toolbar.path());
  if (!button.enabled() || !button.visible() || button.style() == ButtonStyle::tbrSeparator ||
      button.style() == ButtonStyle::tbrPlaceholder) {
    throw automation::Error(automation::errc::InvalidProcedureCall,
                            automation::fromUtf8(event + ": the button cannot be clicked now"));
  }
  handleEvent(event, [&] { toolbar.userClickButton(button); });
}

void Desktop::chooseLine(Control& list, std::int32_t line) {
  InputScope scope(inputDepth_);
  checkReachable(list);
  auto* combo = dynamic_cast<ComboBox*>(&list);
  auto* listBox = dynamic_cast<ListBox*>(&list);
  if (combo == nullptr && listBox == nullptr) {
    throw automation::Error(automation::errc::InvalidProcedureCall, automation::fromUtf8(list.path() + " is no list"));
  }
  const std::int32_t count = combo != nullptr ? combo->listCount() : listBox->listCount();
  if (line < 0 || line >= count) {
    throw automation::Error(automation::errc::InvalidProcedureCall,
                            automation::fromUtf8(list.path() + " has no line " + std::to_string(line)));
  }
  handleEvent(on("Click", list.path()), [&] {
    if (list.canHoldFocus() && focused_ != &list) setFocus(list);
    if (!list.form().isLoaded() || !list.isShown() || !list.isUsable()) return;
    if (combo != nullptr) {
      combo->setListIndex(line);
    } else {
      listBox->setListIndex(line);
    }
  });
}

void Desktop::toggleCheck(ListBox& list, std::int32_t line) {
  InputScope scope(inputDepth_);
  checkReachable(list);
  if (list.style() != ListStyle::Checkbox || line < 0 || line >= list.listCount()) {
    throw automation::Error(automation::errc::InvalidProcedureCall,
                            automation::fromUtf8(list.path() + " has no check box at line " + std::to_string(line)));
  }
  handleEvent(on("ItemCheck", list.path()), [&] {
    if (list.canHoldFocus() && focused_ != &list) setFocus(list);
    if (list.form().isLoaded() && list.isShown() && list.isUsable()) list.userToggleCheck(line);
  });
}

void Desktop::mouseDown(Control& control, std::int16_t button, std::int16_t shift, float x, float y) {
  InputScope scope(inputDepth_);
  checkReachable(control);
  handleEvent(on("MouseDown", control.path()), [&] { control.deliverMouseDown(button, shift, x, y); });
}

void Desktop::mouseDownForm(Form& form, std::int16_t button, std::int16_t shift, float x, float y) {
  InputScope scope(inputDepth_);
  if (!takesInput(form)) {
    throw automation::Error(automation::errc::InvalidProcedureCall,
                            automation::fromUtf8(form.name() + " does not take input now"));
  }
  handleEvent(on("MouseDown", form.name()), [&] {
    if (form.MouseDown) form.MouseDown(button, shift, x, y);
  });
}

void Desktop::moveForm(Form& form, const Rect& outer) {
  InputScope scope(inputDepth_);
  if (!takesInput(form)) {
    throw automation::Error(automation::errc::InvalidProcedureCall,
                            automation::fromUtf8(form.name() + " does not take input now"));
  }
  handleEvent(on("Resize", form.name()), [&] { form.move(outer); });
}

void Desktop::pressCloseBox(Form& form) {
  InputScope scope(inputDepth_);
  if (!takesInput(form) || !form.props_.controlBox) {
    throw automation::Error(automation::errc::InvalidProcedureCall,
                            automation::fromUtf8(form.name() + " has no close box the user can press now"));
  }
  handleEvent(on("QueryUnload", form.name()), [&] { (void)form.unload(UnloadMode::vbFormControlMenu); });
}

void Desktop::wait(std::uint32_t ms) {
  // Measured on the clock, so that time spent in tick handlers counts towards the wait.
  const std::uint32_t start = clock_->tickCount();
  for (;;) {
    fireDueTimers();
    // Unsigned subtraction stays right when the tick count wraps: a start of 0xFFFFFFF0 and a
    // reading of 0x10 give 32.
    const std::uint32_t elapsed = clock_->tickCount() - start;
    if (elapsed >= ms) return;
    const std::uint32_t remaining = ms - elapsed;
    const auto next = msUntilNextTimer();
    // With 5000 ms left and a timer due in 2000, only 2000 are slept before the timers run and the
    // time is measured again. When no timer falls due before the end, the rest is slept in one go,
    // and the last firing catches a timer due exactly at the end.
    if (!next || *next >= remaining) {
      clock_->sleep(remaining);
      fireDueTimers();
      return;
    }
    if (*next > 0) clock_->sleep(*next);
  }
}

void Desktop::runModal(Form& form) {
  if (form.isVisible()) {
    throw automation::Error(400, u"Form already displayed; can't show modally");
  }
  // Read before the form goes onto modal_, since inputForm() would then return the form itself.
  Form* owner = inputForm();
  form.owner_ = owner != &form ? owner : nullptr;
  modal_.push_back(&form);
  struct ModalScope {
    Desktop& desktop;
    Form& form;
    ~ModalScope() {
      // Erased by value and not popped, because unregisterForm may have taken the entry out
      // already. As a destructor it also runs when formShowing or a handler throws, so the desktop
      // is not left waiting on a dead loop.
      std::erase(desktop.modal_, &form);
      form.owner_ = nullptr;
    }
  };
  {
    ModalScope scope{*this, form};
    formShowing(form, true);
    while (form.isLoaded() && form.isVisible()) {
      // Due timers first, then one input: a clock that moves at every reading cannot keep
      // the loop busy with ticks alone.
      fireDueTimers();
      if (!form.isLoaded() || !form.isVisible()) break;
      {
        // The scope ends before releaseRetired() below, so an outermost loop can free controls
        // after each input. A loop started inside a handler still has the outer count and frees
        // nothing.
        InputScope input(inputDepth_);
        realisation_->runOneIteration(*this);
      }
      releaseRetired();
    }
  }
  if (activeForm_ == &form) activeForm_ = nullptr;
  // The form it was shown over becomes active again (its Activate runs, its focus returns).
  Form* back = owner;
  // The owner may have been closed or hidden in the meantime; the enclosing modal form, if there
  // is one, then takes its place.
  if (back == nullptr || back == &form || !back->isLoaded() || !back->isVisible()) back = modalForm();
  if (back != nullptr && back->isVisible()) activate(*back);
  releaseRetired();
}

void Desktop::deliverPendingInput() {
  while (realisation_->hasPendingInput()) {
    fireDueTimers();
    {
      InputScope input(inputDepth_);
      realisation_->runOneIteration(*this);
    }
    releaseRetired();
  }
}

bool Desktop::fireDueTimers() {
  bool fired = false;
  for (Timer* t : std::vector<Timer*>(timers_)) {
    // A handler may have unloaded the timer's form: only timers still registered fire.
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;
    if (t->isDue(clock_->tickCount())) {
      handleEvent("Timer of " + t->path(), [&] { t->fire(clock_->tickCount()); });
      fired = true;
    }
  }
  releaseRetired();
  return fired;
}

std::optional<std::uint32_t> Desktop::msUntilNextTimer() const {
  std::optional<std::uint32_t> soonest;
  const std::uint32_t now = clock_->tickCount();
  for (const Timer* t : timers_) {
    // A timer without a due time is passed over: 300, none and 120 give 120.
    if (const auto due = t->msUntilDue(now); due && (!soonest || *due < *soonest)) soonest = due;
  }
  return soonest;
}

void Desktop::registerForm(Form& form) { forms_.push_back(&form); }

void Desktop::unregisterForm(Form& form) {
  std::erase(forms_, &form);
  std::erase(modal_, &form);
  if (activeForm_ == &form) activeForm_ = nullptr;
}

void Desktop::formShowing(Form& form, bool modal) {
  // A form already in modal_ may be shown again without the modal flag. runModal pushes its form
  // before calling here and passes true, so it does not meet this error.
  if (!modal && !modal_.empty() && std::find(modal_.begin(), modal_.end(), &form) == modal_.end()) {
    throw automation::Error(401, u"Can't show non-modal form when modal form is displayed");
  }
  if (form.visible_) {
    activate(form);
    return;
  }
  // Set before Resize and Activate run, so that their handlers find the form visible, and showing
  // it again from inside them only activates it.
  form.visible_ = true;
  if (!form.shownSinceLoad_) {
    form.shownSinceLoad_ = true;
    const StartUpPosition at = form.props_.startUpPosition;
    if (at != StartUpPosition::Manual) {
      Rect area{0, 0, screen_.width(), screen_.height()};
      if (at == StartUpPosition::CenterOwner && form.owner_ != nullptr) area = form.owner_->props_.bounds;
      Rect r = form.props_.bounds;
      // A form 4000 wide over an owner at left 1000 and 6000 wide gets 1000 + (6000 - 4000) / 2 =
      // 2000. CenterOwner without an owner uses the screen. A form larger than the area starts
      // outside it, to the left or above.
      r.left = area.left + (area.width - r.width) / 2;
      r.top = area.top + (area.height - r.height) / 2;
      form.props_.bounds = r;
    }
    realisation_->formShown(form);
    // VB resizes a form when it is first shown, so its layout runs before it is seen.
    if (form.Resize) form.Resize();
  } else {
    realisation_->formShown(form);
  }
  // The Resize handler may have hidden or unloaded the form again.
  if (form.visible_) activate(form);
}

void Desktop::formHiding(Form& form) {
  form.visible_ = false;
  realisation_->formHidden(form);
  if (focused_ != nullptr && &focused_->form() == &form) {
    Control* was = focused_;
    // Cleared before the event, so hasFocus() is false inside the LostFocus handler. The form's
    // activeControl_ stays, which lets the focus return there when the form is activated again.
    focused_ = nullptr;
    was->deliverFocus(false);
  }
  if (activeForm_ == &form) activeForm_ = nullptr;
}

void Desktop::formUnloading(Form& form) {
  // Unloading drops the focus without a LostFocus event. The loop below also takes the form's
  // timers off the list, so that they no longer fire.
  if (focused_ != nullptr && &focused_->form() == &form) focused_ = nullptr;
  if (activeForm_ == &form) activeForm_ = nullptr;
  for (const auto& c : form.controls_) controlDestroyed(*c);
}

void Desktop::activate(Form& form) {
  if (activeForm_ != &form) {
    Form* before = activeForm_;
    if (focused_ != nullptr && &focused_->form() != &form) {
      // The focus leaves the other form; it comes back with that form's activation.
      Control* was = focused_;
      focused_ = nullptr;
      was->deliverFocus(false);
    }
    // Switched before Deactivate and Activate run, so both handlers see the new active form, and a
    // nested activation of the same form does not raise them again.
    activeForm_ = &form;
    if (before != nullptr && before->isLoaded() && before->Deactivate) before->Deactivate();
    if (form.Activate) form.Activate();
  }
  // Either handler may have hidden this form or activated another; the focus is then left alone.
  if (form.isVisible() && activeForm_ == &form) focusFirstIfNone(form);
}

void Desktop::focusFirstIfNone(Form& form) {
  if (focused_ != nullptr) return;
  Control* c = form.activeControl_;
  // The remembered control may have been hidden or disabled since it last had the focus.
  if (c == nullptr || !c->canHoldFocus() || !c->isShown() || !c->isUsable()) c = form.firstFocusable();
  if (c != nullptr) setFocus(*c);
}

void Desktop::setFocus(Control& control) {
  Form& form = control.form();
  if (!modal_.empty() && modal_.back() != &form) {
    throw automation::Error(automation::errc::InvalidProcedureCall,
                            automation::fromUtf8(control.path() + " is beneath a modal form"));
  }
  if (activeForm_ != &form) {
    // Remembered before activate(), whose focusFirstIfNone then picks this very control and calls
    // setFocus for it. The test below ends the outer call in that case, so GotFocus is not raised
    // twice. If Activate put the focus elsewhere, the steps below still bring it here.
    form.activeControl_ = &control;
    activate(form);
  }
  if (focused_ == &control) return;
  Control* was = focused_;
  // Moved before LostFocus runs, so the handler of the control left already sees the new holder.
  focused_ = &control;
  form.activeControl_ = &control;
  if (was != nullptr) was->deliverFocus(false);
  // A LostFocus handler may have moved the focus on already.
  if (focused_ == &control) control.deliverFocus(true);
}

void Desktop::controlLostFocusability(Control& control) {
  if (focused_ == nullptr) return;
  bool inside = false;
  // Hiding or disabling a panel also affects a text box inside it, so the focused control's whole
  // container chain is searched.
  for (const Control* c = focused_; c != nullptr; c = c->container()) inside = inside || c == &control;
  if (!inside) return;
  Control* was = focused_;
  Control* next = was->form().nextTabStop(was, false);
  if (next != nullptr) {
    setFocus(*next);
  } else {
    focused_ = nullptr;
    was->deliverFocus(false);
  }
}

void Desktop::controlDestroyed(Control& control) {
  if (focused_ == &control) focused_ = nullptr;
  if (auto* timer = dynamic_cast<Timer*>(&control)) unregisterTimer(*timer);
}

void Desktop::registerTimer(Timer& timer) {
  // A second registration adds nothing; a duplicate entry could fire the timer twice in one pass.
  if (std::find(timers_.begin(), timers_.end(), &timer) == timers_.end()) timers_.push_back(&timer);
}

void Desktop::unregisterTimer(Timer& timer) { std::erase(timers_, &timer); }

void Desktop::retire(std::vector<std::unique_ptr<Control>> controls) {
  // Ownership moves here first; outside input handling the controls are destroyed at once,
  // otherwise by a later release at depth 0.
  for (auto& c : controls) retired_.push_back(std::move(c));
  releaseRetired();
}

void Desktop::releaseRetired() {
  if (inputDepth_ == 0) retired_.clear();
}

}  // namespace zeltapj::ui
