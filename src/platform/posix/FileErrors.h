// FileErrors: errno values of file operations as the VB run-time errors the component raises.
#pragma once

#include "automation/Error.h"

namespace zeltapj::platform::posix {

// 61 for a full disk or quota, 70 for refused access or a read-only file system, 76 for a
// missing folder, 75 for anything else.
[[nodiscard]] automation::Error fileError(int errnoValue);

}  // namespace zeltapj::platform::posix
