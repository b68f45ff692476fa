// FakeFileReader: looking a path up among the files a test has set.
#include "platform/fakes/FakeFileReader.h"

namespace zeltapj::platform::fakes {

std::optional<std::string> FakeFileReader::readAll(automation::BStrView path) const {
  const auto found = files_.find(path);
  if (found == files_.end()) return std::nullopt;
  return found->second;
}

}  // namespace zeltapj::platform::fakes
