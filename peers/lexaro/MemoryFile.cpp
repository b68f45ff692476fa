// MemoryFile: whole-file reading, and replacement through a file beside the old one.
#include "lexaro/MemoryFile.h"

#include "automation/Error.h"

#include <cstdio>
#include <random>
#include <system_error>

namespace zeltapj::peers::lexaro {
namespace {

namespace fs = std::filesystem;
using automation::Error;

// Reads a file whole into a string, and replaces a file by way of a temporary one in the same
// folder. Replacement checks the folder, creates and fills the temporary, copies the old
// permissions and renames it over the target. If writing or renaming fails, the temporary is
// removed before the error is raised.
Error fileError(std::int32_t number, const std::string& what, const fs::path& path) {
  return Error(number, automation::fromUtf8(what + ": " + path.string()));
}

}  // namespace

std::string readWholeFile(const fs::path& path) {
  std::error_code status;
  // A directory, or a path whose status cannot be read, also counts as not found here.
  if (!fs::is_regular_file(path, status))
    throw fileError(automation::errc::FileNotFound, "File not found", path);
  std::FILE* file = std::fopen(path.string().c_str(), "rb");
  if (file == nullptr) throw fileError(automation::errc::PathFileAccessError, "Cannot read the file", path);
  std::string bytes;
  char buffer[1 << 16];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  // A zero from fread means either end of file or an error, and ferror tells them apart. It has to
  // be asked before fclose ends the stream.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) throw fileError(automation::errc::PathFileAccessError, "Cannot read the file", path);
  return bytes;
}

void replaceFile(const fs::path& path, std::string_view bytes) {
  // A bare name such as "memory.dat" has an empty parent path, which is no directory, so the
  // current folder stands in.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::error_code status;
  if (!fs::is_directory(folder, status))
    throw fileError(automation::errc::PathNotFound, "Folder not found", folder);

  // A fresh name beside the file, created exclusively so that two writers never share it.
  std::random_device entropy;
  std::FILE* file = nullptr;
  fs::path temporary;
  for (int attempt = 0; attempt < 16 && file == nullptr; ++attempt) {
    temporary = path;
    temporary += ".~" + std::to_string(entropy()) + ".tmp";
    // The "x" makes fopen fail if the name is taken, and the loop then draws another number, up to
    // 16 times.
    file = std::fopen(temporary.string().c_str(), "wbx");
  }
  if (file == nullptr) throw fileError(automation::errc::PathFileAccessError, "Cannot write beside the file", path);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                       std::fflush(file) == 0;
  // The file is closed even after a failed write, and the result counts because closing can report
  // a late write error.
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    fs::remove(temporary, status);
    throw fileError(automation::errc::PathFileAccessError, "Cannot write the file", path);
  }
  // Permissions are set before the rename, so the new content does not first appear under the
  // final name with default ones.
  if (const fs::file_status old = fs::status(path, status); fs::exists(old))
    fs::permissions(temporary, old.permissions(), fs::perm_options::replace, status);
  fs::rename(temporary, path, status);
  if (status) {
    fs::remove(temporary, status);
    throw fileError(automation::errc::PathFileAccessError, "Cannot replace the file", path);
  }
}

}  // namespace zeltapj::peers::lexaro
