// MatchScore: how alike a searched segment and a stored source are, in percent.
#pragma once

#include "automation/BStr.h"

#include <cstdint>

namespace zeltapj::peers::lexaro {

// The score of two normalised plain texts: 100 when they are identical, otherwise
// floor(100 * (1 - d / n)) capped at 99, where d is the edit distance (insertions, deletions
// and substitutions of UTF-16 units, letter case significant) and n the length of the longer
// text. Deterministic and symmetric; 0 when one text is empty and the other is not.
[[nodiscard]] std::int32_t matchScore(automation::BStrView searched, automation::BStrView stored);

}  // namespace zeltapj::peers::lexaro
