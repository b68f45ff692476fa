// PosixSettingsStore: per-user settings as one readable INI-style file per application.
#pragma once

#include "platform/SettingsStore.h"
#include "platform/posix/SettingsFolderLock.h"
#include "platform/posix/SettingsReadCache.h"

#include <chrono>
#include <memory>
#include <string>

namespace zeltapj::platform::posix {

// Each application's values live in <folder>/<app>.ini, where <folder> is
// $XDG_CONFIG_HOME/zeltapj (or $HOME/.config/zeltapj). The file's format and escaping are
// SettingsDocument's. In the file name, characters other than letters, digits, space, '-',
// '_' and a '.' that is not the first are written %XX (UTF-8 bytes), a lone surrogate %uXXXX,
// and an empty name as "%".
//
// Application names compare as section and key names do, without regard to case: a file
// whose name differs only in letter case is the application's file, and keeps its name.
//
// A write reads the file, changes the one line and replaces the whole file atomically through
// replaceFile (a temporary file beside it, fsynced and renamed over the old one), so a crash
// or a full disk leaves the old file or the new one, never a part. The file keeps its
// permission bits (a new one is 0600); a settings file that is a symbolic link stays one and
// its target gets the value. A file that exists but cannot be read makes the write fail (70 or
// 75) rather than replace it and lose the values in it; reading such a file yields the
// defaults. Damaged lines are kept as they are. Writers of several processes take turns
// through the folder's lock file (SettingsFolderLock); a write that cannot get it within the
// lock time-out fails with 70, and temporary files that crashed writers left in the folder
// are removed by the next write.
//
// Reads keep each file's parsed document while the file stays unchanged (SettingsReadCache):
// a read of an unchanged file costs one stat, and a change by any writer is seen at the next
// read.
class PosixSettingsStore final : public SettingsStore {
 public:
  // The folder named by the environment as the process has it now.
  PosixSettingsStore();
  // A given folder (for tests and for tools that keep settings elsewhere).
  explicit PosixSettingsStore(std::string folder);

  [[nodiscard]] automation::BStr read(automation::BStrView app, automation::BStrView section,
                                      automation::BStrView key,
                                      automation::BStrView defaultValue) const override;
  void write(automation::BStrView app, automation::BStrView section, automation::BStrView key,
             automation::BStrView value) override;

  [[nodiscard]] const std::string& folder() const { return folder_; }
  // The file named after the application, whether or not it exists.
  [[nodiscard]] std::string filePath(automation::BStrView app) const;
  // The file that holds the application's values: filePath, or an existing file whose name
  // differs from it only in letter case.
  [[nodiscard]] std::string existingFilePath(automation::BStrView app) const;

  // How long a write waits for another writer's lock (SettingsFolderLock::kDefaultTimeout).
  void setLockTimeout(std::chrono::milliseconds timeout) { lockTimeout_ = timeout; }

 private:
  std::string folder_;
  std::chrono::milliseconds lockTimeout_ = SettingsFolderLock::kDefaultTimeout;
  std::unique_ptr<SettingsReadCache> cache_ = std::make_unique<SettingsReadCache>();
};

}  // namespace zeltapj::platform::posix
