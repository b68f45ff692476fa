// PatternDistance: the block-wise bit-vector edit distance.
#include "lexaro/PatternDistance.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zeltapj::peers::lexaro {
namespace {

// Measures the edit distance from one preset pattern to many texts, handling 64 pattern units per
// machine word. setPattern records where each distinct unit stands, and distance looks up those
// bits for each text unit while it updates the vertical steps column by column. Until a pattern is
// set, it counts as empty. The step vectors are reset for each measurement that needs them, so the
// pattern can be reused.
constexpr std::size_t kBits = 64;

// The lanes of a vector register (or of several, where the machine's are narrower): one text
// each. GCC and Clang lower the operations to whatever vector instructions the target has.
constexpr std::size_t kLanes = 8;
using Lanes = std::uint64_t __attribute__((vector_size(kLanes * sizeof(std::uint64_t))));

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

namespace zeltapj::peers::lexaro {

namespace {

// The lanes' form of the distance for patterns of kBlocks blocks (m units; slots and peq as
// PatternDistance keeps them).
template <std::size_t kBlocks>
[[gnu::always_inline]] inline void laneDistances(std::size_t m, const std::uint16_t* slots,
                                                 const std::uint64_t* peq,
                                                 const automation::BStrView* texts,
                                                 const std::size_t* limits, std::size_t count,
                                                 std::size_t* out) {
  const unsigned lastBit = static_cast<unsigned>((m - 1) % kBits);
  constexpr std::size_t kIdle = ~std::size_t{0};
  // What an idle lane reads, never running out first; its results are never used.
  static constexpr char16_t kNothing[8] = {};
  Lanes plus[kBlocks];
  Lanes minus[kBlocks];
  Lanes score{};
  std::size_t text[kLanes];    // the text a lane measures, or kIdle
  const char16_t* at[kLanes];  // its next unit
  std::size_t left[kLanes];    // its units not yet taken
  std::size_t next = 0;
  std::size_t busy = 0;
  // Gives lane l the next text that needs measuring; texts whose length alone decides are
  // answered at once.
  auto start = [&](std::size_t l) {
    while (next < count) {
      const std::size_t k = next++;
      const std::size_t n = texts[k].size();
      if ((m > n ? m - n : n - m) > limits[k]) {
        out[k] = limits[k] + 1;
        continue;
      }
      if (n == 0) {
        out[k] = m;
        continue;
      }
      text[l] = k;
      at[l] = texts[k].data();
      left[l] = n;
      for (std::size_t b = 0; b < kBlocks; ++b) {
        plus[b][l] = ~std::uint64_t{0};
        minus[b][l] = 0;
      }
      score[l] = m;
      ++busy;
      return;
    }
    text[l] = kIdle;
    at[l] = kNothing;
    left[l] = ~std::size_t{0};
  };
  // The ones of lane l's vertical steps at rows [from, m): the rise of the column over them.
  auto rise = [&](std::size_t l, std::size_t from) {
    std::int64_t total = 0;
    for (std::size_t b = from / kBits; b < kBlocks; ++b) {
      std::uint64_t mask = ~std::uint64_t{0};
      if (b == from / kBits) mask <<= from % kBits;
      if (b + 1 == kBlocks && lastBit + 1 < kBits) mask &= (std::uint64_t{1} << (lastBit + 1)) - 1;
      total += std::popcount(plus[b][l] & mask) - std::popcount(minus[b][l] & mask);
    }
    return total;
  };
  for (std::size_t l = 0; l < kLanes; ++l) start(l);
  while (busy > 0) {
    // Columns every busy lane can take before one of them needs looking at.
    std::size_t run = 8;
    for (std::size_t l = 0; l < kLanes; ++l) run = std::min(run, left[l]);
    for (std::size_t c = 0; c < run; ++c) {
      alignas(Lanes) std::uint64_t gathered[kBlocks][kLanes];
      for (std::size_t l = 0; l < kLanes; ++l) {
        const std::uint64_t* row = &peq[std::size_t{slots[at[l][c]]} * kBlocks];
        for (std::size_t b = 0; b < kBlocks; ++b) gathered[b][l] = row[b];
      }
      Lanes eqs[kBlocks];
      std::memcpy(eqs, gathered, sizeof eqs);
      Lanes carryPlus = Lanes{} + 1;  // the table's top row rises by one a column
      Lanes carryMinus{};
      for (std::size_t b = 0; b < kBlocks; ++b) {
        const Lanes pv = plus[b];
        const Lanes mv = minus[b];
        const Lanes eq = eqs[b] | carryMinus;
        const Lanes xv = eqs[b] | mv;
        const Lanes xh = (((eq & pv) + pv) ^ pv) | eq;
        Lanes ph = mv | ~(xh | pv);
        Lanes mh = pv & xh;
        const unsigned high = b + 1 == kBlocks ? lastBit : static_cast<unsigned>(kBits - 1);
        const Lanes outPlus = (ph >> high) & 1;
        const Lanes outMinus = (mh >> high) & 1;
        ph = (ph << 1) | carryPlus;
        mh = (mh << 1) | carryMinus;
        plus[b] = mh | ~(xv | ph);
        minus[b] = ph & xv;
        carryPlus = outPlus;
        carryMinus = outMinus;
      }
      score = score + carryPlus - carryMinus;
    }
    alignas(Lanes) std::uint64_t scores[kLanes];
    std::memcpy(scores, &score, sizeof scores);
    for (std::size_t l = 0; l < kLanes; ++l) {
      const std::size_t k = text[l];
      if (k == kIdle) continue;
      at[l] += run;
      left[l] -= run;
      const std::size_t s = scores[l];
      const std::size_t limit = limits[k];
      std::size_t result = kIdle;
      if (s > limit + left[l]) {
        result = limit + 1;  // the rest of the text lowers the distance by one a unit at most
      } else if (left[l] == 0) {
        result = s > limit ? limit + 1 : s;
      } else if (m > left[l]) {
        // The cell of this column on the diagonal that ends in the table's last cell: the
        // distance is at least its value (row m - left, m rows less the units still to come).
        const auto onDiagonal = static_cast<std::int64_t>(s) - rise(l, m - left[l]);
        if (onDiagonal > static_cast<std::int64_t>(limit)) result = limit + 1;
      }
      if (result == kIdle) continue;
      out[k] = result;
      --busy;
      start(l);
    }
  }
}

// On x86-64 Linux the lanes are compiled twice, for the base instruction set and for AVX2 with
// the bit count instruction, and the loader picks the one the processor runs.
#if defined(__x86_64__) && defined(__ELF__) && defined(__GNUC__) && !defined(__clang__)
#define ZELTAPJ_LEXARO_LANE_CLONES __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
#else
#define ZELTAPJ_LEXARO_LANE_CLONES
#endif

// false when the pattern takes more blocks than the lanes' form has.
ZELTAPJ_LEXARO_LANE_CLONES bool distancesInLanes(std::size_t blocks, std::size_t m,
                                                 const std::uint16_t* slots,
                                                 const std::uint64_t* peq,
                                                 const automation::BStrView* texts,
                                                 const std::size_t* limits, std::size_t count,
                                                 std::size_t* out) {
  switch (blocks) {
    case 1: laneDistances<1>(m, slots, peq, texts, limits, count, out); return true;
    case 2: laneDistances<2>(m, slots, peq, texts, limits, count, out); return true;
    case 3: laneDistances<3>(m, slots, peq, texts, limits, count, out); return true;
    case 4: laneDistances<4>(m, slots, peq, texts, limits, count, out); return true;
    default: return false;
  }
}

}  // namespace

void PatternDistance::distances(const automation::BStrView* texts, const std::size_t* limits,
                                std::size_t count, std::size_t* out) {
  if (patternLength_ > 0 &&
      distancesInLanes(blocks_, patternLength_, slotOf_.data(), peq_.data(), texts, limits, count, out))
    return;
  for (std::size_t k = 0; k < count; ++k) out[k] = distance(texts[k], limits[k]);
}

}  // namespace zeltapj::peers::lexaro
