// FileSystem: joining the component's Windows-style relative paths onto a native folder.
#include "platform/FileSystem.h"

namespace zeltapj::platform {

automation::BStr FileSystem::joinPath(automation::BStrView folder, automation::BStrView relative) const {
  const char16_t sep = separator();
  automation::BStr path(folder);
  if (path.empty() || (path.back() != sep && path.back() != u'\\')) path += sep;
  for (char16_t c : relative) path += (c == u'\\' || c == u'/') ? sep : c;
  return path;
}

}  // namespace zeltapj::platform
