// modFontEnum: the font faces text can be set in, and the platform's default dialog font.
#pragma once

#include "automation/BStr.h"
#include "platform/FontService.h"

#include <cstdint>
#include <vector>

namespace zeltapj::editor {

// Replaces `names` with the face names of the installed fonts usable for text, in the order
// the platform reports them, and returns how many there are. A face stands once for each
// character set it covers (and again for each device that reports it), so the list may hold
// duplicates: the font box removes them, a lookup of one name does not need to. Vertical "@"
// variants and bitmap-only fonts are never listed.
//
// A system without a usable font gives 0 and an empty list; that is the answer, not a
// failure, so that a lookup reports the font missing and the font box stays empty. A failure
// of the platform to list its fonts is an error and reaches the caller.
std::int32_t EnumerateFonts(const platform::FontService& fonts, std::vector<automation::BStr>& names);

// The face name of the platform's standard dialog font, which every window of the component
// gives its controls. The platform's failure to name one reaches the caller; the windows
// ignore it and keep their design fonts.
[[nodiscard]] automation::BStr DefaultGUIFontName(const platform::FontService& fonts);

}  // namespace zeltapj::editor
