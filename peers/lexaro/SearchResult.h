// SearchResult: what one search found for a segment — ranked matches, terms and placeables —
// with the cursor over each list that the translation unit and the term list move.
#pragma once

#include "automation/BStr.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zeltapj::peers::lexaro {

struct Match {
  std::size_t unit;  // index into the store's units
  std::int32_t score;
};

// The cursors never wrap and never leave their list: moving past either end fails and keeps
// the position, so a client that steps forward and back again is where it started.
class SearchResult {
 public:
  SearchResult() = default;
  SearchResult(automation::BStr sourceRtf, std::vector<Match> matches,
               std::vector<automation::BStr> terms, std::vector<automation::BStr> placeables);

  [[nodiscard]] bool searched() const { return searched_; }
  [[nodiscard]] const automation::BStr& sourceRtf() const { return sourceRtf_; }

  [[nodiscard]] const std::vector<Match>& matches() const { return matches_; }
  [[nodiscard]] const Match* currentMatch() const;
  [[nodiscard]] std::size_t currentMatchIndex() const { return match_; }
  bool nextMatch();
  bool previousMatch();

  [[nodiscard]] const std::vector<automation::BStr>& terms() const { return terms_; }
  // The current term, empty when there is none.
  [[nodiscard]] automation::BStr currentTerm() const;
  void moveNextTerm();
  void movePreviousTerm();

  // Each placeable's RTF, as the translation unit hands it out.
  [[nodiscard]] const std::vector<automation::BStr>& placeables() const { return placeables_; }
  // direction 0: the current placeable's RTF; 1 or -1: step first, then the one now current.
  // Empty when there is none, including a step past either end (the position then stays).
  [[nodiscard]] automation::BStr placeable(std::int32_t direction);

 private:
  bool searched_ = false;
  automation::BStr sourceRtf_;
  std::vector<Match> matches_;
  std::size_t match_ = 0;
  std::vector<automation::BStr> terms_;
  std::size_t term_ = 0;
  std::vector<automation::BStr> placeables_;
  std::size_t placeable_ = 0;
};

}  // namespace zeltapj::peers::lexaro
