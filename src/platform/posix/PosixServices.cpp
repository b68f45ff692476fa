// PosixServices: building the Services of the Linux build.
#include "platform/posix/PosixServices.h"

#include "platform/InProcessClipboard.h"
#include "platform/InProcessKeyboard.h"
#include "platform/InProcessWindowStacking.h"
#include "platform/posix/FontconfigFontService.h"
#include "platform/posix/IconvCodePages.h"
#include "platform/posix/PosixBeeper.h"
#include "platform/posix/PosixClock.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixSettingsStore.h"
#include "platform/posix/PosixTextFiles.h"

namespace zeltapj::platform::posix {

Services makeServices() {
  return Services{std::make_shared<PosixSettingsStore>(), std::make_shared<PosixFileSystem>(),
                  std::make_shared<PosixClock>(),         std::make_shared<InProcessKeyboard>(),
                  std::make_shared<InProcessClipboard>(), std::make_shared<PosixBeeper>(),
                  std::make_shared<PosixTextFiles>(),     std::make_shared<IconvCodePages>(),
                  std::make_shared<FontconfigFontService>(),
                  std::make_shared<InProcessWindowStacking>()};
}

}  // namespace zeltapj::platform::posix
