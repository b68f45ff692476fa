// PosixSettingsStore: reading, and atomically replacing, the per-application settings files.
#include "platform/posix/PosixSettingsStore.h"

#include "platform/SettingNames.h"
#include "platform/SettingsDocument.h"
#include "platform/posix/FileErrors.h"
#include "platform/posix/FileReplacement.h"
#include "platform/posix/SettingsFolderLock.h"

#include <dirent.h>
#include <fcntl.h>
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

[[noreturn]] void settingsError(int errnoValue) { throw settingsFileError(errnoValue); }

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

// The temporary files of earlier versions, which made them as ".settings-XXXXXX" in the settings
// folder while holding the folder's lock: one found while holding it was left by a writer that
// died between making it and renaming it, and would otherwise stay a whole copy of a file for
// good. Today's writes leave theirs beside the file, where the next replacement clears them.
constexpr std::string_view kOldTemporaryPrefix = ".settings-";
constexpr std::size_t kOldTemporaryLength = kOldTemporaryPrefix.size() + 6;

void removeOldTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name(entry->d_name);
    if (name.size() == kOldTemporaryLength && name.starts_with(kOldTemporaryPrefix)) stale.emplace_back(name);
  }
  ::closedir(dir);
  for (const std::string& name : stale) (void)::unlink((folder + "/" + name).c_str());
}

}  // namespace

PosixSettingsStore::PosixSettingsStore() : folder_(defaultFolder()) {}

PosixSettingsStore::PosixSettingsStore(std::string folder) : folder_(std::move(folder)) {}

std::string PosixSettingsStore::filePath(automation::BStrView app) const {
  return folder_ + "/" + fileNameOf(app) + ".ini";
}

std::string PosixSettingsStore::existingFilePath(automation::BStrView app) const {
  std::string path = filePath(app);
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 || errno != ENOENT) return path;
  // Letters stand for themselves in file names and escapes never differ in case, so names
  // that differ only in letter case give file names that differ only in letter case.
  const automation::BStr wanted = automation::fromUtf8(fileNameOf(app));
  DIR* dir = ::opendir(folder_.c_str());
  if (dir == nullptr) return path;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name(entry->d_name);
    if (name.size() > 4 && name.substr(name.size() - 4) == ".ini" &&
        sameSettingName(automation::fromUtf8(name.substr(0, name.size() - 4)), wanted)) {
      path = folder_ + "/" + std::string(name);
      break;
    }
  }
  ::closedir(dir);
  return path;
}

automation::BStr PosixSettingsStore::read(automation::BStrView app, automation::BStrView section,
                                          automation::BStrView key, automation::BStrView defaultValue) const {
  if (folder_.empty()) return automation::BStr(defaultValue);
  const auto document = cache_->document(filePath(app), folder_, [&] { return existingFilePath(app); });
  if (!document) return automation::BStr(defaultValue);
  return document->get(section, key).value_or(automation::BStr(defaultValue));
}

void PosixSettingsStore::write(automation::BStrView app, automation::BStrView section, automation::BStrView key,
                               automation::BStrView value) {
  makeFolders(folder_);
  const SettingsFolderLock lock(folder_, lockTimeout_);
  removeOldTemporaries(folder_);
  // Through a symbolic link (a user who keeps settings elsewhere) both the read and the
  // replacement reach the link's target, and the link stays a link.
  const std::string path = existingFilePath(app);
  auto content = readFile(path);
  if (!content) {
    if (errno != ENOENT) settingsError(errno);
    content.emplace();
  }
  SettingsDocument document = SettingsDocument::parse(*content);
  document.set(section, key, value);
  try {
    replaceFile(path, document.text(), "settings", NewFileAccess::ownerOnly);
  } catch (const FileReplaceError& e) {
    settingsError(e.errnoValue());
  }
}

}  // namespace zeltapj::platform::posix
