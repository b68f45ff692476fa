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
// A memory file that is not valid TMX, or a glossary file that cannot be read as one; the
// description names the file and the line.
inline constexpr std::int32_t kBadMemoryFile = automation::errc::ObjectErrorBase + 1004;
inline constexpr std::int32_t kBadGlossaryFile = automation::errc::ObjectErrorBase + 1005;
// A memory whose target language was not named and cannot be told from its translations.
inline constexpr std::int32_t kNoLanguagePair = automation::errc::ObjectErrorBase + 1006;

}  // namespace zeltapj::peers::lexaro::errors
