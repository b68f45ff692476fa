// HostedWindow: the child window that shows a host slot's outside control (a rich-text box)
// inside its form's window, the factory that makes it, and the road its input takes back.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

namespace zeltapj::ui {
class HostSlot;
}

namespace zeltapj::ui::win32 {

// The realisation owns the hosted window for as long as its slot's form is loaded: it places
// it at the slot's geometry, shows, hides, enables and disables it, gives it the focus when
// the desktop puts the focus on the slot, and destroys it (through this object's destructor)
// when the form unloads. What the window draws and how it edits is its own affair.
class HostedWindow {
 public:
  virtual ~HostedWindow() = default;
  [[nodiscard]] virtual HWND handle() const = 0;
  // Called after every piece of input the desktop handled and after every change the toolkit
  // pushed out: the hosted object may have changed (a command replaced the box's text), so a
  // window that draws from it redraws what changed.
  virtual void refresh() {}
};

// Makes the hosted window of a slot as a child of `parent` (the form's window, or the window
// of the panel the slot sits in), with WS_CHILD and without WS_VISIBLE: the realisation
// places and shows it. The slot's hosted() object is what the window shows; a factory that
// does not know that object's kind should return the default below.
using HostedWindowFactory = std::function<std::unique_ptr<HostedWindow>(HWND parent, ui::HostSlot& slot)>;

// A framed, empty child that takes the focus and passes its keys and clicks on as below;
// what a slot gets when no factory is installed.
[[nodiscard]] std::unique_ptr<HostedWindow> makePlainHostedWindow(HWND parent, ui::HostSlot& slot);

// The road back. A hosted window calls these from its window procedure so that its input
// goes through the desktop as every other control's does: the form sees keys first
// (KeyPreview, the editor's key commands), Tab moves the focus, Enter and Escape reach the
// Default and Cancel buttons, and what the handlers leave standing goes on to the slot's
// hosted object (its keyDown/keyPress/keyUp), which edits the model.
//
// deliverKeyMessage takes WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN, WM_SYSKEYUP,
// WM_SYSCHAR and WM_DEADCHAR/WM_SYSDEADCHAR. It returns true when the message was delivered
// (or deliberately swallowed: a character typed with Alt, the release of Alt, which must not
// open the system menu or beep); the window procedure then returns 0 without calling
// DefWindowProc. It returns false for a message it does not take or a window that is not in
// a form of a realisation (the caller then does what it would do anyway).
//
// deliverMouseDown takes WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN (and their
// double-click forms): the desktop moves the focus to the slot (GotFocus/LostFocus run) and
// raises the slot's MouseDown and Click; false when the slot's form does not take input now
// (beneath a modal dialog), in which case the window should ignore the click.
//
// deliverFocusMessage takes WM_SETFOCUS: when the system gave the hosted window the focus by
// some other road, the desktop's focus follows it.
//
// None of them lets an exception out: a failure inside the event ends that event only and is
// reported, and the window stays usable.
bool deliverKeyMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The keyboard's messages, those deliverKeyMessage takes; header-only, so that a window class
// that does not link the realisation (the rich-text box's) sorts its messages the same way.
[[nodiscard]] constexpr bool isKeyMessage(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_DEADCHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
    case WM_SYSDEADCHAR: return true;
    default: return false;
  }
}
bool deliverMouseDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void deliverFocusMessage(HWND window);

}  // namespace zeltapj::ui::win32
