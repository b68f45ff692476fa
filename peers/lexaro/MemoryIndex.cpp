// MemoryIndex: trigram postings, an open-addressing table of trigrams, and bounds by counting.
#include "lexaro/MemoryIndex.h"

#include "lexaro/MatchScore.h"
#include "lexaro/TextClasses.h"

#include <algorithm>

namespace zeltapj::peers::lexaro {
namespace {

// Indexes folded texts by trigram and by character class, so that a search can cap a unit's score
// without measuring its distance. Adding and searching both cut texts with forEachGram, which
// keeps their keys comparable. The hash table turns a key into an id, and that id is the trigram's
// position in postings_.
constexpr char16_t kEnd = 0xFFFF;  // a noncharacter: no text holds it

// Three 16-bit units fill 48 bits, so different triples never share a key and adding 1 cannot
// overflow.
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
  // The end marks complete the n + 2 windows: "ab" gives (end, end, a), (end, a, b), (a, b, end)
  // and (b, end, end).
  take(keyOf(a, b, kEnd));
  take(keyOf(b, kEnd, kEnd));
}

// Each Latin letter and digit a class of its own (folded text has no capitals), every other
// unit in one of the rest by Fibonacci hashing.
std::size_t bucketOf(char16_t unit) {
  constexpr std::size_t kOwn = 36;
  if (unit >= u'a' && unit <= u'z') return unit - u'a';
  if (unit >= u'0' && unit <= u'9') return 26 + (unit - u'0');
  // Yields classes 36 to 63. Characters sharing a class can hide a difference but never invent
  // one, so the bound still holds.
  return kOwn + ((std::uint32_t{unit} * 0x9E3779B1u) >> 16) % (MemoryIndex::kBuckets - kOwn);
}

std::size_t slotOf(std::uint64_t key, std::size_t mask) {
  // The mask works as a remainder only because the table size is a power of two.
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 20) & mask;
}

}  // namespace

std::int32_t MemoryIndex::scoreBound(std::size_t searched, std::size_t length, std::size_t shared) {
  // With 10 units on each side and 6 trigrams shared, 6 of 12 are unshared, which takes at least 2
  // edits, so the bound is 80.
  return scoreOfDistance(distanceBound(searched, length, shared), std::max(searched, length));
}

std::uint32_t MemoryIndex::findGram(std::uint64_t key) const {
  if (keys_.empty()) return kNoGram;
  const std::size_t mask = keys_.size() - 1;
  // The probe ends because the table is at most half full between calls, so an empty slot is
  // always met.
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
  // The id is the index of the entry appended below, so both must be taken in this order.
  const auto id = static_cast<std::uint32_t>(postings_.size());
  keys_[slot] = key;
  ids_[slot] = id;
  postings_.emplace_back();
  // The 513th trigram turns 1024 slots into 2048. Ids stay as they are, so postings_ needs no
  // change.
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
  histograms_.push_back(histogramOf(foldedText));
  forEachGram(foldedText, [&](std::uint64_t key) {
    // Adding a trigram can move postings_, so the reference is taken only after the id is known
    // and is not kept for the next one.
    Postings& holders = postings_[gramIdAdding(key)];
    // Postings grow unit by unit, so a trigram met again in this unit already ends with it.
    if (holders.count > 0 && holders.last == unit) return;
    // The first holder is stored as its own number, later ones as differences: units 3 and 300
    // give gaps 3 and 297, written as the bytes 03, A9 and 02.
    std::uint32_t gap = holders.count == 0 ? unit : unit - holders.last;
    for (; gap >= 0x80; gap >>= 7) holders.gaps.push_back(static_cast<std::uint8_t>(gap | 0x80));
    holders.gaps.push_back(static_cast<std::uint8_t>(gap));
    holders.last = unit;
    ++holders.count;
  });
}

MemoryIndex::Histogram MemoryIndex::histogramOf(automation::BStrView foldedText) {
  Histogram counts{};
  for (const char16_t unit : foldedText) {
    std::uint8_t& count = counts[bucketOf(unit)];
    // Wrapping round to 0 would show differences the texts do not have.
    if (count < 255) ++count;
  }
  return counts;
}

std::int32_t MemoryIndex::histogramBound(const Histogram& searched, std::size_t searchedLength,
                                         std::size_t unit) const {
  return scoreOfDistance(histogramDistance(searched, unit),
                         std::max<std::size_t>(searchedLength, lengths_[unit]));
}

void MemoryIndex::gramsOf(automation::BStrView foldedText, std::vector<Gram>& grams) const {
  std::vector<std::uint64_t> keys;
  forEachGram(foldedText, [&](std::uint64_t key) { keys.push_back(key); });
  // Sorting brings repeats together, so the length of a run is the number of occurrences.
  std::sort(keys.begin(), keys.end());
  grams.clear();
  for (std::size_t k = 0; k < keys.size();) {
    std::size_t next = k;
    while (next < keys.size() && keys[next] == keys[k]) ++next;
    const std::uint32_t id = findGram(keys[k]);
    // A trigram no unit holds is kept with 0 holders and so sorts to the front; its id must not be
    // passed to forEachHolder.
    grams.push_back(Gram{id, static_cast<std::uint32_t>(next - k), id == kNoGram ? 0 : postings_[id].count});
    k = next;
  }
  std::stable_sort(grams.begin(), grams.end(),
                   [](const Gram& a, const Gram& b) { return a.holders < b.holders; });
}

}  // namespace zeltapj::peers::lexaro
