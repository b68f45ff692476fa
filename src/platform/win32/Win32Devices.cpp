// GetTickCount, Sleep, GetKeyState, GetAsyncKeyState, MessageBeep and SetWindowPos.
#include "platform/win32/Win32Devices.h"

#include <windows.h>

#include <cstdint>

namespace zeltapj::platform::win32 {

std::uint32_t Win32Clock::tickCount() const { return GetTickCount(); }
void Win32Clock::sleep(std::uint32_t ms) { Sleep(ms); }

bool Win32Keyboard::isToggled(int virtualKey) const { return (GetKeyState(virtualKey) & 1) != 0; }
bool Win32Keyboard::isDown(int virtualKey) const { return (GetAsyncKeyState(virtualKey) & 0x8000) != 0; }
// The low bit tells of a press since the previous call.
bool Win32Keyboard::downOrPressedSinceLastPoll(int virtualKey) { return GetAsyncKeyState(virtualKey) != 0; }

void Win32Beeper::beep() { MessageBeep(MB_OK); }

void Win32WindowStacking::placeTopmost(std::int32_t hWnd) {
  // Window handles fit in 32 bits on 64-bit Windows as well.
  const HWND window = reinterpret_cast<HWND>(static_cast<std::intptr_t>(hWnd));
  (void)SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

}  // namespace zeltapj::platform::win32
