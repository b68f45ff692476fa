// ClientNumber: the number the component registers with under Lexaro and the segment matcher.
#pragma once

#include <cstdint>

namespace zeltapj::tmlink {

// Fixed for the component so that Lexaro and the segment matcher can tell its calls from
// those of the maker's other clients: "ZJ" in ASCII (0x5A4A).
inline constexpr std::int32_t ClientNumber = 0x5A4A;

}  // namespace zeltapj::tmlink
