// PosixSettingsStore: per-user settings as one readable INI-style file per application.
#pragma once

#include "platform/SettingsStore.h"

#include <string>

namespace zeltapj::platform::posix {

// Each application's values live in <folder>/<app>.ini, where <folder> is
// $XDG_CONFIG_HOME/zeltapj (or $HOME/.config/zeltapj). The file's format and escaping are
// SettingsDocument's. In the file name, characters other than letters, digits, space, '-',
// '_' and a '.' that is not the first are written %XX (UTF-8 bytes), a lone surrogate %uXXXX,
// and an empty name as "%".
//
// A write reads the file, changes the one line and replaces the whole file atomically (a
// temporary file in the same folder, flushed and fsynced, renamed over the old one), so a
// crash or a full disk leaves the old file or the new one, never a part. A file that exists
// but cannot be read makes the write fail (70 or 75) rather than replace it and lose the
// values in it; reading such a file yields the defaults. Damaged lines are kept as they are.
// Writers of several processes take turns through a lock file in the folder (".lock").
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
  [[nodiscard]] std::string filePath(automation::BStrView app) const;

 private:
  std::string folder_;
};

}  // namespace zeltapj::platform::posix
