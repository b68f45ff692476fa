// SafeArrayConversion: the component's arrays to and from OLE's SAFEARRAY, bounds and element
// order kept (the first index varying fastest in both).
#pragma once

#include <windows.h>

#include "automation/SafeArray.h"

namespace zeltapj::automation::com {

// The array a VT_ARRAY VARIANT holds, of `elementType` (its VARTYPE without VT_ARRAY). 13 for
// an array not yet dimensioned, of no dimension, or of an element type VB's arrays do not have.
[[nodiscard]] SafeArray fromSafeArray(const SAFEARRAY* array, VARTYPE elementType);

// A new SAFEARRAY with the array's bounds and elements, owned by the caller; the VARTYPE of its
// elements is the array's element type.
[[nodiscard]] SAFEARRAY* toSafeArray(const SafeArray& array);

}  // namespace zeltapj::automation::com
