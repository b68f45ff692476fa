// PosixBeeper: the terminal bell, when there is a terminal to ring.
#pragma once

#include "platform/Beeper.h"

namespace zeltapj::platform::posix {

// Writes BEL to stderr only when stderr is a terminal, so logs and pipes get no stray bytes.
class PosixBeeper final : public Beeper {
 public:
  void beep() override;
};

}  // namespace zeltapj::platform::posix
