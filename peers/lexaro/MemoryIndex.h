// MemoryIndex: the character-trigram index of a memory's sources, which bounds the score each
// unit can reach against a searched text.
#pragma once

#include "automation/BStr.h"

#include <array>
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
// A search walks the lists of units holding each trigram rarest first (TextSearch); the units
// and trigrams it has not counted bound the rest.
//
// No count of trigrams can tell a unit at a score below about 67 from one sharing none (three
// edits in n + 2 trigrams take them all), so each unit also keeps how many of its folded units
// fall in each of kBuckets classes of characters: no edit changes more than one count by one
// in each direction, so texts whose counts differ by a units more on one side are at least a
// edits apart (the bag distance of the classes), which bounds the score of most unlike texts
// well below that (histogramBound).
class MemoryIndex {
 public:
  static constexpr std::uint32_t kNoGram = 0xFFFFFFFF;

  // Indexes the folded source text of the next unit (units are numbered in the order added).
  void add(automation::BStrView foldedText);
  [[nodiscard]] std::size_t unitCount() const { return lengths_.size(); }
  [[nodiscard]] std::uint32_t length(std::size_t unit) const { return lengths_[unit]; }

  // One of a searched text's trigrams: its id (kNoGram when no unit holds it), how often the
  // text holds it, and how many units do.
  struct Gram {
    std::uint32_t id;
    std::uint32_t occurrences;
    std::uint32_t holders;
  };
  // The distinct trigrams of a folded text, those held by the fewest units first.
  void gramsOf(automation::BStrView foldedText, std::vector<Gram>& grams) const;
  // Calls visit(unit) for each unit holding the trigram, rising.
  template <class Visit>
  void forEachHolder(std::uint32_t id, Visit visit) const {
    const std::vector<std::uint8_t>& gaps = postings_[id].gaps;
    std::uint32_t unit = 0;
    for (std::size_t at = 0; at < gaps.size();) {
      std::uint32_t gap = 0;
      for (unsigned shift = 0;; shift += 7) {
        const std::uint8_t byte = gaps[at++];
        gap |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if (byte < 0x80) break;
      }
      unit += gap;
      visit(unit);
    }
  }

  // The highest text score a text of `length` units can reach against one of `searched`
  // units with which it shares at most `shared` trigrams.
  [[nodiscard]] static std::int32_t scoreBound(std::size_t searched, std::size_t length,
                                               std::size_t shared);
  // The same as the least distance those texts can be apart (no score to work out).
  [[nodiscard]] static std::size_t distanceBound(std::size_t searched, std::size_t length,
                                                 std::size_t shared) {
    const std::size_t n = searched > length ? searched : length;
    const std::size_t gap = n - (searched > length ? length : searched);
    const std::size_t unshared = n + 2 > shared ? n + 2 - shared : 0;
    const std::size_t edits = (unshared + 2) / 3;
    return gap > edits ? gap : edits;
  }

  // Per class of characters, how many of a text's units fall in it (at most 255 counted).
  static constexpr std::size_t kBuckets = 64;
  using Histogram = std::array<std::uint8_t, kBuckets>;
  [[nodiscard]] static Histogram histogramOf(automation::BStrView foldedText);
  // The highest text score the unit can reach against a text of `searched` units with this
  // histogram.
  [[nodiscard]] std::int32_t histogramBound(const Histogram& searched, std::size_t searchedLength,
                                            std::size_t unit) const;
  // The same as the least distance between the texts (kept inline: a scan calls it per unit).
  [[nodiscard]] std::size_t histogramDistance(const Histogram& searched, std::size_t unit) const {
    // Counts held at 255 stand for 255 or more on both sides, which never counts a difference
    // the texts do not have.
    // The larger of the units beyond the other's on either side, class by class, is half the
    // sum of the differences and of their total (a form the compiler turns into vector sums).
    const Histogram& held = histograms_[unit];
    int apart = 0;
    int net = 0;
    for (std::size_t b = 0; b < kBuckets; ++b) {
      const int difference = int{searched[b]} - int{held[b]};
      apart += difference < 0 ? -difference : difference;
      net += difference;
    }
    return static_cast<std::size_t>(apart + (net < 0 ? -net : net)) / 2;
  }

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
  std::vector<Histogram> histograms_;   // per unit

};

}  // namespace zeltapj::peers::lexaro
