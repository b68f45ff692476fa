// FakeFontService: a font list and a dialog font that a test sets up.
#pragma once

#include "automation/BStr.h"
#include "platform/FontService.h"

#include <vector>

namespace zeltapj::platform::fakes {

struct FakeFontService : FontService {
  std::vector<automation::BStr> faces{u"Arial", u"Arial", u"MS Mincho", u"Times New Roman"};
  automation::BStr guiFont = u"MS UI Gothic";

  [[nodiscard]] std::vector<automation::BStr> enumerateFonts() const override { return faces; }
  [[nodiscard]] automation::BStr defaultGuiFontName() const override { return guiFont; }
};

}  // namespace zeltapj::platform::fakes
