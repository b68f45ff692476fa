// FontMetrics: the measuring service the box lays its text out with (advance widths and line extents).
#pragma once

#include "automation/BStr.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace zeltapj::richtext {

// A font as the layout measures and a realisation draws it. The size is the em height in
// twips at the box's zoom, so a realisation draws with exactly the font that was measured.
// Underline, strikethrough and the character set do not change a measure, but a realisation
// makes its fonts from the request, so they travel with it.
struct FontRequest {
  automation::BStr face;
  std::int32_t emTwips = 240;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  std::int16_t charset = 0;  // the RTF/GDI character set number

  friend bool operator==(const FontRequest&, const FontRequest&) = default;
};

// Above and below the baseline, in twips.
struct VerticalExtent {
  std::int32_t ascent = 0;
  std::int32_t descent = 0;
};

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;

  // The advance width of one character (a surrogate pair is one) in twips, never negative.
  [[nodiscard]] virtual std::int32_t advance(const FontRequest& font, automation::BStrView character) const = 0;
  [[nodiscard]] virtual VerticalExtent extent(const FontRequest& font) const = 0;
  // The advances of a run of characters in one font, written to widths[i] for character i:
  // `text` holds the characters one after another and itemEnds[i] is where character i ends in
  // it (so itemEnds.back() == text.size()). A platform that measures a whole string in one
  // call overrides this; the default asks advance() for each character.
  virtual void advances(const FontRequest& font, automation::BStrView text, std::span<const std::size_t> itemEnds,
                        std::span<std::int32_t> widths) const {
    std::size_t begin = 0;
    for (std::size_t i = 0; i < itemEnds.size() && i < widths.size(); ++i) {
      widths[i] = advance(font, text.substr(begin, itemEnds[i] - begin));
      begin = itemEnds[i];
    }
  }
};

}  // namespace zeltapj::richtext
