// Win32Devices: the tick count, the key state and the system beep.
#pragma once

#include "platform/Beeper.h"
#include "platform/Clock.h"
#include "platform/Keyboard.h"

namespace zeltapj::platform::win32 {

class Win32Clock final : public Clock {
 public:
  [[nodiscard]] std::uint32_t tickCount() const override;
  void sleep(std::uint32_t ms) override;
};

class Win32Keyboard final : public Keyboard {
 public:
  [[nodiscard]] bool isToggled(int virtualKey) const override;
  [[nodiscard]] bool isDown(int virtualKey) const override;
};

class Win32Beeper final : public Beeper {
 public:
  void beep() override;
};

}  // namespace zeltapj::platform::win32
