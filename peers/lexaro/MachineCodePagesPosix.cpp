// The Linux build's code pages for Lexaro: iconv.
#include "lexaro/MachineCodePages.h"

#include "platform/posix/IconvCodePages.h"

namespace zeltapj::peers::lexaro {

const platform::CodePages& machineCodePages() {
  static const platform::posix::IconvCodePages codePages;
  return codePages;
}

}  // namespace zeltapj::peers::lexaro
