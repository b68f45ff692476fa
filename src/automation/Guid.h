// Guid: a class identifier as GUID lays it out, and its registry text form, for finding a class
// by CLSID as CoCreateInstance does.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "automation/BStr.h"

namespace zeltapj::automation {

struct Guid {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::array<std::uint8_t, 8> data4{};
  friend bool operator==(const Guid&, const Guid&) = default;
};

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", hex digits in either case; nothing for other text.
[[nodiscard]] std::optional<Guid> parseGuid(BStrView text);

}  // namespace zeltapj::automation
