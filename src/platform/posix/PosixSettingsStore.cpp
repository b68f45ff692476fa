// PosixSettingsStore: reading, and atomically replacing, the per-application settings files.
#include "platform/posix/PosixSettingsStore.h"

#include "platform/SettingsDocument.h"
#include "platform/posix/FileErrors.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace zeltapj::platform::posix {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

std::string defaultFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // The base directory specification ignores a relative XDG_CONFIG_HOME.
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/zeltapj";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.config/zeltapj";
  return {};
}

bool isPlainNameChar(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ' ||
         c == u'-' || c == u'_' || c == u'.';
}

std::string fileNameOf(automation::BStrView app) {
  if (app.empty()) return "%";
  std::string name;
  for (std::size_t i = 0; i < app.size(); ++i) {
    const char16_t c = app[i];
    const bool high = c >= 0xD800 && c <= 0xDBFF;
    const bool low = c >= 0xDC00 && c <= 0xDFFF;
    if (high && i + 1 < app.size() && app[i + 1] >= 0xDC00 && app[i + 1] <= 0xDFFF) {
      name += automation::toUtf8(app.substr(i, 2));
      ++i;
    } else if (high || low) {
      name += "%u";
      for (int shift = 12; shift >= 0; shift -= 4) name += kHex[(c >> shift) & 0xF];
    } else if (c >= 0x80 || (isPlainNameChar(c) && !(c == u'.' && i == 0))) {
      name += automation::toUtf8(app.substr(i, 1));
    } else {
      name += '%';
      name += kHex[c >> 4];
      name += kHex[c & 0xF];
    }
  }
  return name;
}

// The file's bytes; nullopt with errno set when it cannot be read.
std::optional<std::string> readFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string content;
  char buffer[8192];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      content.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      const int error = errno;
      ::close(fd);
      errno = error;
      return std::nullopt;
    }
  }
  ::close(fd);
  return content;
}

// Settings failures are reported with the three numbers a settings write can give.
[[noreturn]] void settingsError(int errnoValue) {
  automation::Error error = fileError(errnoValue);
  if (error.number() == automation::errc::PathNotFound) {
    throw automation::Error(automation::errc::PathFileAccessError);
  }
  throw error;
}

void makeFolders(const std::string& folder) {
  if (folder.empty()) settingsError(ENOENT);
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) settingsError(errno);
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) settingsError(errno);
  if (!S_ISDIR(info.st_mode)) settingsError(ENOTDIR);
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

void replaceAtomically(const std::string& folder, const std::string& path, const std::string& content) {
  std::string temporary = folder + "/.settings-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) settingsError(errno);
  const bool written = writeAll(fd, content) && ::fsync(fd) == 0;
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  const int closeError = errno;
  if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = !written ? writeError : !closed ? closeError : errno;
    ::unlink(temporary.c_str());
    settingsError(error);
  }
  // The rename itself reaches the disk only with the folder; the new value is in place
  // either way, so a failure here is not reported as a failed write.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
}

// Two processes (two PowerPoint sessions, a tool) writing at once would each rewrite the file
// from what they read, and one would lose the other's value; the folder's lock file orders
// them. The lock goes with the descriptor, so it cannot outlive a crashed writer.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder) : fd_(::open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (fd_ < 0) settingsError(errno);
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno != EINTR) {
        const int error = errno;
        ::close(fd_);
        settingsError(error);
      }
    }
  }
  ~FolderLock() { ::close(fd_); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

}  // namespace

PosixSettingsStore::PosixSettingsStore() : folder_(defaultFolder()) {}

PosixSettingsStore::PosixSettingsStore(std::string folder) : folder_(std::move(folder)) {}

std::string PosixSettingsStore::filePath(automation::BStrView app) const {
  return folder_ + "/" + fileNameOf(app) + ".ini";
}

automation::BStr PosixSettingsStore::read(automation::BStrView app, automation::BStrView section,
                                          automation::BStrView key, automation::BStrView defaultValue) const {
  if (folder_.empty()) return automation::BStr(defaultValue);
  const auto content = readFile(filePath(app));
  if (!content) return automation::BStr(defaultValue);
  return SettingsDocument::parse(*content).get(section, key).value_or(automation::BStr(defaultValue));
}

void PosixSettingsStore::write(automation::BStrView app, automation::BStrView section, automation::BStrView key,
                               automation::BStrView value) {
  makeFolders(folder_);
  const FolderLock lock(folder_);
  const std::string path = filePath(app);
  auto content = readFile(path);
  if (!content) {
    if (errno != ENOENT) settingsError(errno);
    content.emplace();
  }
  SettingsDocument document = SettingsDocument::parse(*content);
  document.set(section, key, value);
  replaceAtomically(folder_, path, document.text());
}

}  // namespace zeltapj::platform::posix
