// PatternDistance: the block-wise bit-vector edit distance.
#include "lexaro/PatternDistance.h"

#include <algorithm>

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

namespace {

// One column step of the block-wise algorithm over `blocks` blocks (a compile-time count keeps
// short patterns in registers): the vertical steps are updated in place and the change of the
// bottom row's cell is returned (+1, 0 or -1 as carry bits).
template <std::size_t kFixed>
inline void stepColumn(std::size_t blocks, const std::uint64_t* eqs, std::uint64_t* plus,
                       std::uint64_t* minus, unsigned lastBit, std::uint64_t& carryPlus,
                       std::uint64_t& carryMinus) {
  const std::size_t count = kFixed == 0 ? blocks : kFixed;
  carryPlus = 1;  // the table's top row rises by one a column
  carryMinus = 0;
  for (std::size_t b = 0; b < count; ++b) {
    const std::uint64_t pv = plus[b];
    const std::uint64_t mv = minus[b];
    const std::uint64_t eq = eqs[b] | carryMinus;
    const std::uint64_t xv = eqs[b] | mv;
    const std::uint64_t xh = (((eq & pv) + pv) ^ pv) | eq;
    std::uint64_t ph = mv | ~(xh | pv);
    std::uint64_t mh = pv & xh;
    const unsigned high = b + 1 == count ? lastBit : static_cast<unsigned>(kBits - 1);
    const std::uint64_t outPlus = (ph >> high) & 1;
    const std::uint64_t outMinus = (mh >> high) & 1;
    ph = (ph << 1) | carryPlus;
    mh = (mh << 1) | carryMinus;
    plus[b] = mh | ~(xv | ph);
    minus[b] = ph & xv;
    carryPlus = outPlus;
    carryMinus = outMinus;
  }
}

}  // namespace

template <std::size_t kFixed>
std::size_t PatternDistance::distanceIn(automation::BStrView text, std::size_t limit) {
  const std::size_t over = limit + 1;
  const std::size_t n = text.size();
  const std::uint16_t* slots = slotOf_.data();
  const std::uint64_t* peq = peq_.data();
  const unsigned lastBit = static_cast<unsigned>((patternLength_ - 1) % kBits);
  std::uint64_t fixedPlus[kFixed == 0 ? 1 : kFixed];
  std::uint64_t fixedMinus[kFixed == 0 ? 1 : kFixed];
  std::uint64_t* plus = fixedPlus;
  std::uint64_t* minus = fixedMinus;
  if (kFixed == 0) {
    plus_.assign(blocks_, 0);
    minus_.assign(blocks_, 0);
    plus = plus_.data();
    minus = minus_.data();
  }
  for (std::size_t b = 0; b < blocks_; ++b) {
    plus[b] = ~std::uint64_t{0};
    minus[b] = 0;
  }
  std::size_t score = patternLength_;
  for (std::size_t j = 0; j < n; ++j) {
    std::uint64_t carryPlus;
    std::uint64_t carryMinus;
    stepColumn<kFixed>(blocks_, &peq[slots[text[j]] * blocks_], plus, minus, lastBit, carryPlus,
                       carryMinus);
    score = score + carryPlus - carryMinus;
    // The rest of the text can lower the distance by one a unit at most.
    if (score > limit + (n - j - 1)) return over;
  }
  return score > limit ? over : score;
}

std::size_t PatternDistance::distance(automation::BStrView text, std::size_t limit) {
  const std::size_t over = limit + 1;
  const std::size_t m = patternLength_;
  const std::size_t n = text.size();
  if ((m > n ? m - n : n - m) > limit) return over;
  if (m == 0) return n;
  switch (blocks_) {
    case 1: return distanceIn<1>(text, limit);
    case 2: return distanceIn<2>(text, limit);
    case 3: return distanceIn<3>(text, limit);
    case 4: return distanceIn<4>(text, limit);
    default: return distanceIn<0>(text, limit);
  }
}

}  // namespace zeltapj::peers::lexaro
