// Beeper: the system beep.
#pragma once

namespace zeltapj::platform {

class Beeper {
 public:
  virtual ~Beeper() = default;

  virtual void beep() = 0;
};

}  // namespace zeltapj::platform
