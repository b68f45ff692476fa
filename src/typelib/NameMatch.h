// NameMatch: the case-insensitive comparison of automation names and ProgIDs.
#pragma once

#include "automation/BStr.h"

namespace zeltapj::typelib {

// IDispatch names and ProgIDs match regardless of letter case. Every name in the library is
// ASCII, so folding the ASCII letters is exact: no other character can fold onto one of them.
[[nodiscard]] bool sameName(automation::BStrView a, automation::BStrView b);

}  // namespace zeltapj::typelib
