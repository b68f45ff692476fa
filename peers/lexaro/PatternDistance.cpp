// PatternDistance: the block-wise bit-vector edit distance.
#include "lexaro/PatternDistance.h"

namespace zeltapj::peers::lexaro {
namespace {

// Measures the edit distance from one preset pattern to many texts, handling 64 pattern units per
// machine word. setPattern records where each distinct unit stands, and distance looks up those
// bits for each text unit while it updates the vertical steps column by column. Until a pattern is
// set, it counts as empty. The step vectors are reset for each measurement that needs them, so the
// pattern can be reused.
constexpr std::size_t kBits = 64;

}  // namespace

PatternDistance::PatternDistance() : slotOf_(65536, 0) {}

void PatternDistance::setPattern(automation::BStrView pattern) {
  // Only the slots the last pattern used are cleared, not all 65,536 entries.
  for (const char16_t c : slotted_) slotOf_[c] = 0;
  slotted_.clear();
  patternLength_ = pattern.size();
  blocks_ = (pattern.size() + kBits - 1) / kBits;
  // Slot 0 stands for every unit the pattern lacks: no bits.
  peq_.assign(blocks_, 0);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char16_t c = pattern[i];
    if (slotOf_[c] == 0) {
      slotOf_[c] = static_cast<std::uint16_t>(slotted_.size() + 1);
      slotted_.push_back(c);
      peq_.resize(peq_.size() + blocks_, 0);
    }
    // In a two-block pattern, position 70 sets bit 6 of the unit's second block.
    peq_[slotOf_[c] * blocks_ + i / kBits] |= std::uint64_t{1} << (i % kBits);
  }
}

std::size_t PatternDistance::distance(automation::BStrView text, std::size_t limit) {
  const std::size_t over = limit + 1;
  const std::size_t m = patternLength_;
  const std::size_t n = text.size();
  if ((m > n ? m - n : n - m) > limit) return over;
  if (m == 0) return n;
  plus_.assign(blocks_, ~std::uint64_t{0});
  minus_.assign(blocks_, 0);
  // Marks the pattern's last row within the last block: for 70 units, bit 5.
  const std::uint64_t lastHigh = std::uint64_t{1} << ((m - 1) % kBits);
  // The score follows the table's bottom row, which starts at m, the distance to an empty text.
  std::size_t score = m;
  for (std::size_t j = 0; j < n; ++j) {
    const std::uint64_t* eqs = &peq_[slotOf_[text[j]] * blocks_];
    int carry = 1;  // the step along the table's top row: +1 a column
    for (std::size_t b = 0; b < blocks_; ++b) {
      const std::uint64_t pv = plus_[b];
      const std::uint64_t mv = minus_[b];
      std::uint64_t eq = eqs[b];
      const std::uint64_t xv = eq | mv;
      // A step of -1 from the block above acts like a match in the lowest row. It is added after
      // xv is taken, which needs the unaltered bits.
      if (carry < 0) eq |= 1;
      const std::uint64_t xh = (((eq & pv) + pv) ^ pv) | eq;
      std::uint64_t ph = mv | ~(xh | pv);
      std::uint64_t mh = pv & xh;
      const std::uint64_t high = b + 1 == blocks_ ? lastHigh : std::uint64_t{1} << (kBits - 1);
      // The step leaving the block is read before the shifts below move that bit.
      const int out = (ph & high) != 0 ? 1 : ((mh & high) != 0 ? -1 : 0);
      ph <<= 1;
      mh <<= 1;
      if (carry < 0) mh |= 1;
      else if (carry > 0) ph |= 1;
      plus_[b] = mh | ~(xv | ph);
      minus_[b] = ph & xv;
      carry = out;
    }
    score = carry > 0 ? score + 1 : (carry < 0 ? score - 1 : score);
    const std::size_t remaining = n - j - 1;
    // With limit 3 and 5 units left, a score of 9 can fall only to 4, so the search stops.
    if (score > limit + remaining) return over;
  }
  return score > limit ? over : score;
}

}  // namespace zeltapj::peers::lexaro
