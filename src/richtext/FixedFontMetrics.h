// FixedFontMetrics: font measures by fixed proportions of the em, for a box no platform measures
// for and for tests that need widths they can compute by hand.
#pragma once

#include "automation/BStr.h"
#include "richtext/FontMetrics.h"

#include <cstdint>
#include <map>

namespace zeltapj::richtext {

// Every character of a face advances by the same share of the em: the face's percentage from
// `facePercent`, else `defaultPercent`, plus `boldExtraPercent` for bold; italic does not
// change widths. The ascent is 80 % of the em, the descent 20 %. Results are rounded to the
// nearest twip. With the defaults a 12-point character (240 twips) advances 120 twips.
class FixedFontMetrics : public FontMetrics {
 public:
  std::map<automation::BStr, std::int32_t> facePercent;
  std::int32_t defaultPercent = 50;
  std::int32_t boldExtraPercent = 10;

  [[nodiscard]] std::int32_t advance(const FontRequest& font, automation::BStrView character) const override;
  [[nodiscard]] VerticalExtent extent(const FontRequest& font) const override;
};

}  // namespace zeltapj::richtext
