// FakeFileSystem: the files a test says exist.
#include "platform/fakes/FakeFileSystem.h"

#include <utility>

namespace zeltapj::platform::fakes {

FakeFileSystem::FakeFileSystem(automation::BStr componentFolder, char16_t separator)
    : folder_(std::move(componentFolder)), separator_(separator) {}

bool FakeFileSystem::isNormalFile(automation::BStrView path) const {
  return files_.count(automation::BStr(path)) != 0;
}

}  // namespace zeltapj::platform::fakes
