// PosixFileSystem: file lookups and the component's own folder on Linux.
#pragma once

#include "platform/FileSystem.h"

#include <optional>
#include <string>

namespace zeltapj::platform::posix {

// Hidden means what it means to a Linux user: a name starting with '.'.
class PosixFileSystem final : public FileSystem {
 public:
  // The component's folder is that of the loaded module holding this code (found with
  // dladdr), or the executable's when the code is linked into a program; a given folder
  // replaces both, for tools and tests that keep the component's files elsewhere.
  explicit PosixFileSystem(std::optional<std::string> componentFolder = std::nullopt);

  [[nodiscard]] bool isNormalFile(automation::BStrView path) const override;
  [[nodiscard]] automation::BStr componentFolder() const override;
  [[nodiscard]] char16_t separator() const override { return u'/'; }

 private:
  std::optional<std::string> folder_;
};

}  // namespace zeltapj::platform::posix
