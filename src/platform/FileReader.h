// FileReader: the whole content of a small file, for readers of text formats such as INI files.
#pragma once

#include "automation/BStr.h"

#include <optional>
#include <string>

namespace zeltapj::platform {

class FileReader {
 public:
  virtual ~FileReader() = default;

  // The file's bytes; nullopt when path names no regular file or the file cannot be read.
  // A relative path is taken from the process's current folder.
  [[nodiscard]] virtual std::optional<std::string> readAll(automation::BStrView path) const = 0;
};

}  // namespace zeltapj::platform
