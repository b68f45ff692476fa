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

// A value on its way into the caller's variable behind a VT_BYREF VARIANT: a VARIANT* takes it
// as it is, a typed one (BSTR*, long*, VARIANT_BOOL* ...) gets it converted to its type. The
// conversion happens first (13, or 6 on overflow, when it cannot be done) and the store later,
// so that a call whose write-backs cannot all be made changes none of the caller's variables.
class WriteBack {
 public:
  WriteBack(const Variant& value, const VARIANT& byRef);
  ~WriteBack();
  WriteBack(WriteBack&& other) noexcept;
  WriteBack(const WriteBack&) = delete;
  WriteBack& operator=(const WriteBack&) = delete;
  WriteBack& operator=(WriteBack&&) = delete;

  // Stores the value, freeing what the variable held before.
  void commit() noexcept;

 private:
  VARIANT converted_;
  const VARIANT* target_;
};

}  // namespace zeltapj::automation::com
