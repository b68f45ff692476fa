// fuzzText: the UTF-16 text a fuzz input stands for — each byte one character (so 0x80 to 0xFF
// come in as 8-bit text), or, after a UTF-16LE byte order mark, UTF-16LE units (so characters
// above 0xFF and lone surrogates come in too).
#pragma once

#include <cstddef>
#include <string_view>

#include "automation/BStr.h"

namespace zeltapj::fuzzing {

[[nodiscard]] inline automation::BStr fuzzText(std::string_view bytes) {
  automation::BStr text;
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                           (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    return text;
  }
  for (const char c : bytes) text.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace zeltapj::fuzzing
