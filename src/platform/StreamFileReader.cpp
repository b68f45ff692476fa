// StreamFileReader: a regular file read whole through std::ifstream.
#include "platform/StreamFileReader.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zeltapj::platform {

namespace {

std::optional<std::filesystem::path> nativePath(automation::BStrView path) {
  if (path.empty()) return std::nullopt;
  try {
    return std::filesystem::path(std::u16string(path));
  } catch (const std::exception&) {
    return std::nullopt;  // a name the platform cannot spell (an unpaired surrogate) names no file
  }
}

}  // namespace

std::optional<std::string> StreamFileReader::readAll(automation::BStrView path) const {
  const std::optional<std::filesystem::path> native = nativePath(path);
  if (!native) return std::nullopt;
  const std::filesystem::path& file = *native;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace zeltapj::platform

namespace zeltapj::platform {

std::optional<FileStamp> StreamFileReader::stamp(automation::BStrView path) const {
  const std::optional<std::filesystem::path> file = nativePath(path);
  if (!file) return std::nullopt;
  std::error_code error;
  if (!std::filesystem::is_regular_file(*file, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(*file, error);
  if (error) return std::nullopt;
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(*file, error);
  if (error) return std::nullopt;
  // Two seconds: the coarsest clock of a common file system (FAT's); a time ahead of now counts too.
  const bool recent = written > std::filesystem::file_time_type::clock::now() - std::chrono::seconds(2);
  return FileStamp{static_cast<std::uint64_t>(size), static_cast<std::int64_t>(written.time_since_epoch().count()),
                   recent};
}

}  // namespace zeltapj::platform
