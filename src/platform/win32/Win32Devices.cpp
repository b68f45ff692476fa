// GetTickCount, Sleep, GetKeyState, GetAsyncKeyState and MessageBeep.
#include "platform/win32/Win32Devices.h"

#include <windows.h>

namespace zeltapj::platform::win32 {

// Each method forwards to one Win32 call and keeps no state; the tick count wraps to 0 after about
// 49.7 days.
std::uint32_t Win32Clock::tickCount() const { return GetTickCount(); }
void Win32Clock::sleep(std::uint32_t ms) { Sleep(ms); }

bool Win32Keyboard::isToggled(int virtualKey) const { return (GetKeyState(virtualKey) & 1) != 0; }
// Only the top bit says that the key is down now.
bool Win32Keyboard::isDown(int virtualKey) const { return (GetAsyncKeyState(virtualKey) & 0x8000) != 0; }

void Win32Beeper::beep() { MessageBeep(MB_OK); }

}  // namespace zeltapj::platform::win32
