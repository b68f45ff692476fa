// Services: every OS service the component uses, handed around as one object.
#pragma once

#include "platform/Beeper.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/CodePages.h"
#include "platform/FileSystem.h"
#include "platform/FontService.h"
#include "platform/Keyboard.h"
#include "platform/ProfileReader.h"
#include "platform/SettingsStore.h"
#include "platform/TextFiles.h"
#include "platform/WindowStacking.h"

#include <memory>

namespace zeltapj::platform {

// Shared ownership, so that a component context, a stand-in and a test can all hold the same
// services for as long as each needs them. posix::makeServices() gives the real ones,
// fakes::FakeServices the test doubles.
struct Services {
  std::shared_ptr<SettingsStore> settings;
  std::shared_ptr<FileSystem> fileSystem;
  std::shared_ptr<Clock> clock;
  std::shared_ptr<Keyboard> keyboard;
  std::shared_ptr<Clipboard> clipboard;
  std::shared_ptr<Beeper> beeper;
  std::shared_ptr<TextFiles> textFiles;
  std::shared_ptr<CodePages> codePages;
  std::shared_ptr<FontService> fonts;
  std::shared_ptr<WindowStacking> windows;
  // INI files (job files) read key by key.
  std::shared_ptr<ProfileReader> profiles;
};

}  // namespace zeltapj::platform
