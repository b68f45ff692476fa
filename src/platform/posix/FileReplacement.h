// FileReplacement: replacing a document file whole so that a crash at any moment leaves the old
// content or the new, never a part, and no leftover that the next save does not clear.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zeltapj::platform::posix {

// Why a replacement failed, in words a user can act on; errnoValue is the system's reason.
class FileReplaceError : public std::runtime_error {
 public:
  FileReplaceError(const std::string& what, int errnoValue) : std::runtime_error(what), errno_(errnoValue) {}
  [[nodiscard]] int errnoValue() const { return errno_; }

 private:
  int errno_;
};

// The file a replacement writes: `path` itself or, when it is a symbolic link, the file the
// links lead to in the end (made absolute), so the link stays a link and its target gets the
// new content. A link to a file not made yet leads to where the file will be.
[[nodiscard]] std::filesystem::path replacementTarget(const std::filesystem::path& path);

// Why `path` cannot be replaced now (its folder is missing or not writable, a folder stands in
// its place), or nullopt; checked before work is done that could not be saved.
[[nodiscard]] std::optional<std::string> whyNotReplaceable(const std::filesystem::path& path);

// The permission bits of a file that a replacement makes: a document's are the user's usual
// (0666 less the umask), private settings are the user's alone (0600).
enum class NewFileAccess { usual, ownerOnly };

// Replaces the file (replacementTarget of `path`) with `bytes`: a temporary file
// ".NAME.saving-XXXXXX" beside the target, written, fsynced, renamed over the target, then the
// folder fsynced. The file keeps its permission bits; a new one gets those `access` names. The
// temporary file is locked while it is being written, so the temporary files of NAME that
// writers killed half-way left beside it — ours alone: of that exact name, owned by this user,
// not locked — are removed first.
//
// `label` ("memory", "deck") names the save's steps for the kill hook: when the environment
// variable ZELTAPJ_KILL_AT_SAVE_STEP names one of LABEL-temporary, LABEL-half-written,
// LABEL-written, LABEL-renamed, LABEL-synced, the program kills itself with SIGKILL there, so
// that tests can check what a crash at each step leaves.
//
// Raises FileReplaceError when the temporary file cannot be made, written or renamed; the
// target is then as it was and the temporary file gone.
void replaceFile(const std::filesystem::path& path, std::string_view bytes, std::string_view label,
                 NewFileAccess access = NewFileAccess::usual);

// The temporary files of `target` that crashed writers left beside it (the names this and
// earlier versions used), which replaceFile removes before it writes.
[[nodiscard]] bool isStaleTemporaryName(std::string_view name, std::string_view targetName);

}  // namespace zeltapj::platform::posix
