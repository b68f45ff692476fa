// Reading the component's settings.
#include "core/ComponentSettings.h"

#include "automation/Conversions.h"
#include "automation/Variant.h"

namespace zeltapj::core {

using automation::BStrView;

// Turns setting texts into numbers and Booleans. A number goes through val, which takes the
// leading decimal number, and then through a conversion that rounds and checks the width; the read
// methods fetch the text and pass it on to these functions.
std::int32_t longOfSettingText(BStrView text) { return automation::cLng(automation::Variant(automation::val(text))); }

// "40000" raises 6 here but is read by longOfSettingText, and "2.5" gives 2 in both.
std::int16_t integerOfSettingText(BStrView text) { return automation::cInt(automation::Variant(automation::val(text))); }

std::int32_t ComponentSettings::readLong(BStrView app, BStrView section, BStrView key,
                                         BStrView defaultValue) const {
  return longOfSettingText(read(app, section, key, defaultValue));
}

std::int16_t ComponentSettings::readInteger(BStrView app, BStrView section, BStrView key,
                                            BStrView defaultValue) const {
  return integerOfSettingText(read(app, section, key, defaultValue));
}

std::int32_t ComponentSettings::GetLanguage() const {
  return readLong(setting::PPWindow, setting::Options, setting::Lang, u"0");
}

bool ComponentSettings::isLogEnabled() const {
  // The text goes to cBool whole, as val would turn "True" into 0.
  return automation::cBool(automation::Variant(read(setting::PPWindow, setting::LogSection,
                                                    setting::LogKey, u"False")));
}

}  // namespace zeltapj::core
