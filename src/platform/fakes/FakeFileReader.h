// FakeFileReader: files held in memory by path, for tests of readers of file formats.
#pragma once

#include "platform/FileReader.h"

#include <map>
#include <string>

namespace zeltapj::platform::fakes {

// Paths are compared as given; a path never added names no file. Each setFile writes the file
// anew at a later time, as far as its stamp tells; touch does so without changing its bytes.
// Files are long written unless setRecent says otherwise.
class FakeFileReader final : public FileReader {
 public:
  [[nodiscard]] std::optional<std::string> readAll(automation::BStrView path) const override;
  [[nodiscard]] std::optional<FileStamp> stamp(automation::BStrView path) const override;

  void setFile(automation::BStrView path, std::string bytes);
  void touch(automation::BStrView path);
  // Stamps every file as recent (or not) from now on.
  void setRecent(bool recent) { recent_ = recent; }
  void removeFile(automation::BStrView path) { files_.erase(automation::BStr(path)); }

  // How many times readAll found a file, so a test sees what a cache saved.
  [[nodiscard]] int reads() const { return reads_; }

 private:
  struct File {
    std::string bytes;
    std::int64_t written = 0;
  };
  std::map<automation::BStr, File, std::less<>> files_;
  std::int64_t clock_ = 0;
  bool recent_ = false;
  mutable int reads_ = 0;
};

}  // namespace zeltapj::platform::fakes
