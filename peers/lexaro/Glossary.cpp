// Glossary: whole-word lookup of source terms.
#include "lexaro/Glossary.h"

#include <algorithm>
#include <utility>

namespace zeltapj::peers::lexaro {
namespace {

using automation::BStrView;

char16_t folded(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

bool isWordCharacter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'_';
}

bool matchesAt(BStrView text, std::size_t at, BStrView term) {
  for (std::size_t k = 0; k < term.size(); ++k)
    if (folded(text[at + k]) != folded(term[k])) return false;
  // A boundary is needed only where the term itself begins or ends with a word character,
  // so that "cat" is not found in "category" while "e-mail" still is found after a blank.
  const bool startOk = at == 0 || !isWordCharacter(term.front()) || !isWordCharacter(text[at - 1]);
  const std::size_t end = at + term.size();
  const bool endOk = end == text.size() || !isWordCharacter(term.back()) ||
                     !isWordCharacter(text[end]);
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
