// SettingsStore: the per-user settings, text values addressed by application, section and key.
#pragma once

#include "automation/BStr.h"

namespace zeltapj::platform {

// Values survive the process. Section and key names are compared without regard to letter case
// (platform/SettingNames.h), as the Windows registry compares them, and a name keeps the
// spelling it was first written with; every value, whatever characters it holds, reads back as
// it was written.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The stored value, or defaultValue when there is none. Never raises: a store that cannot
  // be read yields the default, as an absent value would.
  [[nodiscard]] virtual automation::BStr read(automation::BStrView app, automation::BStrView section,
                                              automation::BStrView key,
                                              automation::BStrView defaultValue) const = 0;

  // Creates or replaces the value. A failure raises automation::Error (61 disk full, 70
  // permission denied, also when another writer keeps the settings locked for longer than a
  // write waits, 75 path/file access error) and leaves every stored value as it was.
  virtual void write(automation::BStrView app, automation::BStrView section, automation::BStrView key,
                     automation::BStrView value) = 0;
};

}  // namespace zeltapj::platform
