// SegmentMatcher: the stand-in for the segment matcher control library — it makes the
// controls a window hosts and holds the knobs and records tests use to drive and read them.
#pragma once

#include "common/MemberKnobs.h"
#include "segmatcher/SegmentMatcherControl.h"
#include "segmatcher/SegmentMatcherState.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zeltapj::peers::segmatcher {

// Knob member names: "MemoryObject" (1), "ApplicationObject" (2), "FindSegment" (5),
// "RegisterClient" (6); a property's reads and writes count under its one name.
class SegmentMatcher {
 public:
  SegmentMatcher() : state_(std::make_shared<SegmentMatcherState>()) {}

  // A new control, as a window creates one when it loads. Controls share the knobs and the
  // records; each holds its own memory, application and client number.
  [[nodiscard]] std::shared_ptr<SegmentMatcherControl> createControl() const {
    return std::make_shared<SegmentMatcherControl>(state_);
  }

  [[nodiscard]] MemberKnobs& knobs() { return state_->knobs; }

  // Every client number registered, in order, over all controls.
  [[nodiscard]] const std::vector<std::int32_t>& registeredClients() const {
    return state_->registeredClients;
  }
  // Every lookup that completed, in order, with what it found.
  [[nodiscard]] const std::vector<Lookup>& lookups() const { return state_->lookups; }

 private:
  std::shared_ptr<SegmentMatcherState> state_;
};

}  // namespace zeltapj::peers::segmatcher
