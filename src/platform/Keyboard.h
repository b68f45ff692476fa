// Keyboard: the key state queries (toggle state and asynchronous key state) by virtual key.
#pragma once

namespace zeltapj::platform {

// Windows virtual key codes the component asks about.
namespace vk {
inline constexpr int Escape = 27;
inline constexpr int NumLock = 144;
}  // namespace vk

class Keyboard {
 public:
  virtual ~Keyboard() = default;

  // Whether a toggle key (NumLock) is on.
  [[nodiscard]] virtual bool isToggled(int virtualKey) const = 0;
  // Whether the key is held down at this moment, whatever window has the input.
  [[nodiscard]] virtual bool isDown(int virtualKey) const = 0;
  // The asynchronous key state as a poll reads it: true when the key is down now or went
  // down since the previous poll of that key, so that a press between two polls is not lost.
  virtual bool downOrPressedSinceLastPoll(int virtualKey) = 0;
};

}  // namespace zeltapj::platform
