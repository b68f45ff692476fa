// Win32FontService: the fonts GDI reports for the screen and the default printer, and the
// default GUI font.
#pragma once

#include "platform/FontService.h"

namespace zeltapj::platform::win32 {

// Every face in every character set (EnumFontFamiliesExA with DEFAULT_CHARSET) of the screen,
// then of the default printer when there is one, so a face stands once per character set
// and device; vertical "@" faces and raster fonts are left out. The dialog font is the face
// of the stock DEFAULT_GUI_FONT. Face names are read in the ANSI code page.
class Win32FontService final : public FontService {
 public:
  [[nodiscard]] std::vector<automation::BStr> enumerateFonts() const override;
  [[nodiscard]] automation::BStr defaultGuiFontName() const override;
};

}  // namespace zeltapj::platform::win32
