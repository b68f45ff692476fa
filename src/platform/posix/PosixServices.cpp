// PosixServices: building the Services of the Linux build.
#include "platform/posix/PosixServices.h"

#include "platform/InProcessClipboard.h"
#include "platform/InProcessKeyboard.h"
#include "platform/InProcessWindowStacking.h"
#include "platform/IniProfileReader.h"
#include "platform/StreamFileReader.h"
#include "platform/posix/FontconfigFontService.h"
#include "platform/posix/IconvCodePages.h"
#include "platform/posix/PosixBeeper.h"
#include "platform/posix/PosixClock.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixSettingsStore.h"
#include "platform/posix/PosixTextFiles.h"

#include <cstdint>

namespace zeltapj::platform::posix {

namespace {
// The ANSI code page INI files without a byte order mark are read in: a Western Windows's.
constexpr std::uint32_t kAnsiCodePage = 1252;
}  // namespace

// Every call builds a fresh set with its own converter cache, so code that should share one must
// share the returned Services. The settings folder is taken from the environment during this call,
// and later changes to XDG_CONFIG_HOME or HOME do not move it.
Services makeServices() {
  // Held in a variable because it is used twice below: as the code page service itself and inside
  // the INI reader, which thus share one set of open converters.
  const auto codePages = std::make_shared<IconvCodePages>();
  // The initializers are matched by position, so their order has to follow that of Services.
  return Services{std::make_shared<PosixSettingsStore>(),
                  std::make_shared<PosixFileSystem>(),
                  std::make_shared<PosixClock>(),
                  std::make_shared<InProcessKeyboard>(),
                  std::make_shared<InProcessClipboard>(),
                  std::make_shared<PosixBeeper>(),
                  std::make_shared<PosixTextFiles>(),
                  codePages,
                  std::make_shared<FontconfigFontService>(),
                  std::make_shared<InProcessWindowStacking>(),
                  std::make_shared<IniProfileReader>(std::make_shared<StreamFileReader>(), codePages, kAnsiCodePage)};
}

}  // namespace zeltapj::platform::posix
