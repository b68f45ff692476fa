// Terminal: whether the program's standard streams go to a terminal (and not to a file or pipe).
#pragma once

namespace zeltapj::platform::posix {

[[nodiscard]] bool standardOutputIsTerminal();
[[nodiscard]] bool standardErrorIsTerminal();

}  // namespace zeltapj::platform::posix
