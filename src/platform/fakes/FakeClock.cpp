// FakeClock: time that passes only through sleep, advance and the optional per-read step.
#include "platform/fakes/FakeClock.h"

namespace zeltapj::platform::fakes {

std::uint32_t FakeClock::tickCount() const {
  const std::uint32_t reading = now_;
  now_ += advancePerRead_;  // unsigned: wraps at 2^32 like the real tick count
  return reading;
}

void FakeClock::sleep(std::uint32_t ms) {
  now_ += ms;
  ++sleeps_;
  slept_ += ms;
}

}  // namespace zeltapj::platform::fakes
