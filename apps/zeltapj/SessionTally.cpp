// SessionTally: counting segments by their text as the memory reads it.
#include "SessionTally.h"

#include "addin/zeltaj/PresentationStatistics.h"
#include "lexaro/PlainText.h"

namespace zeltapj::apps {

// Turns what Lexaro reports into counts and printable lines. The listener passes each search and
// each store on to the tally, which reduces the segment's RTF to its text, drops empty and
// repeated texts and updates the summary. Searches and stores keep separate sets of seen texts, so
// a segment can count once in each.
std::string formatSummary(const SessionSummary& s) {
  return "segments " + std::to_string(s.segments) + ": exact " + std::to_string(s.exact) + ", fuzzy " +
         std::to_string(s.fuzzy) + ", new " + std::to_string(s.fresh) + "\n" + "words " + std::to_string(s.words) +
         "\n" + "stored " + std::to_string(s.stored) + "\n";
}

std::string formatSegment(std::size_t number, const SegmentSeen& segment) {
  // A score of 100 prints "exact", 85 prints "fuzzy 85%" and 0 prints "new".
  std::string kind = segment.bestScore >= SessionTally::kExactScore ? std::string("exact")
                     : segment.bestScore > 0 ? "fuzzy " + std::to_string(segment.bestScore) + "%"
                                             : std::string("new");
  return std::to_string(number) + ". [" + kind + "] " + automation::toUtf8(segment.text);
}

void SessionTally::searched(automation::BStrView segmentRtf, const peers::lexaro::SearchResult& result) {
  automation::BStr text = peers::lexaro::readSegment(segmentRtf).text;
  if (text.empty() || !searchedTexts_.insert(text).second) return;
  ++summary_.segments;
  summary_.words += peers::addin::zeltaj::countText(text).words;
  // The first match stands for the best one, so the count relies on the order of the result.
  const std::int32_t best = result.matches().empty() ? 0 : result.matches().front().score;
  if (result.matches().empty()) {
    ++summary_.fresh;
  } else if (best >= kExactScore) {
    ++summary_.exact;
  } else {
    ++summary_.fuzzy;
  }
  // The summary already includes this segment, so its count can serve as the segment's number.
  // SegmentSeen only views the local text and must not be kept after the call.
  if (onSegment_) onSegment_(summary_, SegmentSeen{text, best});
}

void SessionTally::stored(automation::BStrView segmentRtf) {
  automation::BStr text = peers::lexaro::readSegment(segmentRtf).text;
  if (!text.empty() && storedTexts_.insert(std::move(text)).second) ++summary_.stored;
}

peers::lexaro::LexaroListener SessionTally::listener() {
  return {[this](automation::BStrView segmentRtf, const peers::lexaro::SearchResult& result) {
            searched(segmentRtf, result);
          },
          [this](automation::BStrView segmentRtf) { stored(segmentRtf); }};
}

}  // namespace zeltapj::apps
