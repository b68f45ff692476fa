// MemoryFile: whole-file reading, and replacement through a file beside the old one.
#include "lexaro/MemoryFile.h"

#include "automation/Error.h"
#include "platform/posix/FileReplacement.h"

#include <cstdio>
#include <cstring>
#include <system_error>

namespace zeltapj::peers::lexaro {
namespace {

namespace fs = std::filesystem;
using automation::Error;

// Reads and replaces files in whole, turning failures into automation errors that carry a number
// and name the path concerned. Reading uses C stdio in blocks of 64 KiB; writing resolves the
// target, checks its folder and leaves the replacement itself to the platform layer.
Error fileError(std::int32_t number, const std::string& what, const fs::path& path) {
  return Error(number, automation::fromUtf8(what + ": " + path.string()));
}

}  // namespace

std::string readWholeFile(const fs::path& path) {
  std::error_code status;
  // With the error_code overload a failed status query gives false instead of throwing, so it ends
  // as FileNotFound, as a directory does.
  if (!fs::is_regular_file(path, status))
    throw fileError(automation::errc::FileNotFound, "File not found", path);
  std::FILE* file = std::fopen(path.string().c_str(), "rb");
  if (file == nullptr) throw fileError(automation::errc::PathFileAccessError, "Cannot read the file", path);
  std::string bytes;
  char buffer[1 << 16];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  // fread returns 0 both at the end and on an error; only ferror tells them apart, and it must be
  // asked before fclose.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) throw fileError(automation::errc::PathFileAccessError, "Cannot read the file", path);
  return bytes;
}

void replaceFile(const fs::path& path, std::string_view bytes) {
  const fs::path target = platform::posix::replacementTarget(path);
  const fs::path folder = target.parent_path();
  std::error_code status;
  if (!fs::is_directory(folder, status)) throw fileError(automation::errc::PathNotFound, "Folder not found", folder);
  try {
    platform::posix::replaceFile(target, bytes, "memory");
  } catch (const platform::posix::FileReplaceError& e) {
    // Names the path the caller gave, not the resolved target.
    throw fileError(automation::errc::PathFileAccessError, "Cannot write the file",
                    path.string() + " (" + std::strerror(e.errnoValue()) + ")");
  }
}

}  // namespace zeltapj::peers::lexaro
