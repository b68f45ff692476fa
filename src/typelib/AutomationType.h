// AutomationType: the automation types a member of the type library takes or returns.
#pragma once

#include <cstdint>
#include <string_view>

namespace zeltapj::typelib {

// The description's own vocabulary, not the runtime Variant's: the Windows build turns it
// into IDL, and the dispatcher maps it onto the Variant conversions.
enum class AutomationType : std::uint8_t {
  Void,      // no result
  Boolean,   // VARIANT_BOOL: -1 and 0
  Byte,      // unsigned 8-bit
  Integer,   // I2
  Long,      // I4
  Single,    // R4
  Double,    // R8
  String,    // BSTR
  Variant,   // VARIANT
  Object,    // IDispatch
  ZLTError,  // the public enumeration, an I4 on the wire
  LangIDs,   // the public enumeration, an I4 on the wire
};

// The type as a VB declaration names it ("Long", "ZLTError"); empty for Void.
[[nodiscard]] std::string_view typeName(AutomationType type);

}  // namespace zeltapj::typelib
