// MemoryFile: reading a memory or glossary file whole, and replacing one so that it is never
// seen half-written.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zeltapj::peers::lexaro {

// The file's bytes. Raises automation::Error 53 when it does not exist, 75 when it cannot be
// read, each naming the file.
[[nodiscard]] std::string readWholeFile(const std::filesystem::path& path);

// Replaces the file with the bytes through platform::posix::replaceFile (a temporary file
// beside it, fsynced and renamed over it, the leftovers of killed saves cleared; its save steps
// are named "memory-..."), so that a reader finds the old content or the new, never a part. A
// symbolic link stays one and its target gets the bytes; an existing file's permissions are
// kept. Raises automation::Error 76 for a missing folder, 75 when writing fails (the old file
// is then left as it was and the new one removed).
void replaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zeltapj::peers::lexaro
