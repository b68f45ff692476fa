// Pause: the component's blocking wait, measured on the platform's millisecond tick count.
#pragma once

#include "platform/Clock.h"

namespace zeltapj::core {

// Returns once the tick count has advanced by at least seconds × 1000 ms. The thread does
// nothing else meanwhile (no window messages); it sleeps towards the deadline rather than
// spinning, which blocks the thread just the same. Zero, negative or NaN waits return at once.
void Pause(platform::Clock& clock, float seconds);

}  // namespace zeltapj::core
