// LexaroState: the liveness checks of the stand-in's objects.
#include "lexaro/LexaroState.h"

#include "automation/Error.h"
#include "lexaro/LexaroErrors.h"

namespace zeltapj::peers::lexaro {

// Decides whether a call on an automation object may go on. The call is counted first, so refused
// calls show in the counts too. The run is checked before the memory, because quitting also closes
// the memory and clients should then see a disconnection.
void LexaroState::raiseIfGone(std::uint64_t objectRun) const {
  if (!running || objectRun != run)
    throw automation::Error(errors::kDisconnected,
                            u"The object invoked has disconnected from its clients.");
}

void LexaroState::enterApplication(automation::BStrView member, std::uint64_t objectRun) {
  knobs.count(member);
  raiseIfGone(objectRun);
  knobs.raiseFailure(member);
}

void LexaroState::enterMemory(automation::BStrView member, std::uint64_t objectRun,
                              std::uint64_t objectMemory) {
  knobs.count(member);
  raiseIfGone(objectRun);
  // The number matters while another memory is open: an object of memory 1 is refused once memory
  // 2 has been opened.
  if (!memoryOpen || objectMemory != memory)
    throw automation::Error(errors::kMemoryClosed, u"The translation memory has been closed.",
                            u"Lexaro");
  // Last, so an injected failure never hides that the object is gone.
  knobs.raiseFailure(member);
}

}  // namespace zeltapj::peers::lexaro
