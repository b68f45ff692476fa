// InputFiles: the checks, with the system's reason for a file that cannot be opened.
#include "InputFiles.h"

#include "platform/posix/FileReplacement.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace zeltapj::apps {

std::string quoted(const std::filesystem::path& file) { return "'" + file.string() + "'"; }

void requireReadableFile(const std::filesystem::path& file, std::string_view what) {
  const std::string prefix = "cannot read the " + std::string(what) + " " + quoted(file) + ": ";
  std::error_code error;
  // The overload with an error code reports through the status instead of throwing a filesystem
  // error. Links are followed, so a link to a regular file passes.
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status)) throw CommandError(prefix + "no such file");
  if (std::filesystem::is_directory(status)) throw CommandError(prefix + "it is a folder");
  if (!std::filesystem::is_regular_file(status)) throw CommandError(prefix + "not a regular file");
  // Cleared first, so that a value left by an earlier call is not shown as the reason; if opening
  // sets none, the general wording is used.
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) throw CommandError(prefix + (errno != 0 ? std::strerror(errno) : "cannot be opened"));
}

void requireReplaceableFile(const std::filesystem::path& file, std::string_view what) {
  // The function returns a reason when there is a problem and nothing otherwise.
  if (const auto problem = platform::posix::whyNotReplaceable(file))
    throw CommandError("cannot write the " + std::string(what) + " " + quoted(file) + ": " + *problem);
}

}  // namespace zeltapj::apps
