// Win32Services: building the Services of the Windows build.
#pragma once

#include "platform/Services.h"

namespace zeltapj::platform::win32 {

// Registry settings, Win32 files, tick count, key state and beep, the system clipboard,
// Windows code pages, GDI fonts, WinHelp, SetWindowPos and GetPrivateProfileStringW.
[[nodiscard]] Services makeServices();

}  // namespace zeltapj::platform::win32
