// Win32Devices: the tick count, the key state, the system beep and the stacking order.
#pragma once

#include "platform/Beeper.h"
#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "platform/WindowStacking.h"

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
  bool downOrPressedSinceLastPoll(int virtualKey) override;
};

class Win32Beeper final : public Beeper {
 public:
  void beep() override;
};

class Win32WindowStacking final : public WindowStacking {
 public:
  void placeTopmost(std::int32_t hWnd) override;
};

}  // namespace zeltapj::platform::win32
