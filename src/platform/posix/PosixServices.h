// PosixServices: the Linux implementations of every OS service, assembled.
#pragma once

#include "platform/Services.h"

namespace zeltapj::platform::posix {

// Settings under $XDG_CONFIG_HOME/zeltapj, the module's own folder, the monotonic clock, the
// terminal bell, iconv's code pages, fontconfig's fonts, the portable INI reader over the
// files on disk (ANSI text read as code page 1252), and the in-process clipboard and
// keyboard (the headless build has no desktop behind it; the headless toolkit feeds the
// keyboard's state).
[[nodiscard]] Services makeServices();

}  // namespace zeltapj::platform::posix
