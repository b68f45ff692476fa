// SettingNames: how settings compare application, section and key names — without regard to
// letter case, as the Windows registry that holds them there does.
#pragma once

#include "automation/BStr.h"

namespace zeltapj::platform {

// The upper-case partner of one UTF-16 code unit, as the registry folds names: the letters of
// the Latin (ASCII, Latin-1, Latin Extended-A), Greek and Cyrillic alphabets and the
// full-width Latin letters; every other code unit stands for itself.
[[nodiscard]] char16_t settingNameFold(char16_t c);

// Whether two names address the same setting.
[[nodiscard]] bool sameSettingName(automation::BStrView a, automation::BStrView b);

// An order of names in which names that address the same setting are equivalent.
struct SettingNameLess {
  using is_transparent = void;  // looks a view up among stored names without a copy
  [[nodiscard]] bool operator()(automation::BStrView a, automation::BStrView b) const;
};

}  // namespace zeltapj::platform
