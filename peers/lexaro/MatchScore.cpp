// MatchScore: a normalised edit distance, computed with one row of the distance table.
#include "lexaro/MatchScore.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace zeltapj::peers::lexaro {

std::int32_t matchScore(automation::BStrView searched, automation::BStrView stored) {
  if (searched == stored) return 100;
  const std::size_t longer = std::max(searched.size(), stored.size());
  std::vector<std::size_t> row(stored.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= searched.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= stored.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t substitution = diagonal + (searched[i - 1] == stored[j - 1] ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, substitution});
      diagonal = above;
    }
  }
  const std::size_t distance = row[stored.size()];
  // Integer arithmetic keeps the score the same on every platform.
  const std::size_t score = (100 * (longer - distance)) / longer;
  return static_cast<std::int32_t>(std::min<std::size_t>(score, 99));
}

}  // namespace zeltapj::peers::lexaro
