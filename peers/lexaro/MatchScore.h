// MatchScore: how alike a searched segment and a stored source are, in percent.
#pragma once

#include "automation/BStr.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zeltapj::peers::lexaro {

// The score of two normalised plain texts, a normalised edit distance with a penalty for case:
//  - d is the Levenshtein distance (insertions, deletions and substitutions of UTF-16 units)
//    between the texts with letter case folded (foldedCase), n the length of the longer text;
//  - the text score is 100 when d is 0, otherwise floor(100 * (n - d) / n) capped at 99;
//  - a difference of case costs two points when it adds one edit to the distance taken with
//    case, three points when it adds more: "Open" against "open" scores 98, not 75.
// Where the texts are alike but for case, the store takes one point more for a difference of
// formatting and one for a difference of layout, the blanks between the words (a line break,
// paragraph mark, tab or doubled space where the other has a space; see TranslationStore). So
// the score is 100 only for identical texts laid out alike. Deterministic and symmetric; 0 when
// one text is empty and the other is not.
[[nodiscard]] std::int32_t matchScore(automation::BStrView searched, automation::BStrView stored);

// The text score of a distance d between texts whose longer one has n units.
[[nodiscard]] std::int32_t scoreOfDistance(std::size_t d, std::size_t n);
// The largest distance that still gives a text score of at least `score` (1 to 100).
[[nodiscard]] std::size_t distanceLimitFor(std::int32_t score, std::size_t n);
// The points a difference of case costs, given the edits it adds to the distance.
[[nodiscard]] std::int32_t casePenalty(std::size_t addedEdits);
inline constexpr std::int32_t kMaximumCasePenalty = 3;

// The Levenshtein distance of a and b, or limit + 1 as soon as it is known to exceed limit.
// Only the band of the table within `limit` of its diagonal is computed, and the computation
// stops at the first row whose every cell exceeds limit. `rows` is working space, reused
// between calls so that a search allocates nothing per unit.
[[nodiscard]] std::size_t boundedDistance(automation::BStrView a, automation::BStrView b,
                                          std::size_t limit, std::vector<std::size_t>& rows);

}  // namespace zeltapj::peers::lexaro
