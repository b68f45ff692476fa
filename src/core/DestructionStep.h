// guardDestructionStep: one step of a destruction, which no exception may leave.
#pragma once

#include <utility>

#include "automation/BStr.h"
#include "core/Log.h"

namespace zeltapj::core {

// Called from the guard's handler: describes the exception being handled and writes it to the
// log. Never raises; a log that cannot be written leaves the failure unnoted.
void noteFailedDestructionStep(Log& log, automation::BStrView step) noexcept;

// A destruction runs inside its caller's release, and in the host's process an exception that
// leaves it ends PowerPoint with the translator's unsaved work. So each step of a destruction
// runs through this guard: whatever it throws — an automation error, another exception, even
// one of no known type — is caught here, noted in the log when the log file is open, and the
// next step runs. This is the one place that catches everything; everywhere else an exception
// that is not an automation error is a defect and passes (see ignoreErrors).
template <class Step>
void guardDestructionStep(Log& log, automation::BStrView step, Step&& run) noexcept {
  try {
    std::forward<Step>(run)();
  } catch (...) {
    noteFailedDestructionStep(log, step);
  }
}

}  // namespace zeltapj::core
