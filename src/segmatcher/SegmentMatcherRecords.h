// SegmentMatcherRecords: what the controls of one segment matcher share — the registrations
// and lookups they made, and a hook told of every member called (a stand-in counts there).
#pragma once

#include "automation/BStr.h"
#include "segmatcher/SegmentLookup.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zeltapj::segmatcher {

struct Lookup {
  automation::BStr segment;
  std::int32_t minimumScore = 0;
  LookupResult result;
};

struct SegmentMatcherRecords {
  // Runs as each member is entered, with its name ("MemoryObject", "ApplicationObject",
  // "FindSegment", "RegisterClient"); an error it raises is the member's.
  std::function<void(automation::BStrView member)> entering;
  std::vector<std::int32_t> registeredClients;
  std::vector<Lookup> lookups;  // the lookups that completed

  void enter(automation::BStrView member) const {
    if (entering) entering(member);
  }
};

}  // namespace zeltapj::segmatcher
