// Timer: raises Tick every Interval milliseconds of the platform clock while enabled.
#pragma once

#include "ui/Control.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace zeltapj::ui {

// Ticks are delivered by the event loops (a modal loop, a scripted wait), between other
// events and never inside one another: a Tick handler that runs a nested loop does not see
// its own timer again until it returns. The count restarts at every tick and whenever the
// interval is set or the timer is enabled; a late tick does not make up for lost ones.
// Enabled is the run switch, as VB's Timer has it.
class Timer final : public Control {
 public:
  Timer(Form& form, std::string name, std::int16_t index);

  [[nodiscard]] std::uint32_t interval() const { return interval_; }
  // 0 stops the timer, as in VB.
  void setInterval(std::uint32_t ms);

  // VB's Timer event.
  std::function<void()> Tick;

  [[nodiscard]] bool isDue(std::uint32_t now) const;
  [[nodiscard]] std::optional<std::uint32_t> msUntilDue(std::uint32_t now) const;
  void fire(std::uint32_t now);

 private:
  void enabledChanged() override;
  void restart();

  std::uint32_t interval_ = 0;
  std::uint32_t start_ = 0;
  bool ticking_ = false;
};

}  // namespace zeltapj::ui
