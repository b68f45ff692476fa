// Terminal: isatty on the standard descriptors.
#include "platform/posix/Terminal.h"

#include <unistd.h>

namespace zeltapj::platform::posix {

bool standardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }
bool standardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

}  // namespace zeltapj::platform::posix
