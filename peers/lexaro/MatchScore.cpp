// MatchScore: a banded edit distance with an early stop, and the score made from it.
#include "lexaro/MatchScore.h"

#include "lexaro/TextClasses.h"

#include <algorithm>
#include <utility>

namespace zeltapj::peers::lexaro {

std::int32_t scoreOfDistance(std::size_t d, std::size_t n) {
  if (d == 0) return 100;
  if (d >= n) return 0;
  // Integer arithmetic keeps the score the same on every platform.
  return static_cast<std::int32_t>(std::min<std::size_t>((100 * (n - d)) / n, 99));
}

std::size_t distanceLimitFor(std::int32_t score, std::size_t n) {
  if (score >= 100) return 0;
  if (score <= 0) return n;
  // floor(100 (n - d) / n) >= s  <=>  d <= n - ceil(s n / 100)
  const std::size_t s = static_cast<std::size_t>(score);
  return n - (s * n + 99) / 100;
}

std::int32_t casePenalty(std::size_t addedEdits) {
  if (addedEdits == 0) return 0;
  return addedEdits == 1 ? 2 : kMaximumCasePenalty;
}

std::size_t boundedDistance(automation::BStrView a, automation::BStrView b, std::size_t limit,
                            std::vector<std::size_t>& rows) {
  if (a.size() > b.size()) std::swap(a, b);
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  const std::size_t over = limit + 1;
  if (m - n > limit) return over;
  if (n == 0) return m;
  rows.assign(2 * (m + 1), over);
  std::size_t* previous = rows.data();
  std::size_t* current = rows.data() + (m + 1);
  for (std::size_t j = 0; j <= std::min(m, limit); ++j) previous[j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    const std::size_t low = i > limit ? i - limit : 1;
    const std::size_t high = std::min(m, i + limit);
    current[low - 1] = low == 1 ? std::min(i, over) : over;
    std::size_t rowMinimum = current[low - 1];
    const char16_t ai = a[i - 1];
    for (std::size_t j = low; j <= high; ++j) {
      const std::size_t substitution = previous[j - 1] + (ai == b[j - 1] ? 0 : 1);
      const std::size_t value =
          std::min({substitution, previous[j] + 1, current[j - 1] + 1, over});
      current[j] = value;
      rowMinimum = std::min(rowMinimum, value);
    }
    // The next row reads this one's cell just beyond the band: it lies outside, so too far.
    if (high < m) current[high + 1] = over;
    if (rowMinimum > limit) return over;
    std::swap(previous, current);
  }
  return std::min(previous[m], over);
}

std::int32_t matchScore(automation::BStrView searched, automation::BStrView stored) {
  if (searched == stored) return 100;
  const std::size_t n = std::max(searched.size(), stored.size());
  std::vector<std::size_t> rows;
  const std::size_t d = boundedDistance(foldedCase(searched), foldedCase(stored), n, rows);
  const std::size_t withCase = boundedDistance(searched, stored, n, rows);
  return std::max(0, scoreOfDistance(d, n) - casePenalty(withCase - d));
}

}  // namespace zeltapj::peers::lexaro
