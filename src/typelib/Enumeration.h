// Enumeration: a public enumeration of the library with its named constants.
#pragma once

#include <cstdint>
#include <span>

#include "automation/BStr.h"

namespace zeltapj::typelib {

struct EnumConstant {
  automation::BStrView name;
  std::int32_t value = 0;
};

struct Enumeration {
  automation::BStrView name;
  // In declaration order.
  std::span<const EnumConstant> constants;
};

}  // namespace zeltapj::typelib
