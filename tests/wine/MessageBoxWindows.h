// MessageBoxWindows: finding a message box on the screen and reading it, as the Windows test
// programs do when they stand in for the user who answers it.
#pragma once

#include <windows.h>

#include <string>

namespace zeltapj::wine_tests {

// Whether the window is a message box on the screen shown by this process (`ours`) or by
// another one.
inline bool isMessageBox(HWND window, bool ours) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t className[32] = {};
  GetClassNameW(window, className, 32);
  return (process == GetCurrentProcessId()) == ours && wcscmp(className, L"#32770") == 0 && IsWindowVisible(window);
}

inline std::wstring messageBoxTitle(HWND box) {
  wchar_t title[256] = {};
  GetWindowTextW(box, title, 256);
  return title;
}

inline BOOL CALLBACK keepStaticText(HWND child, LPARAM param) {
  wchar_t className[32] = {};
  GetClassNameW(child, className, 32);
  wchar_t text[512] = {};
  GetWindowTextW(child, text, 512);
  if (_wcsicmp(className, L"Static") == 0 && text[0] != 0) *reinterpret_cast<std::wstring*>(param) = text;
  return TRUE;
}

// The prompt: the text of the box's static that has some (the icon is a static too, without).
inline std::wstring messageBoxPrompt(HWND box) {
  std::wstring prompt;
  EnumChildWindows(box, keepStaticText, reinterpret_cast<LPARAM>(&prompt));
  return prompt;
}

}  // namespace zeltapj::wine_tests
