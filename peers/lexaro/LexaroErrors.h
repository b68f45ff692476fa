// LexaroErrors: the error numbers the Lexaro stand-in raises on its own account.
#pragma once

#include "automation/Error.h"

#include <cstdint>

namespace zeltapj::peers::lexaro::errors {

// Storing into a memory that may not be written.
inline constexpr std::int32_t kWriteProtected = 50001;
// RPC_E_DISCONNECTED: an object of a Lexaro that has quit, as COM reports a server gone away.
inline constexpr std::int32_t kDisconnected = static_cast<std::int32_t>(0x80010108u);
inline constexpr std::int32_t kNoMemoryOpen = automation::errc::ObjectErrorBase + 1001;
// A memory object used after its memory was closed.
inline constexpr std::int32_t kMemoryClosed = automation::errc::ObjectErrorBase + 1002;
// Storing before any segment was searched: the unit has no segment to store for.
inline constexpr std::int32_t kNoSegment = automation::errc::ObjectErrorBase + 1003;

}  // namespace zeltapj::peers::lexaro::errors
