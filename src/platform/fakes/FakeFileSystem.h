// FakeFileSystem: a settable component folder and a set of files that exist.
#pragma once

#include "platform/FileSystem.h"

#include <set>

namespace zeltapj::platform::fakes {

// Paths are compared as given. The separator is '/' unless a test makes it '\' to see the
// component's paths as the Windows build would build them.
class FakeFileSystem final : public FileSystem {
 public:
  explicit FakeFileSystem(automation::BStr componentFolder = u"/opt/zeltapj", char16_t separator = u'/');

  [[nodiscard]] bool isNormalFile(automation::BStrView path) const override;
  [[nodiscard]] automation::BStr componentFolder() const override { return folder_; }
  [[nodiscard]] char16_t separator() const override { return separator_; }

  void setComponentFolder(automation::BStr folder) { folder_ = std::move(folder); }
  void setSeparator(char16_t separator) { separator_ = separator; }
  void addFile(automation::BStrView path) { files_.emplace(path); }
  void removeFile(automation::BStrView path) { files_.erase(automation::BStr(path)); }

 private:
  automation::BStr folder_;
  char16_t separator_;
  std::set<automation::BStr> files_;
};

}  // namespace zeltapj::platform::fakes
