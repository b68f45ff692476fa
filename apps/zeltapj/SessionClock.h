// SessionClock: the session's time — the machine's clock with every wait passed at once.
#pragma once

#include "platform/Clock.h"

#include <cstdint>
#include <memory>

namespace zeltapj::apps {

// In the main job every program the component waits for lives in the same process and has
// settled before the wait begins, so a wait need not take real time: sleep moves this clock on
// by the time asked for and returns at once. Otherwise the clock runs with the machine's, so
// the window's timers still fire as time passes, and waits still count towards them.
class SessionClock final : public platform::Clock {
 public:
  explicit SessionClock(std::shared_ptr<platform::Clock> machine) : machine_(std::move(machine)) {}

  [[nodiscard]] std::uint32_t tickCount() const override { return machine_->tickCount() + skipped_; }
  void sleep(std::uint32_t ms) override { skipped_ += ms; }  // unsigned: wraps as the tick count does

 private:
  std::shared_ptr<platform::Clock> machine_;
  std::uint32_t skipped_ = 0;
};

}  // namespace zeltapj::apps
