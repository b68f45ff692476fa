// MemoryIndex: trigram postings, an open-addressing table of trigrams, and bounds by counting.
#include "lexaro/MemoryIndex.h"

#include "lexaro/MatchScore.h"
#include "lexaro/TextClasses.h"

#include <algorithm>

namespace zeltapj::peers::lexaro {
namespace {

constexpr char16_t kEnd = 0xFFFF;  // a noncharacter: no text holds it

std::uint64_t keyOf(char16_t a, char16_t b, char16_t c) {
  // Never 0, which marks an empty slot.
  return ((std::uint64_t{a} << 32) | (std::uint64_t{b} << 16) | c) + 1;
}

// Calls take(key) for each trigram of a folded text, repeats included.
template <class Take>
void forEachGram(automation::BStrView folded, Take take) {
  if (folded.empty()) return;
  char16_t a = kEnd;
  char16_t b = kEnd;
  for (const char16_t unit : folded) {
    const char16_t c = withoutDiacritics(unit);
    take(keyOf(a, b, c));
    a = b;
    b = c;
  }
  take(keyOf(a, b, kEnd));
  take(keyOf(b, kEnd, kEnd));
}

std::size_t slotOf(std::uint64_t key, std::size_t mask) {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 20) & mask;
}

constexpr std::uint32_t kNoGram = 0xFFFFFFFF;

}  // namespace

std::int32_t MemoryIndex::scoreBound(std::size_t searched, std::size_t length, std::size_t shared) {
  const std::size_t n = std::max(searched, length);
  const std::size_t gap = n - std::min(searched, length);
  const std::size_t unshared = n + 2 > shared ? n + 2 - shared : 0;
  return scoreOfDistance(std::max(gap, (unshared + 2) / 3), n);
}

std::uint32_t MemoryIndex::findGram(std::uint64_t key) const {
  if (keys_.empty()) return kNoGram;
  const std::size_t mask = keys_.size() - 1;
  for (std::size_t slot = slotOf(key, mask);; slot = (slot + 1) & mask) {
    if (keys_[slot] == key) return ids_[slot];
    if (keys_[slot] == 0) return kNoGram;
  }
}

std::uint32_t MemoryIndex::gramIdAdding(std::uint64_t key) {
  if (keys_.empty()) {
    keys_.assign(1024, 0);
    ids_.assign(1024, kNoGram);
  }
  const std::size_t mask = keys_.size() - 1;
  std::size_t slot = slotOf(key, mask);
  for (; keys_[slot] != 0; slot = (slot + 1) & mask)
    if (keys_[slot] == key) return ids_[slot];
  const auto id = static_cast<std::uint32_t>(postings_.size());
  keys_[slot] = key;
  ids_[slot] = id;
  postings_.emplace_back();
  if (postings_.size() * 2 > keys_.size()) {
    // Half full: twice the room, every trigram placed again.
    std::vector<std::uint64_t> oldKeys(keys_.size() * 2, 0);
    std::vector<std::uint32_t> oldIds(keys_.size() * 2, kNoGram);
    oldKeys.swap(keys_);
    oldIds.swap(ids_);
    const std::size_t wider = keys_.size() - 1;
    for (std::size_t k = 0; k < oldKeys.size(); ++k) {
      if (oldKeys[k] == 0) continue;
      std::size_t s = slotOf(oldKeys[k], wider);
      while (keys_[s] != 0) s = (s + 1) & wider;
      keys_[s] = oldKeys[k];
      ids_[s] = oldIds[k];
    }
  }
  return id;
}

void MemoryIndex::add(automation::BStrView foldedText) {
  const auto unit = static_cast<std::uint32_t>(lengths_.size());
  lengths_.push_back(static_cast<std::uint32_t>(foldedText.size()));
  shared_.push_back(0);
  forEachGram(foldedText, [&](std::uint64_t key) {
    Postings& holders = postings_[gramIdAdding(key)];
    // Postings grow unit by unit, so a trigram met again in this unit already ends with it.
    if (holders.count > 0 && holders.last == unit) return;
    std::uint32_t gap = holders.count == 0 ? unit : unit - holders.last;
    for (; gap >= 0x80; gap >>= 7) holders.gaps.push_back(static_cast<std::uint8_t>(gap | 0x80));
    holders.gaps.push_back(static_cast<std::uint8_t>(gap));
    holders.last = unit;
    ++holders.count;
  });
}

const std::vector<MemoryIndex::Candidate>& MemoryIndex::candidates(automation::BStrView foldedText,
                                                                    std::int32_t floor) const {
  const std::size_t units = lengths_.size();
  const std::size_t searched = foldedText.size();
  // The searched text's trigrams with how often each occurs: a unit holding one is counted
  // as sharing all its occurrences, which may count too many but never too few.
  searchedGrams_.clear();
  forEachGram(foldedText, [&](std::uint64_t key) { searchedGrams_.push_back(key); });
  std::sort(searchedGrams_.begin(), searchedGrams_.end());
  const std::size_t common = std::max(units / kCommonShare, kCommonMinimum);
  std::uint32_t everyone = 0;  // occurrences of common trigrams, taken as shared by all
  for (std::size_t g = 0; g < searchedGrams_.size();) {
    std::size_t next = g;
    while (next < searchedGrams_.size() && searchedGrams_[next] == searchedGrams_[g]) ++next;
    const auto occurrences = static_cast<std::uint32_t>(next - g);
    const std::uint32_t id = findGram(searchedGrams_[g]);
    g = next;
    if (id == kNoGram) continue;
    const Postings& holders = postings_[id];
    if (holders.count > common) {
      everyone += occurrences;
      continue;
    }
    std::uint32_t unit = 0;
    for (std::size_t at = 0; at < holders.gaps.size();) {
      std::uint32_t gap = 0;
      for (unsigned shift = 0;; shift += 7) {
        const std::uint8_t byte = holders.gaps[at++];
        gap |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if (byte < 0x80) break;
      }
      unit += gap;
      if (shared_[unit] == 0) touched_.push_back(unit);
      shared_[unit] += occurrences;
    }
  }

  // Bounds, then the candidates placed by falling bound with a count per bound.
  boundCounts_.assign(102, 0);
  candidates_.clear();
  std::vector<Candidate>& unsorted = unsorted_;
  unsorted.clear();
  for (std::size_t unit = 0; unit < units; ++unit) {
    const std::int32_t bound = scoreBound(searched, lengths_[unit], shared_[unit] + everyone);
    if (bound < floor) continue;
    unsorted.push_back(Candidate{static_cast<std::uint32_t>(unit), bound});
    ++boundCounts_[static_cast<std::size_t>(100 - bound) + 1];
  }
  for (const std::uint32_t unit : touched_) shared_[unit] = 0;
  touched_.clear();
  for (std::size_t b = 1; b < boundCounts_.size(); ++b) boundCounts_[b] += boundCounts_[b - 1];
  candidates_.resize(unsorted.size());
  for (const Candidate& c : unsorted) candidates_[boundCounts_[static_cast<std::size_t>(100 - c.bound)]++] = c;
  return candidates_;
}

}  // namespace zeltapj::peers::lexaro
