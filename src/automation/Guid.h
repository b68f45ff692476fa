// Guid: a class, interface or library identifier as GUID lays it out, read from and written as
// its registry text (for finding a class by CLSID as CoCreateInstance does, and for the type
// library's identities).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "automation/BStr.h"

namespace zeltapj::automation {


struct Guid {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::array<std::uint8_t, 8> data4{};

  friend constexpr bool operator==(const Guid&, const Guid&) = default;
};

namespace detail {

constexpr int hexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// Reads `digits` hex digits at `pos`; nullopt if any is not a hex digit.
constexpr std::optional<std::uint32_t> hexField(BStrView text, std::size_t pos,
                                                std::size_t digits) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    const int d = hexDigit(text[pos + i]);
    if (d < 0) return std::nullopt;
    value = (value << 4) | static_cast<std::uint32_t>(d);
  }
  return value;
}

}  // namespace detail

// The registry form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", hex digits in either case, as
// CLSIDFromString takes it; anything else (no braces, wrong lengths, stray characters) is
// rejected rather than half-read.
[[nodiscard]] constexpr std::optional<Guid> parseGuid(BStrView text) {
  if (text.size() != 38 || text[0] != u'{' || text[37] != u'}' || text[9] != u'-' ||
      text[14] != u'-' || text[19] != u'-' || text[24] != u'-') {
    return std::nullopt;
  }
  Guid guid;
  const auto d1 = detail::hexField(text, 1, 8);
  const auto d2 = detail::hexField(text, 10, 4);
  const auto d3 = detail::hexField(text, 15, 4);
  if (!d1 || !d2 || !d3) return std::nullopt;
  guid.data1 = *d1;
  guid.data2 = static_cast<std::uint16_t>(*d2);
  guid.data3 = static_cast<std::uint16_t>(*d3);
  // The fourth group carries the first two bytes of data4, the fifth the other six.
  constexpr std::size_t kBytePos[8] = {20, 22, 25, 27, 29, 31, 33, 35};
  for (std::size_t i = 0; i < 8; ++i) {
    const auto byte = detail::hexField(text, kBytePos[i], 2);
    if (!byte) return std::nullopt;
    guid.data4[i] = static_cast<std::uint8_t>(*byte);
  }
  return guid;
}

// A GUID written in the source: malformed text stops the build instead of yielding a zero id.
consteval Guid guidOf(BStrView text) {
  const auto guid = parseGuid(text);
  if (!guid) throw "malformed GUID text";
  return *guid;
}

// The registry form with upper-case hex digits, as the component's identities are written.
[[nodiscard]] BStr toString(const Guid& guid);

}  // namespace zeltapj::automation
