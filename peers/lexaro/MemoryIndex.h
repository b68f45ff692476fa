// MemoryIndex: the character-trigram index of a memory's sources, which bounds the score each
// unit can reach against a searched text.
#pragma once

#include "automation/BStr.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zeltapj::peers::lexaro {

// A text's trigrams are the three-unit windows of its folded text (foldedCase) with diacritics
// taken off (withoutDiacritics) and two ends marks on either side: n + 2 of them for a text of
// n units. One edit changes at most three of them, and taking diacritics off never makes two
// texts further apart, so texts at distance d share at least max(n, m) + 2 - 3d trigrams
// (Ukkonen's q-gram lemma). Turned round, the trigrams a unit shares with a searched text
// bound its distance from below and so its text score from above (scoreBound); with the
// difference in length, which bounds the distance too. A unit that shares no trigram is
// bounded by its length alone, so no unit the score could make a match is ever missed, even one
// that shares no whole word ("Agendas" for "Agenda", "Colour" for "Color", "café" for "cafe").
//
// Trigrams that more than one unit in kCommonShare holds (and more than kCommonMinimum units)
// are not counted unit by unit: that would touch most units and tell little. Every unit is
// taken to hold them, which keeps every bound an upper bound.
class MemoryIndex {
 public:
  static constexpr std::size_t kCommonShare = 16;
  static constexpr std::size_t kCommonMinimum = 64;

  // Indexes the folded source text of the next unit (units are numbered in the order added).
  void add(automation::BStrView foldedText);
  [[nodiscard]] std::size_t unitCount() const { return lengths_.size(); }

  struct Candidate {
    std::uint32_t unit;
    std::int32_t bound;  // the highest text score the unit can reach
  };
  // Every unit whose text score against the folded text can reach `floor`, highest bound
  // first, units of equal bound in the order they were added. Not reentrant: it works in
  // buffers the index keeps for it.
  [[nodiscard]] const std::vector<Candidate>& candidates(automation::BStrView foldedText,
                                                         std::int32_t floor) const;

  // The highest text score a text of `length` units can reach against one of `searched`
  // units with which it shares at most `shared` trigrams.
  [[nodiscard]] static std::int32_t scoreBound(std::size_t searched, std::size_t length,
                                               std::size_t shared);

 private:
  [[nodiscard]] std::uint32_t findGram(std::uint64_t key) const;  // kNoGram when absent
  std::uint32_t gramIdAdding(std::uint64_t key);

  // The trigram table: open addressing over gram keys (0 is an empty slot), each with its id.
  std::vector<std::uint64_t> keys_;
  std::vector<std::uint32_t> ids_;
  // Per trigram: the units holding it, rising, each as its distance from the one before in
  // seven-bit groups (a set high bit: more follow), which takes one or two bytes for most.
  struct Postings {
    std::vector<std::uint8_t> gaps;
    std::uint32_t last = 0;
    std::uint32_t count = 0;
  };
  std::vector<Postings> postings_;
  std::vector<std::uint32_t> lengths_;  // per unit: its folded text's length

  mutable std::vector<std::uint32_t> shared_;  // per unit, zero between calls
  mutable std::vector<std::uint32_t> touched_;
  mutable std::vector<std::uint64_t> searchedGrams_;
  mutable std::vector<Candidate> unsorted_;
  mutable std::vector<Candidate> candidates_;
  mutable std::vector<std::uint32_t> boundCounts_;
};

}  // namespace zeltapj::peers::lexaro
