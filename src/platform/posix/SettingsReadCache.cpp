// SettingsReadCache: stamps taken with stat, files read and parsed only when their stamp moved.
#include "platform/posix/SettingsReadCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <optional>

namespace zeltapj::platform::posix {

namespace {

bool before(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// The clock file times are taken from: a change made after this reading gets a time no
// earlier than it.
timespec fileClockNow() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return now;
}

// The bytes of an open file; nullopt when reading fails.
std::optional<std::string> readAll(int fd) {
  std::string content;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      content.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
      return content;
    } else if (errno != EINTR) {
      return std::nullopt;
    }
  }
}

}  // namespace

bool SettingsReadCache::Stamp::operator==(const Stamp& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

bool SettingsReadCache::stillValid(const Entry& entry, const std::string& exactPath, const std::string& folder) {
  struct stat info {};
  const auto sameStamp = [&](const std::string& path) {
    if (::stat(path.c_str(), &info) != 0) return false;
    return Stamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim} == entry.stamp;
  };
  if (entry.path == exactPath) return sameStamp(exactPath);
  // A file of the exact name, once made, is the one to read.
  if (::lstat(exactPath.c_str(), &info) == 0 || errno != ENOENT) return false;
  return sameStamp(entry.path.empty() ? folder : entry.path);
}

std::shared_ptr<const SettingsDocument> SettingsReadCache::document(const std::string& exactPath,
                                                                    const std::string& folder,
                                                                    const std::function<std::string()>& findFile) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (const auto found = entries_.find(exactPath); found != entries_.end()) {
    if (stillValid(found->second, exactPath, folder)) return found->second.document;
    entries_.erase(found);
  }

  const timespec readStart = fileClockNow();
  struct stat info {};
  const std::string path = findFile();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // Missing: known so while the folder keeps its stamp.
    if (errno == ENOENT && path == exactPath && ::stat(folder.c_str(), &info) == 0 && before(info.st_mtim, readStart))
      entries_[exactPath] = Entry{{}, Stamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim}, nullptr};
    return nullptr;
  }
  const bool stamped = ::fstat(fd, &info) == 0;
  const std::optional<std::string> content = readAll(fd);
  ::close(fd);
  if (!content) return nullptr;
  auto document = std::make_shared<const SettingsDocument>(SettingsDocument::parse(*content));
  if (stamped && before(info.st_mtim, readStart))
    entries_[exactPath] = Entry{path, Stamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim}, document};
  return document;
}

}  // namespace zeltapj::platform::posix
