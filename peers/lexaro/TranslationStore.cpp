// TranslationStore: candidates from the text map and the trigram index, bounded scoring,
// penalties.
#include "lexaro/TranslationStore.h"

#include "lexaro/Chunks.h"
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

// A thread measures at least this many candidates: fewer are not worth starting one for.
constexpr std::size_t kCandidatesPerThread = 2048;

constexpr std::int32_t kFormattingPenalty = 1;
constexpr std::int32_t kLayoutPenalty = 1;
constexpr std::int32_t kMaximumPenalty = kMaximumCasePenalty + kFormattingPenalty + kLayoutPenalty;

bool sameFormatting(const SegmentText& a, const SegmentText& b) {
  if (a.looks.empty() || b.looks.empty()) return true;  // plain text carries no formatting
  return std::equal(a.looks.begin(), a.looks.end(), b.looks.begin(), b.looks.end(), looksAlike);
}

// Whether a translation offered for a unit is the one it holds: the same text, spaced alike,
// in the same looks, or in one look when the unit's is plain text (which carries none). Storing
// it again changes nothing, so that a unit read from a file stays as the file had it.
bool sameTranslation(BStrView stored, BStrView offered) {
  if (stored == offered) return true;
  const SegmentText held = readSegment(stored);
  const SegmentText given = readSegment(offered);
  if (held.text != given.text || held.layout != given.layout) return false;
  if (held.looks.empty())
    return std::adjacent_find(given.looks.begin(), given.looks.end(), [](const Look& a, const Look& b) {
             return !looksAlike(a, b);
           }) == given.looks.end();
  return std::equal(held.looks.begin(), held.looks.end(), given.looks.begin(), given.looks.end(), looksAlike);
}

bool better(const Match& a, const Match& b) {
  return a.score != b.score ? a.score > b.score : a.unit < b.unit;
}

// A unit's text score with its folded distance.
struct Found {
  Match match;
  std::size_t distance;
};

// The text scores found at the floor or above. The floor is the lowest score worth computing,
// raised once enough are found that a unit below it could not take a place even before the
// penalties.
class TextScores {
 public:
  explicit TextScores(std::int32_t floor) : floor_(floor) {}
  [[nodiscard]] std::int32_t floor() const { return floor_; }
  void keep(std::uint32_t unit, std::size_t distance, std::int32_t textScore) {
    found.push_back(Found{Match{unit, textScore}, distance});
    best_.insert(std::upper_bound(best_.begin(), best_.end(), textScore, std::greater<>()), textScore);
    if (best_.size() > TranslationStore::kMaximumHits) best_.pop_back();
    if (best_.size() == TranslationStore::kMaximumHits)
      floor_ = std::max(floor_, best_.back() - kMaximumPenalty);
  }
  std::vector<Found> found;

 private:
  std::vector<std::int32_t> best_;  // the kMaximumHits best, falling
  std::int32_t floor_;
};

// Now in UTC as a memory file dates its units.
std::string systemDate() {
  using namespace std::chrono;
  const auto now = floor<seconds>(system_clock::now());
  const auto day = floor<days>(now);
  const year_month_day date{day};
  const hh_mm_ss time{now - day};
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

  // Text scores first (case folded), of the units of the same text and then of the index's
  // candidates, shared out to threads in a large memory.
  const std::int32_t minimumFloor = std::max<std::int32_t>(minimumScore_, 1);
  TextScores scores(minimumFloor);
  for (std::uint32_t unit = firstOfText(folded); unit != kNoUnit; unit = sameText_[unit])
    scores.keep(unit, 0, 100);
  pattern_.setPattern(folded);
  const std::vector<MemoryIndex::Candidate>& candidates = index_.candidates(folded, minimumFloor);
  // Measures every step-th candidate of [first, end), highest bound first; false once the
  // bound falls below the floor, when no candidate left can be a match.
  auto measure = [&](PatternDistance& pattern, TextScores& part, std::size_t first,
                     std::size_t end, std::size_t step) {
    for (std::size_t c = first; c < end; c += step) {
      const auto [unit, bound] = candidates[c];
      if (bound < part.floor()) return false;
      const BStrView stored = foldedSources_[unit];
      if (stored == folded) continue;  // found above
      const std::size_t n = std::max(stored.size(), folded.size());
      const std::size_t limit = distanceLimitFor(part.floor(), n);
      const std::size_t d = pattern.distance(stored, limit);
      if (d <= limit) part.keep(unit, d, scoreOfDistance(d, n));
    }
    return true;
  };
  // The highest bounds on this thread first, so that the hits they make raise the floor that
  // every thread then starts from; the rest shared out to threads in a large memory, each
  // taking every chunk-th candidate so that each meets the highest bounds first too.
  const std::size_t head = std::min(candidates.size(), kCandidatesPerThread);
  const bool more = measure(pattern_, scores, 0, head, 1);
  const std::size_t rest = candidates.size() - head;
  // As many threads as the machine gives a memory without end, each with enough candidates.
  const std::size_t chunks =
      std::clamp<std::size_t>(rest / kCandidatesPerThread, 1, chunkCount(~std::size_t{0}));
  std::vector<TextScores> parts(chunks, scores);
  if (more && rest > 0) {
    std::vector<PatternDistance> patterns(chunks - 1, pattern_);
    forEachChunk(rest, chunks, [&](std::size_t chunk, std::size_t, std::size_t) {
      measure(chunk == 0 ? pattern_ : patterns[chunk - 1], parts[chunk], head + chunk,
              candidates.size(), chunks);
    });
  }
  std::vector<Found> found = std::move(parts[0].found);
  for (std::size_t chunk = 1; chunk < chunks; ++chunk) {
    // Each run was seeded with what this thread found first.
    const std::vector<Found>& others = parts[chunk].found;
    found.insert(found.end(), others.begin() + static_cast<std::ptrdiff_t>(scores.found.size()),
                 others.end());
  }

  // Then the penalties for case, layout and formatting, which can only lower a score. Taken
  // best text score first, a unit whose text score is below the last of kMaximumHits matches
  // already made (or equal to it and stored later) cannot take a place, nor can any after it:
  // its penalties are not worth computing.
  std::sort(found.begin(), found.end(),
            [](const Found& a, const Found& b) { return better(a.match, b.match); });
  std::vector<Match> matches;  // the best so far, best first, at most kMaximumHits
  for (auto [match, d] : found) {
    if (matches.size() == kMaximumHits && !better(match, matches.back())) break;
    const BStrView stored = sourceTexts_[match.unit];
    std::int32_t penalty = 0;
    if (stored != segment.text) {
      const std::size_t withCase =
          boundedDistance(segment.text, stored, d + kMaximumCasePenalty, rows_);
      penalty += casePenalty(withCase - d);
    }
    if (match.score == 100) {
      const SegmentText storedSegment = readSegment(units_[match.unit].sourceRtf);
      if (storedSegment.layout != segment.layout) penalty += kLayoutPenalty;
      if (!segment.looks.empty() && !sameFormatting(segment, storedSegment))
        penalty += kFormattingPenalty;
    }
    match.score = std::max(0, match.score - penalty);
    if (match.score < minimumScore_) continue;
    matches.insert(std::upper_bound(matches.begin(), matches.end(), match, better), match);
    if (matches.size() > kMaximumHits) matches.pop_back();
  }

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
    if (sameTranslation(stored.translationRtf, translationRtf)) return;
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
