// ColourObject: the text colour of a live format object (FontColour), read and written as RGB.
#pragma once

#include "richtext/FormatRef.h"

#include <cstdint>
#include <utility>

namespace zeltapj::richtext {

class ColourObject {
 public:
  explicit ColourObject(FormatRef ref) : ref_(std::move(ref)) {}

  // 0x00BBGGRR
  [[nodiscard]] std::int32_t RGB() const { return ref_.read().fontColour; }
  void setRGB(std::int32_t colour) const {
    ref_.change([colour](Format& f) { f.fontColour = colour; });
  }

 private:
  FormatRef ref_;
};

}  // namespace zeltapj::richtext
