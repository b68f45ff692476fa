// PatternDistance: the block-wise bit-vector edit distance.
#include "lexaro/PatternDistance.h"

namespace zeltapj::peers::lexaro {
namespace {

constexpr std::size_t kBits = 64;

}  // namespace

PatternDistance::PatternDistance() : slotOf_(65536, 0) {}

void PatternDistance::setPattern(automation::BStrView pattern) {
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
    peq_[slotOf_[c] * blocks_ + i / kBits] |= std::uint64_t{1} << (i % kBits);
  }
}

std::size_t PatternDistance::distance(automation::BStrView text, std::size_t limit) {
  const std::size_t over = limit + 1;
  const std::size_t m = patternLength_;
  const std::size_t n = text.size();
  if ((m > n ? m - n : n - m) > limit) return over;
  if (m == 0) return n;
  const std::uint16_t* slots = slotOf_.data();
  const std::uint64_t* peq = peq_.data();
  const unsigned lastBit = static_cast<unsigned>((m - 1) % kBits);
  std::size_t score = m;
  if (blocks_ == 1) {
    // The common case of a pattern of 64 units at most, in registers and without branches.
    std::uint64_t pv = ~std::uint64_t{0};
    std::uint64_t mv = 0;
    for (std::size_t j = 0; j < n; ++j) {
      const std::uint64_t eq = peq[slots[text[j]]];
      const std::uint64_t xv = eq | mv;
      const std::uint64_t xh = (((eq & pv) + pv) ^ pv) | eq;
      std::uint64_t ph = mv | ~(xh | pv);
      std::uint64_t mh = pv & xh;
      score = score + ((ph >> lastBit) & 1) - ((mh >> lastBit) & 1);
      ph = (ph << 1) | 1;  // the table's top row rises by one a column
      mh <<= 1;
      pv = mh | ~(xv | ph);
      mv = ph & xv;
      if (score > limit + (n - j - 1)) return over;
    }
    return score > limit ? over : score;
  }
  plus_.assign(blocks_, ~std::uint64_t{0});
  minus_.assign(blocks_, 0);
  for (std::size_t j = 0; j < n; ++j) {
    const std::uint64_t* eqs = &peq[slots[text[j]] * blocks_];
    // The step carried into a block from the one above, as two bits: +1 along the top row.
    std::uint64_t carryPlus = 1;
    std::uint64_t carryMinus = 0;
    for (std::size_t b = 0; b < blocks_; ++b) {
      const std::uint64_t pv = plus_[b];
      const std::uint64_t mv = minus_[b];
      const std::uint64_t eq = eqs[b] | carryMinus;
      const std::uint64_t xv = eqs[b] | mv;
      const std::uint64_t xh = (((eq & pv) + pv) ^ pv) | eq;
      std::uint64_t ph = mv | ~(xh | pv);
      std::uint64_t mh = pv & xh;
      const unsigned high = b + 1 == blocks_ ? lastBit : static_cast<unsigned>(kBits - 1);
      const std::uint64_t outPlus = (ph >> high) & 1;
      const std::uint64_t outMinus = (mh >> high) & 1;
      ph = (ph << 1) | carryPlus;
      mh = (mh << 1) | carryMinus;
      plus_[b] = mh | ~(xv | ph);
      minus_[b] = ph & xv;
      carryPlus = outPlus;
      carryMinus = outMinus;
    }
    score = score + carryPlus - carryMinus;
    if (score > limit + (n - j - 1)) return over;
  }
  return score > limit ? over : score;
}

}  // namespace zeltapj::peers::lexaro
