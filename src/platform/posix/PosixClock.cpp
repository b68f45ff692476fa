// PosixClock: CLOCK_MONOTONIC cut to 32 bits, and nanosleep that survives signals.
#include "platform/posix/PosixClock.h"

#include <time.h>
#include <cerrno>

namespace zeltapj::platform::posix {

std::uint32_t PosixClock::tickCount() const {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  const auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<std::uint32_t>(ms);  // keeps the low 32 bits: wraps as GetTickCount does
}

void PosixClock::sleep(std::uint32_t ms) {
  timespec remaining{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
  while (::nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
  }
}

}  // namespace zeltapj::platform::posix
