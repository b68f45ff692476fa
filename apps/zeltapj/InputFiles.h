// InputFiles: the files a command reads, checked before anything starts, so that a missing or
// unreadable one is named in a clear error instead of surfacing half-way through a session.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zeltapj::apps {

// A failure of the program that is no fault of its arguments' form: a file that cannot be read
// or written, a session that could not run. what() is the one line to show.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raises CommandError naming `what` ("deck", "memory") and the file when the file does not
// exist, is not a regular file, or cannot be opened for reading.
void requireReadableFile(const std::filesystem::path& file, std::string_view what);

// Raises CommandError when the file could not be replaced now (its folder missing or not
// writable, a folder in its place), so that a session is not run for a result that cannot be
// saved.
void requireReplaceableFile(const std::filesystem::path& file, std::string_view what);

// The path in quotes as shown in messages.
[[nodiscard]] std::string quoted(const std::filesystem::path& file);

}  // namespace zeltapj::apps
