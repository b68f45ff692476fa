// FontSpec: a font as a format holds it, a face name with its character set.
#pragma once

#include "automation/BStr.h"

#include <cstdint>

namespace zeltapj::richtext {

struct FontSpec {
  automation::BStr name;
  std::int16_t charset = 0;  // the RTF/GDI character set number (\fcharset)

  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

}  // namespace zeltapj::richtext
