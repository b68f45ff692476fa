// Format: the fourteen character attributes that one format of the box holds.
#pragma once

#include "richtext/Font.h"

#include <cstdint>

namespace zeltapj::richtext {

// The members stand in the order in which a format is copied attribute by attribute, so that
// a copy made step by step passes through the same intermediate states as the component's.
struct Format {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool emboss = false;
  bool shadow = false;
  std::int32_t attribute4 = 0;  // carried through copies and RTF, never interpreted
  std::int32_t attribute3 = 0;  // carried through copies and RTF, never interpreted
  float offset = 0;             // baseline offset in percent: + superscript, - subscript
  std::int32_t fontColour = 0;  // 0x00BBGGRR
  FontSpec asianFont;
  FontSpec westernFont;
  float size = 12;  // points

  friend bool operator==(const Format&, const Format&) = default;
};

}  // namespace zeltapj::richtext
