// FontObject: one of the two fonts of a live format object (AsianFont, WesternFont).
#pragma once

#include "automation/BStr.h"
#include "richtext/Font.h"
#include "richtext/FormatRef.h"

#include <cstdint>
#include <utility>

namespace zeltapj::richtext {

// AsianFont is the font of the text, as callers with one font per text see it: writing its
// Name sets that of both fonts, so that Latin and Asian text alike show it, and writing its
// Charset sets both unless the set is a double-byte one, which only Asian text is written in;
// WesternFont written afterwards gives the Latin text a font of its own (a copy attribute by
// attribute therefore copies both). WesternFont reads and writes the Western font alone.
// Reading AsianFont of an item gives the item's Asian font; reading it from CurrentFormat gives
// the font the text at the selection is drawn in: the Asian font for Asian text, the Western
// font for Latin text (see BoxModel::asianTextAtSelection). A font name written, but for an
// empty one, becomes the face of the box once it is emptied.
class FontObject {
 public:
  enum class Which { Asian, Western };
  FontObject(FormatRef ref, Which which) : ref_(std::move(ref)), which_(which) {}

  [[nodiscard]] automation::BStr Name() const;
  void setName(const automation::BStr& name) const;
  [[nodiscard]] std::int16_t Charset() const;
  void setCharset(std::int16_t charset) const;

 private:
  [[nodiscard]] FontSpec font() const;

  FormatRef ref_;
  Which which_;
};

}  // namespace zeltapj::richtext
