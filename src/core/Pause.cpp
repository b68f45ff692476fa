// The blocking wait on the tick count.
#include "core/Pause.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zeltapj::core {

void Pause(platform::Clock& clock, float seconds) {
  // Single precision, as the Single argument times 1000 is: widening first would turn 0.1 s
  // into 100.0000015 ms and so one tick more.
  const float ms = seconds * 1000.0f;
  if (!(ms > 0)) return;
  // The tick count is 32 bits wide: longer waits than its period cannot be measured on it.
  const double capped = std::min(std::ceil(static_cast<double>(ms)), 4294967295.0);
  const auto wanted = static_cast<std::uint32_t>(capped);
  const std::uint32_t t0 = clock.tickCount();
  for (;;) {
    const std::uint32_t elapsed = clock.tickCount() - t0;  // unsigned: survives the wrap
    if (elapsed >= wanted) return;
    clock.sleep(wanted - elapsed);
  }
}

}  // namespace zeltapj::core
