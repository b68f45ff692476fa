// SettingsEscaping: how names and values are written in a settings file so any text survives.
#pragma once

#include "automation/BStr.h"

#include <optional>
#include <string>
#include <string_view>

namespace zeltapj::platform {

// A settings file is UTF-8 text of "[section]" lines and "key=value" lines. Sections, keys
// and values are written with these escapes, so that every UTF-16 string reads back
// exactly and the file stays readable:
//   \\  a backslash                 \n \r \t   line feed, carriage return, tab
//   \s  a space (used only for leading and trailing spaces, which a reader otherwise trims)
//   \=  \[  \]  \;  \#             the characters that would end a key or start a header
//                                  or a comment
//   \xHH    any other control character (below U+0020, and U+007F)
//   \uHHHH  a UTF-16 code unit that is half of a surrogate pair without its partner
// Every other character is written as itself in UTF-8.
[[nodiscard]] std::string escapeSettingText(automation::BStrView text);

// The text that escapeSettingText wrote. Leading and trailing raw spaces and tabs are
// ignored (a person editing the file may add them). Returns nothing for text that no
// escaping can give: an unknown or incomplete escape, or bytes that are not UTF-8.
[[nodiscard]] std::optional<automation::BStr> unescapeSettingText(std::string_view raw);

}  // namespace zeltapj::platform
