// InProcessKeyboard: key state kept in the process, the keyboard of the Linux build.
#pragma once

#include "platform/Keyboard.h"

#include <set>

namespace zeltapj::platform {

// The headless build reads no real keyboard (there is no X11 or terminal input behind it):
// the headless window toolkit feeds this state as it delivers scripted keys, and tests set
// it directly, so it serves as the fake as well.
class InProcessKeyboard final : public Keyboard {
 public:
  [[nodiscard]] bool isToggled(int virtualKey) const override { return toggled_.count(virtualKey) != 0; }
  [[nodiscard]] bool isDown(int virtualKey) const override { return down_.count(virtualKey) != 0; }
  bool downOrPressedSinceLastPoll(int virtualKey) override;

  void setToggled(int virtualKey, bool on);
  void setDown(int virtualKey, bool down);

 private:
  std::set<int> toggled_;
  std::set<int> down_;
  // Keys that went down since their last poll.
  std::set<int> pressedSincePoll_;
};

}  // namespace zeltapj::platform
