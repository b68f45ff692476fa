// MemoryIndex: posting lists per word and weighted accumulation over them.
#include "lexaro/MemoryIndex.h"

#include "lexaro/TextClasses.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace zeltapj::peers::lexaro {

namespace {

// Calls take(word) for each word of a folded text in order, repeats included.
template <class Take>
void forEachWord(automation::BStrView text, Take take) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (isSpacedWordCharacter(text[i])) {
      std::size_t end = i + 1;
      while (end < text.size() && isSpacedWordCharacter(text[end])) ++end;
      take(text.substr(i, end - i));
      i = end;
    } else if (isSpacelessScript(text[i])) {
      // A surrogate pair is one character.
      const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() &&
                        text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
      take(text.substr(i, pair ? 2 : 1));
      i += pair ? 2 : 1;
    } else {
      ++i;
    }
  }
}

}  // namespace

std::vector<automation::BStr> MemoryIndex::wordsOf(automation::BStrView text) {
  // A set of the words seen keeps this linear in the text: a unit of a whole document holds
  // hundreds of thousands of words.
  std::vector<automation::BStr> words;
  std::unordered_set<automation::BStrView> seen;
  forEachWord(text, [&](automation::BStrView word) {
    if (seen.insert(word).second) words.emplace_back(word);
  });
  return words;
}

void MemoryIndex::add(automation::BStrView foldedText) {
  const auto unit = static_cast<std::uint32_t>(unitCount_++);
  forEachWord(foldedText, [&](automation::BStrView word) {
    const auto [it, added] =
        vocabulary_.try_emplace(automation::BStr(word), static_cast<std::uint32_t>(postings_.size()));
    if (added) postings_.emplace_back();
    // Postings grow unit by unit, so a word met again in this unit already ends with it.
    std::vector<std::uint32_t>& holders = postings_[it->second];
    if (holders.empty() || holders.back() != unit) holders.push_back(unit);
  });
  weights_.push_back(0.0F);
}

std::vector<std::uint32_t> MemoryIndex::candidates(automation::BStrView foldedText,
                                                   std::size_t limit) const {
  const double units = static_cast<double>(unitCount_);
  std::vector<const std::vector<std::uint32_t>*> shared;
  for (const automation::BStr& word : wordsOf(foldedText)) {
    const auto it = vocabulary_.find(word);
    if (it != vocabulary_.end()) shared.push_back(&postings_[it->second]);
  }
  // Words that most units hold weigh little and would touch most units; they count only when
  // the text has no rarer word.
  const std::size_t common = std::max<std::size_t>(unitCount_ / kCommonShare, kCommonMinimum);
  const bool anyRare = std::any_of(shared.begin(), shared.end(),
                                   [&](const auto* holders) { return holders->size() <= common; });
  for (const std::vector<std::uint32_t>* list : shared) {
    const std::vector<std::uint32_t>& holders = *list;
    if (anyRare && holders.size() > common) continue;
    const auto weight =
        static_cast<float>(std::log((units + 1.0) / static_cast<double>(holders.size())));
    for (const std::uint32_t unit : holders) {
      if (weights_[unit] == 0.0F) touched_.push_back(unit);
      weights_[unit] += weight;
    }
  }
  auto better = [&](std::uint32_t a, std::uint32_t b) {
    return weights_[a] != weights_[b] ? weights_[a] > weights_[b] : a < b;
  };
  if (touched_.size() > limit)
    std::nth_element(touched_.begin(), touched_.begin() + static_cast<std::ptrdiff_t>(limit),
                     touched_.end(), better);
  std::vector<std::uint32_t> chosen(touched_.begin(),
                                    touched_.begin() + static_cast<std::ptrdiff_t>(
                                                           std::min(limit, touched_.size())));
  std::sort(chosen.begin(), chosen.end(), better);
  for (const std::uint32_t unit : touched_) weights_[unit] = 0.0F;
  touched_.clear();
  return chosen;
}

}  // namespace zeltapj::peers::lexaro
