// FontMetrics: the measuring service the box lays its text out with (advance widths and line extents).
#pragma once

#include "automation/BStr.h"

#include <cstdint>

namespace zeltapj::richtext {

// A font as the layout measures and a realisation draws it. The size is the em height in
// twips at the box's zoom, so a realisation draws with exactly the font that was measured.
struct FontRequest {
  automation::BStr face;
  std::int32_t emTwips = 240;
  bool bold = false;
  bool italic = false;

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
};

}  // namespace zeltapj::richtext
