// PatternDistance: edit distances of one text against many, computed bit-parallel.
#pragma once

#include "automation/BStr.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zeltapj::peers::lexaro {

// Myers' bit-vector algorithm in its block form: a column of the distance table is held as bit
// vectors of +1/-1 steps, 64 rows a word, so one text unit costs a few word operations per 64
// units of the pattern instead of a cell each. Levenshtein distance in UTF-16 units, the same
// as boundedDistance. The pattern is set once per search and measured against each candidate.
class PatternDistance {
 public:
  PatternDistance();
  void setPattern(automation::BStrView pattern);
  // The distance from the pattern to text, or limit + 1 once the distance is known to exceed
  // limit (the rest of the text could lower it by one a unit at most).
  [[nodiscard]] std::size_t distance(automation::BStrView text, std::size_t limit);
  // The same for many texts, each with its own limit: out[k] is distance(texts[k], limits[k]).
  // The texts take turns in the lanes of the machine's vector registers, so that several are
  // measured in one pass of word operations; a text also stops as soon as the cell on the
  // table's last diagonal, which the distance cannot fall below, exceeds its limit.
  void distances(const automation::BStrView* texts, const std::size_t* limits, std::size_t count,
                 std::size_t* out);

 private:
  // The distance with the block count fixed at compile time (patterns up to 256 units), or
  // taken from the pattern (0).
  template <std::size_t kFixed>
  [[nodiscard]] std::size_t distanceIn(automation::BStrView text, std::size_t limit);

  std::size_t patternLength_ = 0;
  std::size_t blocks_ = 0;
  std::vector<std::uint16_t> slotOf_;          // per UTF-16 unit: 0 or its slot in peq_
  std::vector<char16_t> slotted_;              // the units given a slot, to clear them again
  std::vector<std::uint64_t> peq_;             // per slot, per block: where the unit stands
  std::vector<std::uint64_t> plus_, minus_;    // the vertical steps, per block
};

}  // namespace zeltapj::peers::lexaro
