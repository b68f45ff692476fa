// ComponentSettings: the component's own settings in the per-user store — their names and
// defaults, and how numbers and Booleans are read from their text.
#pragma once

#include <cstdint>

#include "automation/BStr.h"
#include "platform/SettingsStore.h"

namespace zeltapj::core {

// Where each setting lives: application name, section, key.
namespace setting {
inline constexpr automation::BStrView PPWindow = u"PPWindow";
inline constexpr automation::BStrView Options = u"Options";
inline constexpr automation::BStrView Lang = u"Lang";
inline constexpr automation::BStrView LogSection = u"Log";
inline constexpr automation::BStrView LogKey = u"Log";
inline constexpr automation::BStrView TsItemCount = u"TS ItemCount";
inline constexpr automation::BStrView TsItemPrefix = u"TS Item ";
inline constexpr automation::BStrView EditorApp = u"KORVAL PPZelta";
inline constexpr automation::BStrView Environment = u"Environment";
}  // namespace setting

// How a number setting's text reads: its leading decimal number, blanks skipped ("3abc" is 3,
// "" and "abc" are 0), rounded to the nearest integer with halves to even. A value outside the
// reader's width raises 6 (overflow), as converting it would. Numbers kept in other text
// files (a job file's counts) read the same way.
[[nodiscard]] std::int32_t longOfSettingText(automation::BStrView text);
[[nodiscard]] std::int16_t integerOfSettingText(automation::BStrView text);

class ComponentSettings {
 public:
  explicit ComponentSettings(platform::SettingsStore& store) : store_(store) {}

  [[nodiscard]] automation::BStr read(automation::BStrView app, automation::BStrView section,
                                      automation::BStrView key, automation::BStrView defaultValue) const {
    return store_.read(app, section, key, defaultValue);
  }
  void write(automation::BStrView app, automation::BStrView section, automation::BStrView key,
             automation::BStrView value) {
    store_.write(app, section, key, value);
  }

  // A number setting, read as longOfSettingText and integerOfSettingText read its text.
  [[nodiscard]] std::int32_t readLong(automation::BStrView app, automation::BStrView section,
                                      automation::BStrView key, automation::BStrView defaultValue) const;
  [[nodiscard]] std::int16_t readInteger(automation::BStrView app, automation::BStrView section,
                                         automation::BStrView key, automation::BStrView defaultValue) const;

  // The user-interface language, a LangIDs number ("PPWindow"/"Options"/"Lang", default "0").
  // Read afresh on every call; nothing caches it.
  [[nodiscard]] std::int32_t GetLanguage() const;

  // The log switch ("PPWindow"/"Log"/"Log", default "False"): "True"/"False" in any case or a
  // number; any other text raises 13 (type mismatch).
  [[nodiscard]] bool isLogEnabled() const;

 private:
  platform::SettingsStore& store_;
};

}  // namespace zeltapj::core
