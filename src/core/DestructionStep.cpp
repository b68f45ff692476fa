// Noting a failed destruction step in the log.
#include "core/DestructionStep.h"

#include <exception>
#include <string>

#include "automation/Error.h"

namespace zeltapj::core {

namespace {

// The exception being handled, in words.
automation::BStr describeHandledException() {
  try {
    throw;
  } catch (const automation::Error& error) {
    return u"automation error " + automation::fromUtf8(std::to_string(error.number())) + u": " +
           error.description();
  } catch (const std::exception& error) {
    return automation::fromUtf8(error.what());
  } catch (...) {
    return u"an exception of unknown type";
  }
}

}  // namespace

void noteFailedDestructionStep(Log& log, automation::BStrView step) noexcept {
  try {
    log.writeIgnoredFailure(step, describeHandledException());
  } catch (...) {
    // The log is diagnostic: a full disk must not turn an ignored failure into a fatal one.
  }
}

}  // namespace zeltapj::core
