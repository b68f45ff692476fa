// TranslationStore: the content of a translation memory — units of source and translation and
// a glossary — and the search that ranks the units against a segment.
#pragma once

#include "automation/BStr.h"
#include "lexaro/Glossary.h"
#include "lexaro/SearchResult.h"

#include <cstdint>
#include <vector>

namespace zeltapj::peers::lexaro {

struct Unit {
  automation::BStr sourceRtf;
  automation::BStr translationRtf;
};

class TranslationStore {
 public:
  // Matches scoring below this are not hits.
  static constexpr std::int32_t kDefaultMinimumScore = 50;

  void addUnit(automation::BStr sourceRtf, automation::BStr translationRtf);
  [[nodiscard]] const std::vector<Unit>& units() const { return units_; }
  [[nodiscard]] Glossary& glossary() { return glossary_; }

  void setMinimumScore(std::int32_t score) { minimumScore_ = score; }
  [[nodiscard]] std::int32_t minimumScore() const { return minimumScore_; }

  // Every unit scoring at least the minimum against the segment's text, best first; units of
  // equal score keep the order they were stored in. Terms and placeables come from the
  // segment's plain text.
  [[nodiscard]] SearchResult search(automation::BStrView segmentRtf) const;

  // The translation of a segment: replaces the translation of the first unit whose source
  // text is the segment's, or stores a new unit when there is none.
  void putTranslation(automation::BStrView segmentRtf, automation::BStr translationRtf);
  // An additional translation: always a new unit, earlier ones are kept.
  void addTranslation(automation::BStrView segmentRtf, automation::BStr translationRtf);

 private:
  std::vector<Unit> units_;
  std::vector<automation::BStr> unitTexts_;  // normalised plain text of each unit's source
  Glossary glossary_;
  std::int32_t minimumScore_ = kDefaultMinimumScore;
};

}  // namespace zeltapj::peers::lexaro
