// Desktop: the toolkit's root — its forms, the active form and focus, key routing, timers, modal loops.
#pragma once

#include "automation/BStr.h"
#include "automation/Error.h"
#include "platform/Clock.h"
#include "ui/Geometry.h"
#include "ui/Screen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeltapj::ui {

class Control;
class Form;
class ListBox;
class MessageBoxService;
class Realisation;
class Timer;
class ToolbarButton;

// Where the desktop reports an event whose handling failed: the box VB shows for an unhandled
// run-time error goes through `messageBoxes`, and `log` records the event and the error.
struct EventFailureReport {
  MessageBoxService* messageBoxes = nullptr;
  std::function<void(automation::BStrView event, const automation::Error& error)> log;
};

// The prompt of that box: "Run-time error '5':", a blank line, the description.
[[nodiscard]] automation::BStr unhandledErrorPrompt(const automation::Error& error);

// One desktop per component (per apartment thread). It holds no window of its own: forms
// register with it, the realisation feeds it input through the members under "Input", and
// modal loops and timers run on the platform clock, so that a fake clock runs a 2000 ms
// timer in no real time.
//
// Key routing: keys go to the input form (the innermost modal form, else the active form).
// With KeyPreview the form's KeyDown/KeyPress/KeyUp run first and a zeroed code stops the
// key; then the focused control's event runs and the control does what its kind does with
// the key. Tab (without Ctrl or Alt) moves the focus to the next tab stop (Shift+Tab to the
// previous one) and is not delivered at all; when no other control has a tab stop it is
// delivered as any key, so that a box can take it as a character. Enter left standing by
// the KeyPress handlers clicks the Default button, Escape the Cancel button; the focused
// control then does not act on that character (a focused push button takes Enter itself).
//
// Activation: a form becomes active when it is shown and again when a modal form over it
// closes (its Activate runs each time; Deactivate runs on the form left). The focused
// control of the form left gets LostFocus; the form's focus comes back with its activation
// (GotFocus again), unless its Activate handler put the focus elsewhere. A form shown for the
// first time gives the focus to its first tab stop in tab order (or the first control that
// can hold it).
//
// Failures of event handlers. Each input member below is one event of the user's (a click, a
// key going down, a tick, ...), and it runs whatever handlers that event raises through
// handleEvent, the one place where a handler's failure is caught: an automation::Error out of
// a handler ends the handling of that event only. The user is shown the box VB shows for an
// unhandled error (unhandledErrorPrompt, OK, critical icon, the project's title), the report's
// log records it, and the forms stay as the handler left them, loaded, shown and taking input,
// so that a modal loop goes on. A failure that the input member itself finds (a control the
// user cannot reach now) is no handler's and raises 5 to the realisation before anything runs.
// Any exception other than automation::Error is a defect or the realisation's own signal (a
// script with no step left) and travels on unchanged. Until a report is set (a toolkit with
// no component over it) a handler's failure travels on as well; the editor window's seat sets
// it to the component's message boxes and log. A realisation that raises an event of its own
// outside these members runs it through handleEvent too, so that nothing unwinds through it.
class Desktop {
 public:
  Desktop(std::shared_ptr<platform::Clock> clock, std::shared_ptr<Realisation> realisation);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  [[nodiscard]] Screen& screen() { return screen_; }
  [[nodiscard]] platform::Clock& clock() const { return *clock_; }
  [[nodiscard]] Realisation& realisation() const { return *realisation_; }

  // Forms.
  [[nodiscard]] Form* findForm(std::string_view name) const;
  [[nodiscard]] const std::vector<Form*>& forms() const { return forms_; }
  [[nodiscard]] Form* activeForm() const { return activeForm_; }
  // The innermost form shown modally, none outside modal loops.
  [[nodiscard]] Form* modalForm() const { return modal_.empty() ? nullptr : modal_.back(); }
  [[nodiscard]] std::size_t modalDepth() const { return modal_.size(); }
  // The form that takes the user's input: the innermost modal form, else the active form.
  [[nodiscard]] Form* inputForm() const;
  // Whether the user can reach the form now: shown and not beneath a modal form.
  [[nodiscard]] bool takesInput(const Form& form) const;
  [[nodiscard]] Control* focusedControl() const { return focused_; }

  // Failures of event handling (see above).
  void setEventFailureReport(EventFailureReport report) { failureReport_ = std::move(report); }
  [[nodiscard]] const EventFailureReport& eventFailureReport() const { return failureReport_; }
  // Runs the handling of one event named `event` ("Click on frmX.butOK"), reporting an
  // automation::Error out of it instead of passing it on.
  void handleEvent(std::string_view event, const std::function<void()>& handling);

  // Input, as a realisation delivers it. keyDown gives false when the key moved the focus
  // (a Tab), in which case no key press follows it.
  bool keyDown(std::int16_t keyCode, std::int16_t shift);
  void keyPress(char16_t character);
  void keyUp(std::int16_t keyCode, std::int16_t shift);
  // A user's click on the control: it takes the focus first when it can hold it. Raises 5
  // when the control's form does not take input or the control is hidden or disabled; the
  // members below that act on a control raise 5 likewise.
  void click(Control& control);
  void clickForm(Form& form);
  // A click on a toolbar button (see Toolbar::userClickButton).
  void clickButton(ToolbarButton& button);
  // A line chosen in a combo box's or list box's list, which takes the focus first.
  void chooseLine(Control& list, std::int32_t line);
  // A click on the check box of a line of a list with check boxes, which takes the focus first.
  void toggleCheck(ListBox& list, std::int32_t line);
  void mouseDown(Control& control, std::int16_t button, std::int16_t shift, float x, float y);
  void mouseDownForm(Form& form, std::int16_t button, std::int16_t shift, float x, float y);
  // The user moves or sizes the form's frame (Resize runs when the size changed).
  void moveForm(Form& form, const Rect& outer);
  // The close box: unload with vbFormControlMenu (QueryUnload may cancel it).
  void pressCloseBox(Form& form);
  // Lets time pass on the clock, firing timers as they fall due on the way.
  void wait(std::uint32_t ms);

  // Event loop. runModal is Form::showModal's loop; deliverPendingInput delivers whatever
  // input the realisation has waiting, outside any modal loop (tests of modeless forms).
  void runModal(Form& form);
  void deliverPendingInput();
  // Fires every timer that is due; true when one fired.
  bool fireDueTimers();
  // Milliseconds until the next timer falls due, none when no timer runs.
  [[nodiscard]] std::optional<std::uint32_t> msUntilNextTimer() const;

  // For forms, controls and timers of the toolkit.
  void registerForm(Form& form);
  void unregisterForm(Form& form);
  void formShowing(Form& form, bool modal);
  void formHiding(Form& form);
  void formUnloading(Form& form);
  void setFocus(Control& control);
  // The control can no longer hold the focus (hidden, disabled, or going away).
  void controlLostFocusability(Control& control);
  void controlDestroyed(Control& control);
  void registerTimer(Timer& timer);
  void unregisterTimer(Timer& timer);
  // Controls of an unloaded form are kept until the event being handled has returned, so
  // that an Unload inside a control's own handler does not pull the handler from under it.
  void retire(std::vector<std::unique_ptr<Control>> controls);

 private:
  void activate(Form& form);
  void releaseRetired();
  void focusFirstIfNone(Form& form);
  void checkReachable(const Control& control) const;

  std::shared_ptr<platform::Clock> clock_;
  std::shared_ptr<Realisation> realisation_;
  Screen screen_;
  std::vector<Form*> forms_;
  std::vector<Form*> modal_;
  Form* activeForm_ = nullptr;
  Control* focused_ = nullptr;
  std::vector<Timer*> timers_;
  std::vector<std::unique_ptr<Control>> retired_;
  int inputDepth_ = 0;
  EventFailureReport failureReport_;
};

}  // namespace zeltapj::ui
