// BstrConversion: BStr to and from BSTR.
#pragma once

#include <windows.h>

#include "automation/BStr.h"

namespace zeltapj::automation::com {

// A null BSTR is the empty string, as automation treats it.
[[nodiscard]] BStr fromBstr(BSTR text);
// A new BSTR the caller owns; std::bad_alloc when none can be allocated.
[[nodiscard]] BSTR toBstr(BStrView text);

}  // namespace zeltapj::automation::com
