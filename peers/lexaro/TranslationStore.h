// TranslationStore: the content of a translation memory — units of source and translation and
// a glossary — with the search that ranks the units against a segment and the concordance.
#pragma once

#include "automation/BStr.h"
#include "lexaro/Glossary.h"
#include "lexaro/MemoryIndex.h"
#include "lexaro/PatternDistance.h"
#include "lexaro/SearchResult.h"
#include "lexaro/TextArena.h"
#include "lexaro/TextSearch.h"
#include "lexaro/UnitRecord.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zeltapj::peers::lexaro {

struct Unit {
  automation::BStr sourceRtf;
  automation::BStr translationRtf;
  UnitRecord record;
};

// A unit holding the text a concordance looked for, in its source, its translation or both.
struct ConcordanceHit {
  std::size_t unit;
  bool inSource;
  bool inTranslation;

  friend bool operator==(const ConcordanceHit&, const ConcordanceHit&) = default;
};

class TranslationStore {
 public:
  // Matches scoring below this are not hits.
  static constexpr std::int32_t kDefaultMinimumScore = 50;
  // A search offers at most this many matches.
  static constexpr std::size_t kMaximumHits = 20;

  void addUnit(automation::BStr sourceRtf, automation::BStr translationRtf,
               UnitRecord record = {});
  // The same for a unit whose texts are known, as a memory file gives them: the source's text
  // and the source's and translation's folded texts (SegmentText's text and folded of each).
  void addUnit(Unit unit, automation::BStr sourceText, automation::BStr foldedSource,
               automation::BStr foldedTranslation);
  // A unit kept only to be saved (one of another language pair): never searched, found by a
  // concordance or given a translation.
  void addKeptUnit(Unit unit);
  [[nodiscard]] const std::vector<Unit>& units() const { return units_; }
  // Empties the memory of units; the glossary, the header and the settings stay.
  void clearUnits();
  // Room for this many units and characters of their texts, so that filling a memory from a
  // file grows nothing.
  void reserve(std::size_t units, std::size_t characters = 0);
  [[nodiscard]] Glossary& glossary() { return glossary_; }
  [[nodiscard]] MemoryHeader& header() { return header_; }
  [[nodiscard]] const MemoryHeader& header() const { return header_; }

  // Who stores translations from now on, and the clock that dates them (a date as
  // YYYYMMDDThhmmssZ; the system's UTC time unless set).
  void setUser(std::string user) { user_ = std::move(user); }
  void setClock(std::function<std::string()> clock) { clock_ = std::move(clock); }

  void setMinimumScore(std::int32_t score) { minimumScore_ = score; }
  [[nodiscard]] std::int32_t minimumScore() const { return minimumScore_; }

  // The best units scoring at least the minimum against the segment's text (matchScore; when
  // the texts are alike but for case, a point less for each inline code that differs
  // (codePenalty) or, where the codes agree, one point less when both are RTF and their
  // formatting differs, and one point less when their layout differs: a blank run inside the text that is
  // not the same, as a line break, paragraph mark, tab or doubled space where the other has a
  // space), best first, at most kMaximumHits; units of equal score keep the order they were
  // stored in.
  // Every unit is found that scores so: those of the same text (ignoring case) from a map of
  // texts, the others through the trigram index (TextSearch), which measures every unit but
  // those a bound shows cannot take a place among the matches already made. Scoring is bounded
  // too: a unit whose distance so far keeps it out is given up, and the penalties are worked
  // out only for units that would take a place.
  // Terms and placeables come from the segment's plain text, placeables in its formatting.
  [[nodiscard]] SearchResult search(automation::BStrView segmentRtf) const;

  // The translation of a segment: replaces the translation of the first unit whose source
  // text is the segment's (dating the change), or stores a new unit when there is none. A
  // translation that unit already holds (the same text in the same looks, or in one look for a
  // plain unit) changes nothing.
  void putTranslation(automation::BStrView segmentRtf, automation::BStr translationRtf);
  // An additional translation: always a new unit, earlier ones are kept. New units are dated
  // as created by the user.
  void addTranslation(automation::BStrView segmentRtf, automation::BStr translationRtf);

  // The units whose source or translation text holds the text (blanks folded, letter case
  // ignored), in the order they were stored. Blank text finds nothing.
  [[nodiscard]] std::vector<ConcordanceHit> concordance(automation::BStrView text) const;

 private:
  static constexpr std::uint32_t kNoUnit = 0xFFFFFFFF;
  // The first unit whose folded source is the text, or kNoUnit; sameText_ leads to the others.
  [[nodiscard]] std::uint32_t firstOfText(automation::BStrView folded) const;
  void addToTextGroups(std::uint32_t unit);

  void addCreatedUnit(automation::BStrView segmentRtf, automation::BStr translationRtf);

  std::vector<Unit> units_;
  // Per unit: the normalised plain text of the source, the same folded, and the folded
  // plain text of the translation.
  TextArena sourceTexts_;
  TextArena foldedSources_;
  TextArena foldedTranslations_;
  // Units of one folded source, in the order stored: an open-addressing table of each text's
  // first and last unit (kNoUnit in an empty slot), and per unit the next one of its text.
  std::vector<std::uint32_t> groupFirst_;
  std::vector<std::uint32_t> groupLast_;
  std::size_t groups_ = 0;
  std::vector<std::uint32_t> sameText_;
  MemoryIndex index_;
  Glossary glossary_;
  MemoryHeader header_;
  std::string user_;
  std::function<std::string()> clock_;
  std::int32_t minimumScore_ = kDefaultMinimumScore;
  // Working space of the search.
  mutable TextSearch search_;
  mutable std::vector<std::size_t> rows_;
};

}  // namespace zeltapj::peers::lexaro
