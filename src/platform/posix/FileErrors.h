// FileErrors: errno values of file operations as the VB run-time errors the component raises.
#pragma once

#include "automation/Error.h"

namespace zeltapj::platform::posix {

// 61 for a full disk or quota, 70 for refused access or a read-only file system, 76 for a
// missing folder, 75 for anything else.
[[nodiscard]] automation::Error fileError(int errnoValue);
// The same for the settings store, whose writes report only 61, 70 and 75: a missing folder
// is 75 there.
[[nodiscard]] automation::Error settingsFileError(int errnoValue);

}  // namespace zeltapj::platform::posix
