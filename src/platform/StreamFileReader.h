// StreamFileReader: FileReader through the standard library's file streams, on every platform.
#pragma once

#include "platform/FileReader.h"

namespace zeltapj::platform {

// The path's UTF-16 text becomes the platform's native file name (UTF-8 on Linux, wide
// characters on Windows), so names outside the ANSI code page are found on both.
class StreamFileReader final : public FileReader {
 public:
  [[nodiscard]] std::optional<std::string> readAll(automation::BStrView path) const override;
  [[nodiscard]] std::optional<FileStamp> stamp(automation::BStrView path) const override;
};

}  // namespace zeltapj::platform
