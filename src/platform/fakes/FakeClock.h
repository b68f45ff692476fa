// FakeClock: a tick count that moves only when told, so waits take no real time.
#pragma once

#include "platform/Clock.h"

#include <cstdint>

namespace zeltapj::platform::fakes {

class FakeClock final : public Clock {
 public:
  explicit FakeClock(std::uint32_t startTick = 0) : now_(startTick) {}

  // A loop that polls the tick count without sleeping would spin for ever on a clock that
  // stands still; setAdvancePerRead makes each reading move time on by that much.
  [[nodiscard]] std::uint32_t tickCount() const override;
  void sleep(std::uint32_t ms) override;

  void advance(std::uint32_t ms) { now_ += ms; }
  void setAdvancePerRead(std::uint32_t ms) { advancePerRead_ = ms; }
  [[nodiscard]] std::uint32_t sleepCount() const { return sleeps_; }
  [[nodiscard]] std::uint64_t sleptMs() const { return slept_; }

 private:
  mutable std::uint32_t now_;
  std::uint32_t advancePerRead_ = 0;
  std::uint32_t sleeps_ = 0;
  std::uint64_t slept_ = 0;
};

}  // namespace zeltapj::platform::fakes
