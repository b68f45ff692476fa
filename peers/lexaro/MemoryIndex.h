// MemoryIndex: the word index of a memory's sources, which picks the units worth scoring.
#pragma once

#include "automation/BStr.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zeltapj::peers::lexaro {

// Words are runs of isSpacedWordCharacter characters; in scripts written without spaces each
// character is a word of its own, so Japanese text shares words with Japanese text. A unit's
// weight for a searched text is the sum, over the distinct words they share, of the word's
// inverse document frequency log((units + 1) / units holding it): rare shared words count for
// much, "the" for little. Words held by more than one unit in kCommonShare (and by more than
// kCommonMinimum units) count only when the text has no rarer word: they would touch most units
// and change little. A unit that shares no counted word is never a candidate.
class MemoryIndex {
 public:
  static constexpr std::size_t kCommonShare = 20;
  static constexpr std::size_t kCommonMinimum = 50;

  // Indexes the folded source text of the next unit (units are numbered in the order added).
  void add(automation::BStrView foldedText);
  [[nodiscard]] std::size_t unitCount() const { return unitCount_; }

  // Up to `limit` units by falling weight, units of equal weight in the order they were added.
  // Not reentrant: it works in buffers the index keeps for it.
  [[nodiscard]] std::vector<std::uint32_t> candidates(automation::BStrView foldedText,
                                                      std::size_t limit) const;

  // The distinct words of a folded text, in the order they first occur.
  [[nodiscard]] static std::vector<automation::BStr> wordsOf(automation::BStrView foldedText);

 private:
  std::unordered_map<automation::BStr, std::uint32_t> vocabulary_;
  std::vector<std::vector<std::uint32_t>> postings_;  // per word: the units holding it, rising
  std::size_t unitCount_ = 0;
  mutable std::vector<float> weights_;  // per unit, zero between calls
  mutable std::vector<std::uint32_t> touched_;
};

}  // namespace zeltapj::peers::lexaro
