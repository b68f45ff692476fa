// FontService: the font faces installed on the system and its standard dialog font.
#pragma once

#include "automation/BStr.h"

#include <vector>

namespace zeltapj::platform {

class FontService {
 public:
  virtual ~FontService() = default;

  // The face names of the installed scalable fonts that can be used for text, as the system
  // reports them: a face may stand more than once (once per character set it covers, and
  // again for a printer), vertical "@" variants and bitmap-only fonts are left out. Callers
  // that show the list remove the duplicates themselves.
  [[nodiscard]] virtual std::vector<automation::BStr> enumerateFonts() const = 0;
  // The face name of the system's standard dialog font, which windows give their controls
  // and an empty text box starts with.
  [[nodiscard]] virtual automation::BStr defaultGuiFontName() const = 0;
};

}  // namespace zeltapj::platform
