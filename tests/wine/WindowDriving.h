// WindowDriving: a test program playing a person at another process's windows — synthesized
// keys, characters and mouse clicks, bounded waits, windows found by class, texts and toolbar
// buttons read across the process boundary, and screenshots as BMP files.
#pragma once

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

namespace zeltapj::wine_tests {

// Polls until `done` holds, for at most `ms`; every wait of a test is bounded this way.
template <class F>
bool waitFor(F done, int ms = 20000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    Sleep(10);
  }
  return true;
}

// The window answers messages again: everything sent to it before has been handled.
bool settled(HWND window);

void sendKey(WORD vk, bool up);
// A key pressed and released in `window`, once it answers again, with modifiers held
// (VK_CONTROL, VK_MENU, VK_SHIFT).
void pressKey(HWND window, WORD vk, std::initializer_list<WORD> modifiers = {});
// Characters as an input method delivers them: each arrives as WM_CHAR.
void typeText(const std::wstring& text);
// A left click at a point of the screen, once the pointer stands there.
void click(POINT at);
POINT centreOf(const RECT& r);
POINT centreOf(HWND window);

// The visible top-level windows of a class that belong to process `pid` (0: any), in z-order.
std::vector<HWND> visibleWindows(const wchar_t* cls, DWORD pid);
std::vector<HWND> childrenOfClass(HWND parent, const wchar_t* cls);
// The window's text as the window itself answers WM_GETTEXT (GetWindowText reads only the
// caption Windows keeps for windows of another process).
std::wstring textOf(HWND window);
// A toolbar button's rectangle on the screen, the toolbar in any process; empty on failure.
RECT toolbarButtonRect(HWND toolbar, int index);
// Moves the pointer onto a toolbar button and waits until the toolbar shows it hot: then every
// input sent before the move has been handled by the toolbar's thread.
bool hoverToolbarButton(HWND toolbar, int index);
// Whether a toolbar button shows pressed.
bool toolbarButtonChecked(HWND toolbar, int index);

// The window's picture, every part of it painted first, as NAME.bmp in `folder`.
void screenshot(HWND window, const std::wstring& folder, const wchar_t* name);

std::string narrow(const std::wstring& text);

}  // namespace zeltapj::wine_tests
