// BStr and BSTR share UTF-16 code units; embedded null characters are kept.
#include "automation/com/BstrConversion.h"

#include <new>

namespace zeltapj::automation::com {

BStr fromBstr(BSTR text) {
  if (text == nullptr) return {};
  return BStr(reinterpret_cast<const char16_t*>(text), SysStringLen(text));
}

BSTR toBstr(BStrView text) {
  BSTR result = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), static_cast<UINT>(text.size()));
  if (result == nullptr) throw std::bad_alloc();
  return result;
}

}  // namespace zeltapj::automation::com
