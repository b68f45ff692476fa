// FileReader: the whole content of a small file, for readers of text formats such as INI files.
#pragma once

#include "automation/BStr.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zeltapj::platform {

// What tells one version of a file from another without reading it: its size and the time it
// was last written, in the platform's finest unit. A file written within the last couple of
// seconds is recent: the file system's clock may not have moved since, so a second write of
// the same size could leave the stamp as it is, and only its bytes tell.
struct FileStamp {
  std::uint64_t size = 0;
  std::int64_t written = 0;
  bool recent = false;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

class FileReader {
 public:
  virtual ~FileReader() = default;

  // The file's bytes; nullopt when path names no regular file or the file cannot be read.
  // A relative path is taken from the process's current folder.
  [[nodiscard]] virtual std::optional<std::string> readAll(automation::BStrView path) const = 0;

  // The stamp of the file readAll would read; nullopt when path names no regular file.
  [[nodiscard]] virtual std::optional<FileStamp> stamp(automation::BStrView path) const = 0;
};

}  // namespace zeltapj::platform
