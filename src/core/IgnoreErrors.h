// ignoreErrors: one step of a sequence whose automation errors are ignored, as VB's
// "On Error Resume Next" skips a failing statement and goes on with the next.
#pragma once

#include <utility>

#include "automation/Error.h"

namespace zeltapj::core {

// Runs the step; an automation::Error it raises is dropped and reported as false. Other
// exceptions are defects and pass, except in a destruction, whose steps run through
// guardDestructionStep (DestructionStep.h) instead.
template <class Step>
bool ignoreErrors(Step&& step) {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (const automation::Error&) {
    return false;
  }
}

}  // namespace zeltapj::core
