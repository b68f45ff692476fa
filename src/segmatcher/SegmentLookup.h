// SegmentLookup: looking one segment up in a translation memory reached by late binding.
#pragma once

#include "automation/BStr.h"
#include "automation/Variant.h"

#include <cstdint>

namespace zeltapj::segmatcher {

struct LookupResult {
  bool found = false;              // a match scoring at least the minimum asked for
  automation::BStr translationRtf; // the best match's translation; empty when there is none
  std::int32_t hits = 0;           // the memory's number of matches
  std::int32_t score = 0;          // the best match's score in percent, 0 when none
  std::int32_t terms = 0;          // the terms the memory recognised in the segment
};

// Runs the memory's Search for `segment` (RTF or plain text) and reads what it found from its
// HitCount and its TranslationUnit (MatchScore, TranslationRTF, TermCount). A best match
// counts as found when it scores at least `minimumScore` (any match when that is 0 or less).
// The memory's current search becomes this one, as for any client of the memory. Errors of
// the memory reach the caller unchanged.
[[nodiscard]] LookupResult lookUp(const automation::ObjectPtr& memory,
                                  automation::BStrView segment, std::int32_t minimumScore);

}  // namespace zeltapj::segmatcher
