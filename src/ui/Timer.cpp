// Timer: its due time on the platform clock and the guard against a tick inside a tick.
#include "ui/Timer.h"

#include "ui/Desktop.h"
#include "ui/Form.h"

namespace zeltapj::ui {

Timer::Timer(Form& form, std::string name, std::int16_t index) : Control(form, std::move(name), index) {
  restart();
  form.desktop().registerTimer(*this);
}

void Timer::setInterval(std::uint32_t ms) {
  interval_ = ms;
  restart();
}

void Timer::enabledChanged() { restart(); }

void Timer::restart() { start_ = form().desktop().clock().tickCount(); }

bool Timer::isDue(std::uint32_t now) const {
  return enabled() && interval_ > 0 && !ticking_ && now - start_ >= interval_;
}

std::optional<std::uint32_t> Timer::msUntilDue(std::uint32_t now) const {
  if (!enabled() || interval_ == 0 || ticking_) return std::nullopt;
  const std::uint32_t elapsed = now - start_;  // unsigned: right across the tick count's wrap
  return elapsed >= interval_ ? 0 : interval_ - elapsed;
}

void Timer::fire(std::uint32_t now) {
  start_ = now;
  ticking_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{ticking_};
  if (Tick) Tick();
}

}  // namespace zeltapj::ui
