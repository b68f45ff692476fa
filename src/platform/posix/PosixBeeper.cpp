// PosixBeeper: BEL on a terminal stderr.
#include "platform/posix/PosixBeeper.h"

#include <unistd.h>

namespace zeltapj::platform::posix {

void PosixBeeper::beep() {
  if (::isatty(STDERR_FILENO) == 1) (void)!::write(STDERR_FILENO, "\a", 1);
}

}  // namespace zeltapj::platform::posix
