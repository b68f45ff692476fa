// VariantConversion: Variant to and from VARIANT, objects included, and the write-back of a
// by-reference argument into the caller's typed variable.
#pragma once

#include <windows.h>

#include "automation/Variant.h"

namespace zeltapj::automation::com {

// The value a VARIANT holds, looking through VT_BYREF. Integer types the Variant has no
// place for become Long when they fit and Double otherwise; VT_UNKNOWN becomes an object when
// it offers IDispatch. Types the component does not take (dates, currency, decimals, arrays)
// raise 13 rather than arriving changed.
[[nodiscard]] Variant fromVariant(const VARIANT& value);

// Fills `out` (which must hold nothing that needs freeing) with `value`; a by-reference Variant
// gives the value it refers to.
void toVariant(const Variant& value, VARIANT& out);

// Stores `value` into the caller's variable behind a VT_BYREF VARIANT: a VARIANT* takes it as
// it is, a typed one (BSTR*, long*, VARIANT_BOOL* ...) gets it converted to its type (13 when it
// cannot be). What the variable held before is freed.
void writeBack(const Variant& value, const VARIANT& byRef);

}  // namespace zeltapj::automation::com
