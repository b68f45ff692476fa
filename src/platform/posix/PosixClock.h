// PosixClock: the monotonic clock as a 32-bit millisecond tick count.
#pragma once

#include "platform/Clock.h"

namespace zeltapj::platform::posix {

class PosixClock final : public Clock {
 public:
  [[nodiscard]] std::uint32_t tickCount() const override;
  void sleep(std::uint32_t ms) override;
};

}  // namespace zeltapj::platform::posix
