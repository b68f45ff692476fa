// Glossary: whole-word lookup of source terms.
#include "lexaro/Glossary.h"

#include "lexaro/TextClasses.h"

#include <algorithm>
#include <utility>

namespace zeltapj::peers::lexaro {
namespace {

using automation::BStrView;

// Two characters side by side are inside one word only when both belong to words of a script
// written with spaces; a term of a spaceless script needs no boundary around it.
bool joined(char16_t left, char16_t right) {
  return isSpacedWordCharacter(left) && isSpacedWordCharacter(right);
}

bool matchesAt(BStrView text, std::size_t at, BStrView term) {
  for (std::size_t k = 0; k < term.size(); ++k)
    if (foldedCase(text[at + k]) != foldedCase(term[k])) return false;
  // So "cat" is not found in "category" nor "caf" in "café", while "e-mail" still is found
  // after a blank and a Japanese term inside Japanese text.
  const bool startOk = at == 0 || !joined(text[at - 1], term.front());
  const std::size_t end = at + term.size();
  const bool endOk = end == text.size() || !joined(term.back(), text[end]);
  return startOk && endOk;
}

std::size_t firstOccurrence(BStrView text, BStrView term) {
  if (term.empty() || term.size() > text.size()) return BStrView::npos;
  for (std::size_t at = 0; at + term.size() <= text.size(); ++at)
    if (matchesAt(text, at, term)) return at;
  return BStrView::npos;
}

}  // namespace

void Glossary::add(automation::BStr sourceTerm, automation::BStr targetTerm) {
  entries_.push_back(Entry{std::move(sourceTerm), std::move(targetTerm)});
}

std::vector<automation::BStr> Glossary::termsIn(automation::BStrView plainText) const {
  std::vector<std::pair<std::size_t, std::size_t>> hits;  // (position, entry index)
  for (std::size_t e = 0; e < entries_.size(); ++e) {
    const std::size_t at = firstOccurrence(plainText, entries_[e].source);
    if (at != BStrView::npos) hits.emplace_back(at, e);
  }
  std::sort(hits.begin(), hits.end());
  std::vector<automation::BStr> terms;
  terms.reserve(hits.size());
  for (const auto& [at, e] : hits) terms.push_back(entries_[e].target);
  return terms;
}

}  // namespace zeltapj::peers::lexaro
