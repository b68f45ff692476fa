// MarkupScan: where a tag ends in XML read as bytes, for the stand-ins that edit files in place.
#pragma once

#include <cstddef>
#include <string_view>

namespace zeltapj::peers {

// Past the ">" that ends the tag whose "<" stands at `at`, outside quoted attribute values
// (which a lenient parse lets hold "<" and ">"); markup.size() when the markup ends inside it.
[[nodiscard]] constexpr std::size_t pastTagEnd(std::string_view markup, std::size_t at) noexcept {
  char quote = 0;
  for (std::size_t j = at + 1; j < markup.size(); ++j) {
    const char c = markup[j];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return j + 1;
    }
  }
  return markup.size();
}

}  // namespace zeltapj::peers
