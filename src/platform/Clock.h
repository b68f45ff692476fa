// Clock: the millisecond tick count and sleeping, the only source of time the component uses.
#pragma once

#include <cstdint>

namespace zeltapj::platform {

class Clock {
 public:
  virtual ~Clock() = default;

  // Milliseconds since an arbitrary start, 32 bits wide; it wraps to 0 after about 49.7 days,
  // as GetTickCount does, so callers compare with unsigned differences.
  [[nodiscard]] virtual std::uint32_t tickCount() const = 0;

  // Blocks the thread for at least ms milliseconds; processes nothing meanwhile.
  virtual void sleep(std::uint32_t ms) = 0;
};

}  // namespace zeltapj::platform
