// FileReplacement: a temporary file beside the target, locked while written, fsynced and
// renamed; the leftovers of killed writers cleared before each save.
#include "platform/posix/FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zeltapj::platform::posix {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSuffix = ".saving-";
constexpr std::size_t kRandomChars = 6;  // what mkstemp puts in place of XXXXXX

void reachStep(std::string_view label, std::string_view step) {
  const char* wanted = std::getenv("ZELTAPJ_KILL_AT_SAVE_STEP");
  if (wanted == nullptr) return;
  const std::string_view name(wanted);
  if (name.size() == label.size() + 1 + step.size() && name.starts_with(label) && name[label.size()] == '-' &&
      name.ends_with(step))
    (void)::kill(::getpid(), SIGKILL);
}

std::string systemReason(int error) { return std::strerror(error); }

bool isMkstempChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool allDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}
bool isRandomPart(std::string_view text) {
  if (text.size() != kRandomChars) return false;
  for (const char c : text)
    if (!isMkstempChar(c)) return false;
  return true;
}

fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// Removes one leftover if no writer holds its lock: a live writer keeps its temporary file
// locked from before it writes until after it renames it.
void removeIfAbandoned(const fs::path& file) {
  struct stat named {};
  if (::lstat(file.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != ::geteuid()) return;
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return;
  struct stat opened {};
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && opened.st_ino == named.st_ino &&
      opened.st_dev == named.st_dev)
    (void)::unlink(file.c_str());
  ::close(fd);
}

void removeAbandonedTemporaries(const fs::path& target) {
  const fs::path folder = folderOf(target);
  const std::string name = target.filename().string();
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> found;
  while (const dirent* entry = ::readdir(dir)) {
    if (isStaleTemporaryName(entry->d_name, name)) found.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  for (const std::string& leftover : found) removeIfAbandoned(folder / leftover);
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

mode_t newFileMode(NewFileAccess access) {
  if (access == NewFileAccess::ownerOnly) return 0600;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A fresh temporary file beside `target`, created and locked. Another save's clean-up may
// remove a file in the moment between mkstemp and flock: the name then no longer leads to the
// locked file, and a new one is made.
int makeLockedTemporary(const fs::path& target, std::string& temporary) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    temporary = (folderOf(target) / ("." + target.filename().string() + std::string(kSuffix) + "XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat opened {}, named {};
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0 && ::lstat(temporary.c_str(), &named) == 0 &&
        opened.st_ino == named.st_ino && opened.st_dev == named.st_dev)
      return fd;
    ::close(fd);
  }
  errno = EAGAIN;
  return -1;
}

}  // namespace

bool isStaleTemporaryName(std::string_view name, std::string_view targetName) {
  if (targetName.empty()) return false;
  // .NAME.saving-XXXXXX: ours.
  if (name.size() == 1 + targetName.size() + kSuffix.size() + kRandomChars && name.front() == '.' &&
      name.substr(1, targetName.size()) == targetName && name.substr(1 + targetName.size(), kSuffix.size()) == kSuffix &&
      isRandomPart(name.substr(1 + targetName.size() + kSuffix.size())))
    return true;
  // NAME.~DIGITS.tmp: a memory's, from earlier versions.
  if (name.size() > targetName.size() + 6 && name.starts_with(targetName) &&
      name.substr(targetName.size(), 2) == ".~" && name.ends_with(".tmp") &&
      allDigits(name.substr(targetName.size() + 2, name.size() - targetName.size() - 6)))
    return true;
  // .NAME.DIGITS.saving and its zip library's .NAME.DIGITS.saving.XXXXXX: a deck's, from
  // earlier versions.
  if (name.size() > targetName.size() + 2 && name.front() == '.' && name.substr(1, targetName.size()) == targetName &&
      name[1 + targetName.size()] == '.') {
    const std::string_view rest = name.substr(2 + targetName.size());
    constexpr std::string_view kOldSuffix = ".saving";
    const auto isOldName = [&](std::string_view text) {
      return text.ends_with(kOldSuffix) && allDigits(text.substr(0, text.size() - kOldSuffix.size()));
    };
    if (isOldName(rest)) return true;
    if (rest.size() > kRandomChars + 1 && rest[rest.size() - kRandomChars - 1] == '.' &&
        isRandomPart(rest.substr(rest.size() - kRandomChars)) && isOldName(rest.substr(0, rest.size() - kRandomChars - 1)))
      return true;
  }
  return false;
}

fs::path replacementTarget(const fs::path& path) {
  fs::path current = fs::absolute(path);
  // As many links as the system itself follows before it gives up with ELOOP.
  for (int hop = 0; hop < 40; ++hop) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
    const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
    if (length <= 0) return current;
    link.resize(static_cast<std::size_t>(length));
    const fs::path next(link);
    current = next.is_absolute() ? next : folderOf(current) / next;
  }
  throw FileReplaceError("the links from " + path.string() + " lead round in a circle", ELOOP);
}

std::optional<std::string> whyNotReplaceable(const fs::path& path) {
  fs::path target;
  try {
    target = replacementTarget(path);
  } catch (const FileReplaceError& e) {
    return e.what();
  }
  const fs::path folder = folderOf(target);
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return "no folder '" + folder.string() + "'";
  if (!S_ISDIR(info.st_mode)) return "'" + folder.string() + "' is not a folder";
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return "the folder '" + folder.string() + "' is not writable (" + systemReason(errno) + ")";
  if (::stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return "it is a folder";
  return std::nullopt;
}

void replaceFile(const fs::path& path, std::string_view bytes, std::string_view label, NewFileAccess access) {
  const fs::path target = replacementTarget(path);
  removeAbandonedTemporaries(target);

  std::string temporary;
  const int fd = makeLockedTemporary(target, temporary);
  if (fd < 0) {
    const int error = errno;
    throw FileReplaceError("cannot write beside " + target.string() + ": " + systemReason(error), error);
  }
  reachStep(label, "temporary");
  struct stat existing {};
  bool written = ::fchmod(fd, ::stat(target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : newFileMode(access)) == 0;
  const std::string_view firstHalf = bytes.substr(0, bytes.size() / 2);
  written = written && writeAll(fd, firstHalf);
  if (written) reachStep(label, "half-written");
  written = written && writeAll(fd, bytes.substr(firstHalf.size())) && ::fsync(fd) == 0;
  if (written) reachStep(label, "written");
  int error = errno;
  // The lock goes with the descriptor, after the rename: until then the file is a live one.
  const bool renamed = written && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (written && !renamed) error = errno;
  ::close(fd);
  if (!renamed) {
    ::unlink(temporary.c_str());
    throw FileReplaceError("cannot " + std::string(written ? "replace " : "write ") + target.string() + ": " +
                               systemReason(error),
                           error);
  }
  reachStep(label, "renamed");
  // The rename reaches the disk only with the folder. The new content is in place either way,
  // so a failure here is no failed save.
  const int dir = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
  reachStep(label, "synced");
}

}  // namespace zeltapj::platform::posix
