// The Windows build's services.
#include "platform/win32/Win32Services.h"

#include "platform/InProcessClipboard.h"
#include "platform/win32/Win32CodePages.h"
#include "platform/win32/Win32Devices.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32SettingsStore.h"
#include "platform/win32/Win32TextFiles.h"

namespace zeltapj::platform::win32 {

// Constructs a new set of service objects on each call and hands them over through shared
// pointers, so nothing here keeps them alive. The arguments are positional: they must stay in the
// order Services expects, settings first and fonts last.
Services makeServices() {
  return Services{std::make_shared<Win32SettingsStore>(), std::make_shared<Win32FileSystem>(),
                  std::make_shared<Win32Clock>(),         std::make_shared<Win32Keyboard>(),
                  std::make_shared<InProcessClipboard>(), std::make_shared<Win32Beeper>(),
                  std::make_shared<Win32TextFiles>(),     std::make_shared<Win32CodePages>(),
                  nullptr /* fonts: the GDI font service is still to come */};
}

}  // namespace zeltapj::platform::win32
