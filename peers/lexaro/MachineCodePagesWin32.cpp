// The Windows build's code pages for Lexaro: the system's converters.
#include "lexaro/MachineCodePages.h"

#include "platform/win32/Win32CodePages.h"

namespace zeltapj::peers::lexaro {

const platform::CodePages& machineCodePages() {
  static const platform::win32::Win32CodePages codePages;
  return codePages;
}

}  // namespace zeltapj::peers::lexaro
