// TextSearch: the units whose text score can take a place among a search's best, found through
// the trigram index rarest trigram first, with a floor that rises as the places fill.
#pragma once

#include "automation/BStr.h"
#include "lexaro/MemoryIndex.h"
#include "lexaro/PatternDistance.h"
#include "lexaro/SearchResult.h"
#include "lexaro/TextArena.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace zeltapj::peers::lexaro {

// The best matches offered so far, best first (higher score, then the unit stored first), at
// most `places`, none below the minimum.
class BestMatches {
 public:
  BestMatches(std::size_t places, std::int32_t minimum) : places_(places), minimum_(minimum) {}
  // The lowest text score with which a unit can still take a place (a unit's penalties never
  // lift its score above its text score), at least 1.
  [[nodiscard]] std::int32_t floor() const;
  // Whether a unit of this score would take a place.
  [[nodiscard]] bool admits(std::size_t unit, std::int32_t score) const;
  void offer(Match match);
  // Offers each of the other's matches that this one does not hold yet.
  void merge(const BestMatches& other);
  [[nodiscard]] const std::vector<Match>& matches() const { return best_; }

 private:
  std::size_t places_;
  std::int32_t minimum_;
  std::vector<Match> best_;
};

class TextSearch {
 public:
  // A unit's final score from its text score and its distance from the searched text with case
  // folded; below the minimum when the penalties take it out. `rows` is working space of the
  // calling thread; the judge is called from several threads at once.
  using Judge = std::function<std::int32_t(std::uint32_t unit, std::size_t distance,
                                           std::int32_t textScore, std::vector<std::size_t>& rows)>;

  // Offers to `best` every unit of the memory (its folded sources in `sources`) whose text score
  // against the folded text can take a place, but those in `offered`, which `best` has already
  // seen. Every unit is either measured or shown by a bound to score below the floor:
  //  - the trigrams are taken rarest first, in rounds; after each round the units met for the
  //    first time are measured highest bound first (the trigrams they share, those not yet
  //    taken counted as shared, and their length bound the score: MemoryIndex::scoreBound);
  //  - a unit not met holds none of the trigrams taken, so it shares at most those left: once
  //    that bounds every length below the floor, the search is done;
  //  - where no count of trigrams can help (the floor is so low that texts sharing none may reach
  //    it, or only trigrams most units hold are left), every unit left is bounded, by its
  //    trigrams and by its histogram of characters (MemoryIndex::histogramBound), and measured,
  //    shared out to threads in a large memory.
  void run(automation::BStrView folded, const MemoryIndex& index, const TextArena& sources,
           const std::vector<std::uint32_t>& offered, BestMatches& best, const Judge& judge);

 private:
  static constexpr std::uint32_t kSettled = 0x80000000;  // measured, or bounded out for good

  // Measures the units met in the last round whose bound reaches the floor, highest first.
  void measureMet(std::size_t left, const MemoryIndex& index, const TextArena& sources,
                  BestMatches& best, const Judge& judge);
  // Bounds and measures every unit not settled, with `left` trigram occurrences not taken.
  void measureRest(std::size_t left, const MemoryIndex& index, const TextArena& sources,
                   BestMatches& best, const Judge& judge);

  std::size_t searched_ = 0;  // the folded text's length
  std::vector<std::uint32_t> shared_;   // per unit: occurrences counted, kSettled once settled
  std::vector<std::uint32_t> touched_;  // units whose shared_ is not zero
  std::vector<std::uint32_t> met_;      // units met for the first time in this round
  std::vector<MemoryIndex::Gram> grams_;
  MemoryIndex::Histogram histogram_{};
  PatternDistance pattern_;
  std::vector<std::size_t> rows_;
};

}  // namespace zeltapj::peers::lexaro
