// TextSearch: rounds of trigram counting rarest first, bounded batches of bit-parallel
// distances, and the scan of what no count can rule out.
#include "lexaro/TextSearch.h"

#include "lexaro/Chunks.h"
#include "lexaro/MatchScore.h"

#include <algorithm>
#include <array>

namespace zeltapj::peers::lexaro {
namespace {

// The postings a first round walks at least; each round after walks twice the one before.
constexpr std::size_t kFirstRound = 4096;
// A trigram more than this share of the units hold is never walked: it would touch most of the
// memory and tell little. Its occurrences stay counted as shared.
constexpr std::size_t kVeryCommonShare = 2;
// Units measured together, the floor taken once per batch.
constexpr std::size_t kBatch = 32;

bool better(const Match& a, const Match& b) {
  return a.score != b.score ? a.score > b.score : a.unit < b.unit;
}

// Whether a unit of some length holding at most `shared` of the searched text's trigrams can
// reach the floor. Beyond 100 n / floor units the length alone keeps the score below it.
bool anyLengthReaches(std::size_t searched, std::size_t shared, std::int32_t floor) {
  const std::size_t longest = std::max(searched, searched * 100 / static_cast<std::size_t>(floor) + 1);
  for (std::size_t length = 0; length <= longest; ++length)
    if (MemoryIndex::scoreBound(searched, length, shared) >= floor) return true;
  return false;
}

// Units measured in batches against the pattern, each batch within the floor as it stands
// when the batch is measured; the matches are offered to `best`.
class Measurer {
 public:
  Measurer(PatternDistance& pattern, std::size_t searched, const TextArena& sources,
           BestMatches& best, const TextSearch::Judge& judge, std::vector<std::size_t>& rows)
      : pattern_(pattern), searched_(searched), sources_(sources), best_(best), judge_(judge),
        rows_(rows) {}
  void add(std::uint32_t unit) {
    units_[count_++] = unit;
    if (count_ == kBatch) flush();
  }
  void flush() {
    const std::int32_t floor = best_.floor();
    for (std::size_t k = 0; k < count_; ++k) {
      texts_[k] = sources_[units_[k]];
      limits_[k] = distanceLimitFor(floor, std::max(texts_[k].size(), searched_));
    }
    pattern_.distances(texts_.data(), limits_.data(), count_, distances_.data());
    for (std::size_t k = 0; k < count_; ++k) {
      if (distances_[k] > limits_[k]) continue;
      const std::int32_t textScore =
          scoreOfDistance(distances_[k], std::max(texts_[k].size(), searched_));
      if (!best_.admits(units_[k], textScore)) continue;
      best_.offer(Match{units_[k], judge_(units_[k], distances_[k], textScore, rows_)});
    }
    count_ = 0;
  }

 private:
  PatternDistance& pattern_;
  std::size_t searched_;
  const TextArena& sources_;
  BestMatches& best_;
  const TextSearch::Judge& judge_;
  std::vector<std::size_t>& rows_;
  std::size_t count_ = 0;
  std::array<std::uint32_t, kBatch> units_{};
  std::array<automation::BStrView, kBatch> texts_{};
  std::array<std::size_t, kBatch> limits_{};
  std::array<std::size_t, kBatch> distances_{};
};

}  // namespace

std::int32_t BestMatches::floor() const {
  const std::int32_t lowest = best_.size() == places_ ? best_.back().score : minimum_;
  return std::max<std::int32_t>(lowest, 1);
}

bool BestMatches::admits(std::size_t unit, std::int32_t score) const {
  if (score < minimum_ || places_ == 0) return false;
  return best_.size() < places_ || better(Match{unit, score}, best_.back());
}

void BestMatches::offer(Match match) {
  if (!admits(match.unit, match.score)) return;
  best_.insert(std::upper_bound(best_.begin(), best_.end(), match, better), match);
  if (best_.size() > places_) best_.pop_back();
}

void BestMatches::merge(const BestMatches& other) {
  for (const Match& match : other.best_) {
    const bool held = std::any_of(best_.begin(), best_.end(),
                                  [&](const Match& m) { return m.unit == match.unit; });
    if (!held) offer(match);
  }
}

void TextSearch::run(automation::BStrView folded, const MemoryIndex& index,
                     const TextArena& sources, const std::vector<std::uint32_t>& offered,
                     BestMatches& best, const Judge& judge) {
  searched_ = folded.size();
  const std::size_t units = index.unitCount();
  // An empty text is only like an empty text, which is the same text.
  if (searched_ == 0 || units == 0) return;
  shared_.resize(units, 0);
  for (const std::uint32_t unit : offered) {
    if (shared_[unit] == 0) touched_.push_back(unit);
    shared_[unit] = kSettled;
  }
  index.gramsOf(folded, grams_);
  histogram_ = MemoryIndex::histogramOf(folded);
  pattern_.setPattern(folded);
  const std::size_t veryCommon = units / kVeryCommonShare;
  std::size_t left = searched_ + 2;  // occurrences of trigrams not taken yet
  std::size_t next = 0;
  for (std::size_t budget = kFirstRound;; budget *= 2) {
    met_.clear();
    for (std::size_t walked = 0;
         next < grams_.size() && walked < budget && grams_[next].holders <= veryCommon; ++next) {
      const MemoryIndex::Gram& gram = grams_[next];
      if (gram.id != MemoryIndex::kNoGram) {
        index.forEachHolder(gram.id, [&](std::uint32_t unit) {
          if (shared_[unit] == 0) {
            touched_.push_back(unit);
            met_.push_back(unit);
          }
          shared_[unit] += gram.occurrences;
        });
      }
      left -= gram.occurrences;
      walked += gram.holders;
    }
    measureMet(left, index, sources, best, judge);
    if (!anyLengthReaches(searched_, left, best.floor())) break;
    const bool noneLeftToWalk = next == grams_.size() || grams_[next].holders > veryCommon;
    if (noneLeftToWalk || anyLengthReaches(searched_, 0, best.floor())) {
      measureRest(left, index, sources, best, judge);
      break;
    }
  }
  for (const std::uint32_t unit : touched_) shared_[unit] = 0;
  touched_.clear();
}

void TextSearch::measureMet(std::size_t left, const MemoryIndex& index, const TextArena& sources,
                            BestMatches& best, const Judge& judge) {
  // Highest bound first (a count per bound), each unit settled whatever its bound.
  const std::int32_t floor = best.floor();
  std::array<std::uint32_t, 103> starts{};
  std::vector<std::uint32_t> bounds(met_.size());
  for (std::size_t k = 0; k < met_.size(); ++k) {
    const std::uint32_t unit = met_[k];
    const std::int32_t bound = MemoryIndex::scoreBound(searched_, index.length(unit), shared_[unit] + left);
    shared_[unit] |= kSettled;
    bounds[k] = static_cast<std::uint32_t>(bound < floor ? 101 : 100 - bound);
    ++starts[bounds[k] + 1];
  }
  for (std::size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
  const std::size_t worthMeasuring = starts[101];
  std::vector<std::uint32_t> order(met_.size());
  for (std::size_t k = 0; k < met_.size(); ++k) order[starts[bounds[k]]++] = met_[k];
  Measurer measurer(pattern_, searched_, sources, best, judge, rows_);
  for (std::size_t k = 0; k < worthMeasuring; ++k) {
    const std::uint32_t unit = order[k];
    const std::int32_t bound =
        MemoryIndex::scoreBound(searched_, index.length(unit), (shared_[unit] & ~kSettled) + left);
    if (bound < best.floor()) break;  // nor can any after it
    if (index.histogramBound(histogram_, searched_, unit) < best.floor()) continue;
    measurer.add(unit);
  }
  measurer.flush();
}

void TextSearch::measureRest(std::size_t left, const MemoryIndex& index, const TextArena& sources,
                             BestMatches& best, const Judge& judge) {
  const std::size_t units = index.unitCount();
  const std::size_t chunks = chunkCount(units);
  std::vector<BestMatches> parts(chunks, best);
  std::vector<PatternDistance> patterns(chunks - 1, pattern_);
  std::vector<std::vector<std::size_t>> rows(chunks - 1);
  forEachChunk(units, chunks, [&](std::size_t chunk, std::size_t from, std::size_t to) {
    BestMatches& found = parts[chunk];
    Measurer measurer(chunk == 0 ? pattern_ : patterns[chunk - 1], searched_, sources, found,
                      judge, chunk == 0 ? rows_ : rows[chunk - 1]);
    // The largest distance that keeps the floor, per length of the shorter lengths, worked out
    // again when the floor rises: the bounds are compared as distances, with no division.
    std::vector<std::size_t> limits(std::min<std::size_t>(searched_ * 4 + 64, 4096));
    std::int32_t limitsFloor = 0;
    for (std::size_t unit = from; unit < to; ++unit) {
      const std::uint32_t shared = shared_[unit];
      if ((shared & kSettled) != 0) continue;
      const std::int32_t floor = found.floor();
      if (floor != limitsFloor) {
        for (std::size_t length = 0; length < limits.size(); ++length)
          limits[length] = distanceLimitFor(floor, std::max(searched_, length));
        limitsFloor = floor;
      }
      const std::size_t length = index.length(unit);
      const std::size_t limit = length < limits.size()
                                    ? limits[length]
                                    : distanceLimitFor(floor, std::max(searched_, length));
      if (MemoryIndex::distanceBound(searched_, length, shared + left) > limit) continue;
      if (index.histogramDistance(histogram_, unit) > limit) continue;
      measurer.add(static_cast<std::uint32_t>(unit));
    }
    measurer.flush();
  });
  for (const BestMatches& part : parts) best.merge(part);
}

}  // namespace zeltapj::peers::lexaro
