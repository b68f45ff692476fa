// Win32Services: building the Services of the Windows build.
#pragma once

#include "platform/Services.h"

namespace zeltapj::platform::win32 {

// Registry settings, Win32 files, tick count, key state and beep, Windows code pages. The
// clipboard is still the in-process one and there is no font service yet.
[[nodiscard]] Services makeServices();

}  // namespace zeltapj::platform::win32
