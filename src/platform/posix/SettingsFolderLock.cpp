// SettingsFolderLock: taking the folder's lock file with a bounded wait.
#include "platform/posix/SettingsFolderLock.h"

#include "automation/Error.h"
#include "platform/posix/FileErrors.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <thread>

namespace zeltapj::platform::posix {

namespace {

constexpr std::chrono::milliseconds kRetryInterval{10};

}  // namespace

// The lock file is created if absent and never removed here; what counts is the flock on it, not
// its existence.
SettingsFolderLock::SettingsFolderLock(const std::string& folder, std::chrono::milliseconds timeout)
    : fd_(::open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
  if (fd_ < 0) throw settingsFileError(errno);
  // The steady clock keeps the wait unaffected by changes to the system time.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    // The deadline is checked only after a failed attempt, so even a timeout of 0 tries once. The
    // descriptor is closed by hand because a constructor that throws never gets its destructor
    // run.
    if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
      ::close(fd_);
      if (error != EWOULDBLOCK) throw settingsFileError(error);
      throw automation::Error(
          automation::errc::PermissionDenied,
          automation::fromUtf8("The settings cannot be saved: another program has held their lock file " + folder +
                               "/.lock for more than " + std::to_string(timeout.count()) + " ms."));
    }
    std::this_thread::sleep_for(kRetryInterval);
  }
}

// Closing the descriptor also releases the lock.
SettingsFolderLock::~SettingsFolderLock() { ::close(fd_); }

}  // namespace zeltapj::platform::posix
