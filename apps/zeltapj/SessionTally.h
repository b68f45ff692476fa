// SessionTally: what a translation session did, counted from what Lexaro saw — each segment
// searched with the best match the memory had for it, and each translation stored.
#pragma once

#include "automation/BStr.h"
#include "lexaro/LexaroState.h"
#include "lexaro/SearchResult.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>

namespace zeltapj::apps {

struct SessionSummary {
  std::size_t segments = 0;  // distinct segments searched
  std::size_t exact = 0;     // of those, the memory held the same text with the same formatting
  std::size_t fuzzy = 0;     // a match below that, at least the memory's minimum score
  std::size_t fresh = 0;     // no match at all
  std::size_t words = 0;     // in the segments' source text, counted as the statistics report counts them
  std::size_t stored = 0;    // distinct segments whose translation was stored

  bool operator==(const SessionSummary&) const = default;
};

// The summary's lines as printed at the end of a session.
[[nodiscard]] std::string formatSummary(const SessionSummary& summary);

// A segment as it was first searched: its text and the best match's score, 0 for none.
struct SegmentSeen {
  automation::BStrView text;
  std::int32_t bestScore = 0;
};

// The line a session prints for a segment: its number, how the memory knew it, its text.
[[nodiscard]] std::string formatSegment(std::size_t number, const SegmentSeen& segment);

class SessionTally {
 public:
  // The score of a match that counts as exact.
  static constexpr std::int32_t kExactScore = 100;

  // Segments are told apart by their text: a segment searched again (after reconnecting, or
  // when the translator comes back to it) counts once, with its first search's best match,
  // which is the memory's before anything was stored for it.
  void searched(automation::BStrView segmentRtf, const peers::lexaro::SearchResult& result);
  void stored(automation::BStrView segmentRtf);

  // A listener for Lexaro that feeds this tally; the tally must outlive its use.
  [[nodiscard]] peers::lexaro::LexaroListener listener();

  // Called after every new segment, with the summary so far.
  using OnSegment = std::function<void(const SessionSummary&, const SegmentSeen&)>;
  void setOnSegment(OnSegment onSegment) { onSegment_ = std::move(onSegment); }

  [[nodiscard]] const SessionSummary& summary() const { return summary_; }

 private:
  SessionSummary summary_;
  std::unordered_set<automation::BStr> searchedTexts_;
  std::unordered_set<automation::BStr> storedTexts_;
  OnSegment onSegment_;
};

}  // namespace zeltapj::apps
