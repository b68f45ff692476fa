// TranslationStore: candidates from the text map and the trigram index, bounded scoring,
// penalties.
#include "lexaro/TranslationStore.h"

#include "lexaro/InlineCodes.h"
#include "lexaro/MatchScore.h"
#include "lexaro/Placeables.h"
#include "lexaro/PlainText.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>

namespace zeltapj::peers::lexaro {
namespace {

using automation::BStr;
using automation::BStrView;

constexpr std::int32_t kFormattingPenalty = 1;
constexpr std::int32_t kLayoutPenalty = 1;

// A unit's codes: those of its file's elements when it was read with another tool's, else
// those of its text.
std::vector<InlineCode> unitCodes(const SegmentText& text, const std::string& markup) {
  return markup.empty() ? codesOfSegment(text) : codesOfMarkup(markup);
}

bool sameFormatting(const SegmentText& a, const SegmentText& b) {
  if (a.looks.empty() || b.looks.empty()) return true;  // plain text carries no formatting
  // Looks are compared character by character, and the four-iterator form makes lists of different
  // length unequal.
  return std::equal(a.looks.begin(), a.looks.end(), b.looks.begin(), b.looks.end(), looksAlike);
}

bool sameKinds(const std::vector<InlineCode>& a, const std::vector<InlineCode>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const InlineCode& x, const InlineCode& y) { return x.kind == y.kind; });
}

// Whether a translation offered for a unit is the one it holds: the same text, spaced alike,
// in the same looks, or in one look when the unit's is plain text (which carries none), or
// with codes of the same kinds in the same order when the unit was read with codes (`markup`).
// Storing it again changes nothing, so that a unit read from a file stays as the file had it.
bool sameTranslation(BStrView stored, const std::string& markup, BStrView offered) {
  if (stored == offered) return true;
  const SegmentText held = readSegment(stored);
  const SegmentText given = readSegment(offered);
  if (held.text != given.text || held.layout != given.layout) return false;
  if (!markup.empty()) return sameKinds(codesOfMarkup(markup), codesOfSegment(given));
  if (held.looks.empty())
    return std::adjacent_find(given.looks.begin(), given.looks.end(), [](const Look& a, const Look& b) {
             return !looksAlike(a, b);
           }) == given.looks.end();
  return std::equal(held.looks.begin(), held.looks.end(), given.looks.begin(), given.looks.end(), looksAlike);
}

// Now in UTC as a memory file dates its units.
std::string systemDate() {
  using namespace std::chrono;
  const auto now = floor<seconds>(system_clock::now());
  // Flooring to days leaves a rest between 0 and 86399 seconds, which hh_mm_ss splits: 9:07:02 is
  // written as T090702Z.
  const auto day = floor<days>(now);
  const year_month_day date{day};
  const hh_mm_ss time{now - day};
  // A four-digit year gives 16 characters and the closing null, so 20 is enough.
  char text[20];
  std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

}  // namespace

void TranslationStore::clearUnits() {
  units_.clear();
  sourceTexts_.clear();
  foldedSources_.clear();
  foldedTranslations_.clear();
  groupFirst_.clear();
  groupLast_.clear();
  groups_ = 0;
  sameText_.clear();
  index_ = MemoryIndex();
}

void TranslationStore::reserve(std::size_t units, std::size_t characters) {
  units_.reserve(units);
  sourceTexts_.reserve(units, characters);
  foldedSources_.reserve(units, characters);
  foldedTranslations_.reserve(units, characters);
  sameText_.reserve(units);
}

void TranslationStore::addCreatedUnit(BStrView segmentRtf, BStr translationRtf) {
  UnitRecord record;
  record.creationDate = clock_ ? clock_() : systemDate();
  record.creationId = user_;
  addUnit(BStr(segmentRtf), std::move(translationRtf), std::move(record));
}

namespace {

std::size_t slotOfText(BStrView text, std::size_t mask) {
  return std::hash<BStrView>{}(text) & mask;
}

}  // namespace

std::uint32_t TranslationStore::firstOfText(BStrView folded) const {
  if (groupFirst_.empty()) return kNoUnit;
  const std::size_t mask = groupFirst_.size() - 1;
  for (std::size_t slot = slotOfText(folded, mask);; slot = (slot + 1) & mask) {
    const std::uint32_t first = groupFirst_[slot];
    if (first == kNoUnit || foldedSources_[first] == folded) return first;
  }
}

void TranslationStore::addToTextGroups(std::uint32_t unit) {
  sameText_.push_back(kNoUnit);
  if ((groups_ + 1) * 2 > groupFirst_.size()) {
    // Half full: twice the room, each text placed again.
    std::vector<std::uint32_t> first(std::max<std::size_t>(groupFirst_.size() * 2, 64), kNoUnit);
    std::vector<std::uint32_t> last(first.size(), kNoUnit);
    const std::size_t mask = first.size() - 1;
    for (std::size_t k = 0; k < groupFirst_.size(); ++k) {
      if (groupFirst_[k] == kNoUnit) continue;
      std::size_t slot = slotOfText(foldedSources_[groupFirst_[k]], mask);
      while (first[slot] != kNoUnit) slot = (slot + 1) & mask;
      first[slot] = groupFirst_[k];
      last[slot] = groupLast_[k];
    }
    groupFirst_.swap(first);
    groupLast_.swap(last);
  }
  const BStrView folded = foldedSources_[unit];
  const std::size_t mask = groupFirst_.size() - 1;
  std::size_t slot = slotOfText(folded, mask);
  while (groupFirst_[slot] != kNoUnit && foldedSources_[groupFirst_[slot]] != folded)
    slot = (slot + 1) & mask;
  if (groupFirst_[slot] == kNoUnit) {
    groupFirst_[slot] = unit;
    ++groups_;
  } else {
    sameText_[groupLast_[slot]] = unit;
  }
  groupLast_[slot] = unit;
}

void TranslationStore::addUnit(Unit unit, BStr sourceText, BStr foldedSource, BStr foldedTranslation) {
  const auto number = static_cast<std::uint32_t>(units_.size());
  index_.add(foldedSource);
  sourceTexts_.add(sourceText);
  foldedSources_.add(foldedSource);
  foldedTranslations_.add(foldedTranslation);
  units_.push_back(std::move(unit));
  addToTextGroups(number);
}

void TranslationStore::addKeptUnit(Unit unit) {
  // Empty texts hold no trigram and are in no group of texts: the unit keeps its number and
  // nothing finds it.
  index_.add(BStr());
  sourceTexts_.add(BStr());
  foldedSources_.add(BStr());
  foldedTranslations_.add(BStr());
  sameText_.push_back(kNoUnit);
  units_.push_back(std::move(unit));
}

void TranslationStore::addUnit(BStr sourceRtf, BStr translationRtf, UnitRecord record) {
  const SegmentText source = readSegment(sourceRtf);
  const BStr foldedTranslation = readSegment(translationRtf).folded;
  addUnit(Unit{std::move(sourceRtf), std::move(translationRtf), std::move(record)}, source.text,
          source.folded, foldedTranslation);
}

SearchResult TranslationStore::search(BStrView segmentRtf) const {
  const SegmentText segment = readSegment(segmentRtf);
  const BStrView folded = segment.folded;

  const std::vector<InlineCode> segmentCodes = codesOfSegment(segment);
  // A unit's penalties for case, layout and formatting, which can only lower its text score;
  // the search computes them only for units that would take a place.
  const TextSearch::Judge judge = [&](std::uint32_t unit, std::size_t d, std::int32_t textScore,
                                      std::vector<std::size_t>& rows) {
    const BStrView stored = sourceTexts_[unit];
    std::int32_t penalty = 0;
    if (stored != segment.text) {
      const std::size_t withCase = boundedDistance(segment.text, stored, d + kMaximumCasePenalty, rows);
      penalty += casePenalty(withCase - d);
    }
    if (textScore == 100) {
      const SegmentText storedSegment = readSegment(units_[unit].sourceRtf);
      if (storedSegment.layout != segment.layout) penalty += kLayoutPenalty;
      // Codes that differ cost a point each; where they agree, a formatting that differs
      // still costs one.
      const std::int32_t codes =
          codePenalty(segmentCodes, unitCodes(storedSegment, units_[unit].record.sourceMarkup));
      if (codes > 0) penalty += codes;
      else if (!segment.looks.empty() && !sameFormatting(segment, storedSegment))
        penalty += kFormattingPenalty;
    }
    return std::max(0, textScore - penalty);
  };
  // The units of the same text (ignoring case) first, from the map of texts; then every other
  // unit that can take a place, through the trigram index.
  BestMatches best(kMaximumHits, minimumScore_);
  std::vector<std::uint32_t> sameText;
  for (std::uint32_t unit = firstOfText(folded); unit != kNoUnit; unit = sameText_[unit]) {
    sameText.push_back(unit);
    if (best.admits(unit, 100)) best.offer(Match{unit, judge(unit, 0, 100, rows_)});
  }
  search_.run(folded, index_, foldedSources_, sameText, best, judge);
  std::vector<Match> matches = best.matches();

  std::vector<BStr> placeables;
  for (const Placeable& placeable : findPlaceables(segment.text))
    placeables.push_back(placeableRtf(
        placeable.text, segment.looks.empty() ? nullptr : &segment.looks[placeable.at]));
  return SearchResult(BStr(segmentRtf), std::move(matches), glossary_.termsIn(segment.text),
                      std::move(placeables));
}

void TranslationStore::putTranslation(BStrView segmentRtf, BStr translationRtf) {
  const SegmentText segment = readSegment(segmentRtf);
  for (std::uint32_t unit = firstOfText(segment.folded); unit != kNoUnit; unit = sameText_[unit]) {
    if (sourceTexts_[unit] != segment.text) continue;
    Unit& stored = units_[unit];
    if (sameTranslation(stored.translationRtf, stored.record.translationMarkup, translationRtf)) return;
    foldedTranslations_.replace(unit, readSegment(translationRtf).folded);
    stored.translationRtf = std::move(translationRtf);
    stored.record.translationMarkup.clear();
    stored.record.changed = true;
    stored.record.changeDate = clock_ ? clock_() : systemDate();
    stored.record.changeId = user_;
    return;
  }
  addCreatedUnit(segmentRtf, std::move(translationRtf));
}

void TranslationStore::addTranslation(BStrView segmentRtf, BStr translationRtf) {
  addCreatedUnit(segmentRtf, std::move(translationRtf));
}

std::vector<ConcordanceHit> TranslationStore::concordance(BStrView text) const {
  const BStr wanted = readSegment(text).folded;
  std::vector<ConcordanceHit> hits;
  if (wanted.empty()) return hits;
  auto holds = [&](BStrView stored) { return stored.find(wanted) != BStrView::npos; };
  for (std::size_t unit = 0; unit < units_.size(); ++unit) {
    const bool inSource = holds(foldedSources_[unit]);
    const bool inTranslation = holds(foldedTranslations_[unit]);
    if (inSource || inTranslation) hits.push_back(ConcordanceHit{unit, inSource, inTranslation});
  }
  return hits;
}

}  // namespace zeltapj::peers::lexaro
