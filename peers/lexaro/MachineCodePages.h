// MachineCodePages: the code pages of the machine Lexaro runs on, which it decodes 8-bit text with.
#pragma once

#include "platform/CodePages.h"

namespace zeltapj::peers::lexaro {

// Built per platform (iconv on Linux, the Windows converters on Windows).
[[nodiscard]] const platform::CodePages& machineCodePages();

}  // namespace zeltapj::peers::lexaro
