// SegmentMatcher: the segment matcher as the stand-ins' world has it — it makes the
// component's own controls and adds the knobs and records tests use to drive and read them.
#pragma once

#include "common/MemberKnobs.h"
#include "segmatcher/SegmentMatcherControl.h"
#include "segmatcher/SegmentMatcherErrors.h"
#include "segmatcher/SegmentMatcherRecords.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zeltapj::peers::segmatcher {

using zeltapj::segmatcher::Lookup;
using zeltapj::segmatcher::SegmentMatcherControl;
namespace errors = zeltapj::segmatcher::errors;

// Knob member names: "MemoryObject" (1), "ApplicationObject" (2), "FindSegment" (5),
// "RegisterClient" (6); a property's reads and writes count under its one name.
class SegmentMatcher {
 public:
  SegmentMatcher()
      : knobs_(std::make_shared<MemberKnobs>(u"SegmentMatcher")),
        records_(std::make_shared<zeltapj::segmatcher::SegmentMatcherRecords>()) {
    records_->entering = [knobs = knobs_](automation::BStrView member) { knobs->enter(member); };
  }

  // A new control, as a window creates one when it loads. Controls share the knobs and the
  // records; each holds its own memory, application and client number.
  [[nodiscard]] std::shared_ptr<SegmentMatcherControl> createControl() const {
    return std::make_shared<SegmentMatcherControl>(records_);
  }

  [[nodiscard]] MemberKnobs& knobs() { return *knobs_; }

  // Every client number registered, in order, over all controls.
  [[nodiscard]] const std::vector<std::int32_t>& registeredClients() const { return records_->registeredClients; }
  // Every lookup that completed, in order, with what it found.
  [[nodiscard]] const std::vector<Lookup>& lookups() const { return records_->lookups; }

 private:
  std::shared_ptr<MemberKnobs> knobs_;
  std::shared_ptr<zeltapj::segmatcher::SegmentMatcherRecords> records_;
};

}  // namespace zeltapj::peers::segmatcher
