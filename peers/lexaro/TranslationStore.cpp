// TranslationStore: ranking by match score over the normalised plain text of the sources.
#include "lexaro/TranslationStore.h"

#include "lexaro/MatchScore.h"
#include "lexaro/Placeables.h"
#include "lexaro/PlainText.h"

#include <algorithm>
#include <utility>

namespace zeltapj::peers::lexaro {

void TranslationStore::addUnit(automation::BStr sourceRtf, automation::BStr translationRtf) {
  unitTexts_.push_back(normalisedText(plainTextOf(sourceRtf)));
  units_.push_back(Unit{std::move(sourceRtf), std::move(translationRtf)});
}

SearchResult TranslationStore::search(automation::BStrView segmentRtf) const {
  const automation::BStr text = normalisedText(plainTextOf(segmentRtf));
  std::vector<Match> matches;
  for (std::size_t u = 0; u < units_.size(); ++u) {
    const std::int32_t score = matchScore(text, unitTexts_[u]);
    if (score >= minimumScore_) matches.push_back(Match{u, score});
  }
  std::stable_sort(matches.begin(), matches.end(),
                   [](const Match& a, const Match& b) { return a.score > b.score; });
  return SearchResult(automation::BStr(segmentRtf), std::move(matches), glossary_.termsIn(text),
                      findPlaceables(text));
}

void TranslationStore::putTranslation(automation::BStrView segmentRtf,
                                      automation::BStr translationRtf) {
  const automation::BStr text = normalisedText(plainTextOf(segmentRtf));
  const auto same = std::find(unitTexts_.begin(), unitTexts_.end(), text);
  if (same == unitTexts_.end()) {
    addUnit(automation::BStr(segmentRtf), std::move(translationRtf));
    return;
  }
  units_[static_cast<std::size_t>(same - unitTexts_.begin())].translationRtf =
      std::move(translationRtf);
}

void TranslationStore::addTranslation(automation::BStrView segmentRtf,
                                      automation::BStr translationRtf) {
  addUnit(automation::BStr(segmentRtf), std::move(translationRtf));
}

}  // namespace zeltapj::peers::lexaro
