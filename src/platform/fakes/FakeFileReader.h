// FakeFileReader: files held in memory by path, for tests of readers of file formats.
#pragma once

#include "platform/FileReader.h"

#include <map>
#include <string>

namespace zeltapj::platform::fakes {

// Paths are compared as given; a path never added names no file.
class FakeFileReader final : public FileReader {
 public:
  [[nodiscard]] std::optional<std::string> readAll(automation::BStrView path) const override;

  void setFile(automation::BStrView path, std::string bytes) { files_[automation::BStr(path)] = std::move(bytes); }
  void removeFile(automation::BStrView path) { files_.erase(automation::BStr(path)); }

 private:
  std::map<automation::BStr, std::string, std::less<>> files_;
};

}  // namespace zeltapj::platform::fakes
