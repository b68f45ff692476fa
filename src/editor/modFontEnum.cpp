// modFontEnum: the font list and the dialog font, read from the platform's font service.
#include "editor/modFontEnum.h"

#include "automation/Error.h"

#include <limits>
#include <utility>

namespace zeltapj::editor {

std::int32_t EnumerateFonts(const platform::FontService& fonts, std::vector<automation::BStr>& names) {
  std::vector<automation::BStr> found = fonts.enumerateFonts();
  // The count is a 32-bit result; a list longer than that cannot be reported truthfully.
  if (found.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw automation::Error(automation::errc::Overflow);
  names = std::move(found);
  return static_cast<std::int32_t>(names.size());
}

automation::BStr DefaultGUIFontName(const platform::FontService& fonts) {
  return fonts.defaultGuiFontName();
}

}  // namespace zeltapj::editor
