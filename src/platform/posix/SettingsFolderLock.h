// SettingsFolderLock: the lock file through which writers of one settings folder take turns.
#pragma once

#include <chrono>
#include <string>

namespace zeltapj::platform::posix {

// Two processes (two PowerPoint sessions, a tool) writing at once would each rewrite a file
// from what they read, and one would lose the other's value; the folder's lock file ".lock"
// orders them. The lock goes with the descriptor, so it cannot outlive a crashed writer. A
// live writer holds it for one small file's rewrite; one that holds it longer than `timeout`
// (a hung process, a tool that took it on purpose) makes the constructor raise
// automation::Error 70 (permission denied) saying so, rather than wait for ever.
class SettingsFolderLock {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeout{5000};

  explicit SettingsFolderLock(const std::string& folder, std::chrono::milliseconds timeout = kDefaultTimeout);
  ~SettingsFolderLock();
  SettingsFolderLock(const SettingsFolderLock&) = delete;
  SettingsFolderLock& operator=(const SettingsFolderLock&) = delete;

 private:
  int fd_;
};

}  // namespace zeltapj::platform::posix
