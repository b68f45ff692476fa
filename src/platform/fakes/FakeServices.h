// FakeServices: one test double of every OS service, ready to hand to the component.
#pragma once

#include "platform/InProcessClipboard.h"
#include "platform/InProcessKeyboard.h"
#include "platform/InProcessWindowStacking.h"
#include "platform/IniProfileReader.h"
#include "platform/Services.h"
#include "platform/fakes/FakeBeeper.h"
#include "platform/fakes/FakeClock.h"
#include "platform/fakes/FakeCodePages.h"
#include "platform/fakes/FakeFileReader.h"
#include "platform/fakes/FakeFileSystem.h"
#include "platform/fakes/FakeFontService.h"
#include "platform/fakes/FakeSettingsStore.h"
#include "platform/fakes/FakeTextFiles.h"

#include <cstdint>
#include <memory>

namespace zeltapj::platform::fakes {

// The members are typed so a test can set them up and look at them; services() hands the
// same objects out behind their interfaces. The in-process clipboard and keyboard are
// already doubles a test can drive. codePages may be replaced before services() is called,
// by the posix converter for a test of Asian text, for example. INI files are read by the
// portable profile reader from fileReader's files, as ANSI text in code page 1252 unless they
// carry a byte order mark; a file that should also be found by FileSystem::isNormalFile must
// be added to fileSystem as well.
struct FakeServices {
  std::shared_ptr<FakeSettingsStore> settings = std::make_shared<FakeSettingsStore>();
  std::shared_ptr<FakeFileSystem> fileSystem = std::make_shared<FakeFileSystem>();
  std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
  std::shared_ptr<InProcessKeyboard> keyboard = std::make_shared<InProcessKeyboard>();
  std::shared_ptr<InProcessClipboard> clipboard = std::make_shared<InProcessClipboard>();
  std::shared_ptr<FakeBeeper> beeper = std::make_shared<FakeBeeper>();
  std::shared_ptr<FakeTextFiles> textFiles = std::make_shared<FakeTextFiles>();
  std::shared_ptr<CodePages> codePages = std::make_shared<FakeCodePages>();
  std::shared_ptr<FakeFontService> fonts = std::make_shared<FakeFontService>();
  std::shared_ptr<InProcessWindowStacking> windows = std::make_shared<InProcessWindowStacking>();
  std::shared_ptr<FakeFileReader> fileReader = std::make_shared<FakeFileReader>();

  static constexpr std::uint32_t kAnsiCodePage = 1252;

  [[nodiscard]] Services services() const {
    return Services{settings, fileSystem, clock,     keyboard, clipboard,
                    beeper,   textFiles,  codePages, fonts,    windows,
                    std::make_shared<IniProfileReader>(fileReader, codePages, kAnsiCodePage)};
  }
};

}  // namespace zeltapj::platform::fakes
