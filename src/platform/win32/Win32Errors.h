// Win32Errors: a Win32 error code as the VB file error it stands for.
#pragma once

#include <cstdint>

#include "automation/Error.h"

namespace zeltapj::platform::win32 {

// 53 file not found, 76 path not found, 70 permission denied, 61 disk full, else 75.
[[nodiscard]] automation::Error fileError(std::uint32_t win32Error);

}  // namespace zeltapj::platform::win32
