// InProcessKeyboard: setting the key state the headless toolkit and tests feed.
#include "platform/InProcessKeyboard.h"

namespace zeltapj::platform {

void InProcessKeyboard::setToggled(int virtualKey, bool on) {
  if (on) {
    toggled_.insert(virtualKey);
  } else {
    toggled_.erase(virtualKey);
  }
}

void InProcessKeyboard::setDown(int virtualKey, bool down) {
  if (down) {
    down_.insert(virtualKey);
    pressedSincePoll_.insert(virtualKey);
  } else {
    down_.erase(virtualKey);
  }
}

bool InProcessKeyboard::downOrPressedSinceLastPoll(int virtualKey) {
  const bool pressed = pressedSincePoll_.erase(virtualKey) != 0;
  return pressed || isDown(virtualKey);
}

}  // namespace zeltapj::platform
