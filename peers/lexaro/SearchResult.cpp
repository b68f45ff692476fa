// SearchResult: cursor movement over the lists of one search.
#include "lexaro/SearchResult.h"

#include <utility>

namespace zeltapj::peers::lexaro {

// Holds the lists of one search and a separate position in each. Match moves report whether they
// succeeded, term moves stop silently at the ends, and placeables are moved and read in one call.
SearchResult::SearchResult(automation::BStr sourceRtf, std::vector<Match> matches,
                           std::vector<automation::BStr> terms,
                           std::vector<automation::BStr> placeables)
    : searched_(true),
      sourceRtf_(std::move(sourceRtf)),
      matches_(std::move(matches)),
      terms_(std::move(terms)),
      placeables_(std::move(placeables)) {}

const Match* SearchResult::currentMatch() const {
  return match_ < matches_.size() ? &matches_[match_] : nullptr;
}

bool SearchResult::nextMatch() {
  // Adding to the index, not subtracting from the size, keeps an empty list from wrapping around.
  if (match_ + 1 >= matches_.size()) return false;
  ++match_;
  return true;
}

bool SearchResult::previousMatch() {
  if (match_ == 0 || matches_.empty()) return false;
  --match_;
  return true;
}

automation::BStr SearchResult::currentTerm() const {
  return term_ < terms_.size() ? terms_[term_] : automation::BStr();
}

void SearchResult::moveNextTerm() {
  if (term_ + 1 < terms_.size()) ++term_;
}

void SearchResult::movePreviousTerm() {
  if (term_ > 0) --term_;
}

// A direction of 0 reads the current placeable again. A step past either end returns an empty
// string and leaves the position unchanged.
automation::BStr SearchResult::placeable(std::int32_t direction) {
  if (placeables_.empty()) return {};
  if (direction > 0) {
    if (placeable_ + 1 >= placeables_.size()) return {};
    ++placeable_;
  } else if (direction < 0) {
    if (placeable_ == 0) return {};
    --placeable_;
  }
  return placeables_[placeable_];
}

}  // namespace zeltapj::peers::lexaro
