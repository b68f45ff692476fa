// Win32SettingsStore: the per-user settings as VB's SaveSetting and GetSetting keep them,
// string values under HKCU\Software\VB and VBA Program Settings\<application>\<section>.
#pragma once

#include "platform/SettingsStore.h"

namespace zeltapj::platform::win32 {

class Win32SettingsStore final : public SettingsStore {
 public:
  [[nodiscard]] automation::BStr read(automation::BStrView app, automation::BStrView section,
                                      automation::BStrView key,
                                      automation::BStrView defaultValue) const override;
  void write(automation::BStrView app, automation::BStrView section, automation::BStrView key,
             automation::BStrView value) override;
};

}  // namespace zeltapj::platform::win32
