// StreamFileReader: a regular file read whole through std::ifstream.
#include "platform/StreamFileReader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zeltapj::platform {

std::optional<std::string> StreamFileReader::readAll(automation::BStrView path) const {
  if (path.empty()) return std::nullopt;
  std::filesystem::path file;
  try {
    file = std::filesystem::path(std::u16string(path));
  } catch (const std::exception&) {
    return std::nullopt;  // a name the platform cannot spell (an unpaired surrogate) names no file
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace zeltapj::platform
