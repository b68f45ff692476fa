// Format: the character attributes that one format of the box holds.
#pragma once

#include "richtext/Font.h"

#include <cstdint>

namespace zeltapj::richtext {

// The first fourteen members stand in the order in which a format is copied attribute by
// attribute, so that a copy made step by step passes through the same intermediate states as
// the component's. The two after them are what RTF carries besides: a copy through the
// attributes leaves them as they were, as their text has them.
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
  bool strikethrough = false;
  // Superscript or subscript drawn smaller, as RTF's \super and \sub are; an offset without it
  // (RTF's \up and \dn, or one set through Offset on other text) raises or lowers the text at
  // its full size. Cleared when the offset becomes 0.
  bool reducedScript = false;

  friend bool operator==(const Format&, const Format&) = default;
};

}  // namespace zeltapj::richtext
