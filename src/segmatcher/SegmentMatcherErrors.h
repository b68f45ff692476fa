// SegmentMatcherErrors: the error numbers the segment matcher raises on its own account.
#pragma once

#include "automation/Error.h"

#include <cstdint>

namespace zeltapj::segmatcher::errors {

// A lookup before the caller registered with its client number.
inline constexpr std::int32_t kNotRegistered = automation::errc::ObjectErrorBase + 2001;
// A lookup with no memory object to look in.
inline constexpr std::int32_t kNoMemory = automation::errc::ObjectErrorBase + 2002;

}  // namespace zeltapj::segmatcher::errors
