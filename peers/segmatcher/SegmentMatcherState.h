// SegmentMatcherState: what the controls of one segment matcher stand-in share — the test
// knobs and the records of registrations and lookups.
#pragma once

#include "automation/BStr.h"
#include "common/MemberKnobs.h"
#include "segmatcher/SegmentLookup.h"

#include <cstdint>
#include <vector>

namespace zeltapj::peers::segmatcher {

struct Lookup {
  automation::BStr segment;
  std::int32_t minimumScore = 0;
  LookupResult result;
};

struct SegmentMatcherState {
  MemberKnobs knobs{u"SegmentMatcher"};
  std::vector<std::int32_t> registeredClients;
  std::vector<Lookup> lookups;  // the lookups that completed
};

}  // namespace zeltapj::peers::segmatcher
