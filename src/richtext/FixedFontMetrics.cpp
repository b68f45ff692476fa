// Font measures by fixed proportions of the em.
#include "richtext/FixedFontMetrics.h"

#include <algorithm>

namespace zeltapj::richtext {

namespace {

// Takes a percentage of the em in 64 bits, so the product cannot overflow, and adds 50 to round;
// advance picks the percentage by face and weight, while extent uses fixed ones.
std::int32_t share(std::int32_t em, std::int32_t percent) {
  return static_cast<std::int32_t>((static_cast<std::int64_t>(em) * percent + 50) / 100);
}

}  // namespace

std::int32_t FixedFontMetrics::advance(const FontRequest& font, automation::BStrView /*character*/) const {
  const auto found = facePercent.find(font.face);
  std::int32_t percent = found != facePercent.end() ? found->second : defaultPercent;
  if (font.bold) percent += boldExtraPercent;
  // Bold at the defaults gives 60 %, so 240 twips advance 144; a negative result becomes 0.
  return std::max(0, share(font.emTwips, percent));
}

VerticalExtent FixedFontMetrics::extent(const FontRequest& font) const {
  return VerticalExtent{share(font.emTwips, 80), share(font.emTwips, 20)};
}

}  // namespace zeltapj::richtext
