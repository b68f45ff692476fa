// SAFEARRAY to and from SafeArray, element by element through the VARIANT conversions.
#include "automation/com/SafeArrayConversion.h"

#include <windows.h>

#include <cstring>
#include <span>
#include <vector>

#include "automation/Error.h"
#include "automation/com/VariantConversion.h"

namespace zeltapj::automation::com {

namespace {

// VB's array element types; their VARTYPEs are VB's VarType numbers.
bool isArrayElementType(VARTYPE type) {
  switch (type) {
    case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_CY: case VT_DATE: case VT_BSTR: case VT_DISPATCH:
    case VT_ERROR: case VT_BOOL: case VT_VARIANT: case VT_UNKNOWN: case VT_DECIMAL: case VT_UI1:
      return true;
    default:
      return false;
  }
}

// Access to a SAFEARRAY's elements for one scope.
class DataAccess {
 public:
  explicit DataAccess(SAFEARRAY* array) : array_(array) {
    if (FAILED(SafeArrayAccessData(array_, &data_))) throw Error(errc::TypeMismatch, u"The array is locked.");
  }
  ~DataAccess() { SafeArrayUnaccessData(array_); }
  DataAccess(const DataAccess&) = delete;
  DataAccess& operator=(const DataAccess&) = delete;
  [[nodiscard]] unsigned char* element(std::size_t offset) const {
    return static_cast<unsigned char*>(data_) + offset * SafeArrayGetElemsize(array_);
  }

 private:
  SAFEARRAY* array_;
  void* data_ = nullptr;
};

// Steps one index per dimension through storage order, the first varying fastest.
void stepIndices(std::vector<std::int32_t>& indices, std::span<const ArrayBound> bounds) {
  for (std::size_t d = 0; d < indices.size(); ++d) {
    if (++indices[d] < bounds[d].lower + static_cast<std::int64_t>(bounds[d].count)) return;
    indices[d] = bounds[d].lower;
  }
}

}  // namespace

SafeArray fromSafeArray(const SAFEARRAY* array, VARTYPE elementType) {
  if (!isArrayElementType(elementType)) throw Error(errc::TypeMismatch, u"The component does not take arrays of this type.");
  if (array == nullptr) throw Error(errc::TypeMismatch, u"The array has not been dimensioned.");
  auto* source = const_cast<SAFEARRAY*>(array);  // read only; the API takes no const
  const UINT dimensions = SafeArrayGetDim(source);
  if (dimensions == 0) throw Error(errc::TypeMismatch, u"The array has no dimension.");
  std::vector<ArrayBound> bounds;
  for (UINT d = 1; d <= dimensions; ++d) {
    LONG lower = 0;
    LONG upper = 0;
    if (FAILED(SafeArrayGetLBound(source, d, &lower)) || FAILED(SafeArrayGetUBound(source, d, &upper)))
      throw Error(errc::TypeMismatch);
    const std::int64_t count = static_cast<std::int64_t>(upper) - lower + 1;
    bounds.push_back({static_cast<std::int32_t>(lower), static_cast<std::uint32_t>(count < 0 ? 0 : count)});
  }
  SafeArray result(static_cast<VarType>(elementType), bounds);
  const std::size_t count = result.elements().size();
  if (count == 0) return result;
  const DataAccess access(source);
  std::vector<std::int32_t> indices;
  for (const ArrayBound& b : bounds) indices.push_back(b.lower);
  for (std::size_t offset = 0; offset < count; ++offset) {
    // Each element read as the by-reference VARIANT of its own type.
    VARIANT reference;
    V_VT(&reference) = static_cast<VARTYPE>(VT_BYREF | elementType);
    V_BYREF(&reference) = access.element(offset);
    result.set(std::span<const std::int32_t>(indices), fromVariant(reference));
    stepIndices(indices, bounds);
  }
  return result;
}

SAFEARRAY* toSafeArray(const SafeArray& array) {
  const auto elementType = static_cast<VARTYPE>(array.elementType());
  std::vector<SAFEARRAYBOUND> bounds;
  for (const ArrayBound& b : array.bounds()) bounds.push_back({b.count, b.lower});
  SAFEARRAY* result = SafeArrayCreate(elementType, static_cast<UINT>(bounds.size()), bounds.data());
  if (result == nullptr) throw Error(errc::OutOfMemory);
  try {
    const DataAccess access(result);
    const std::span<const Variant> elements = array.elements();
    for (std::size_t offset = 0; offset < elements.size(); ++offset) {
      VARIANT value;
      toVariant(elements[offset], value);
      unsigned char* slot = access.element(offset);
      if (elementType == VT_VARIANT) {
        std::memcpy(slot, &value, sizeof value);  // the array owns what the VARIANT held now
        continue;
      }
      // Nothing in an array of Unknown travels as a null IDispatch.
      const bool fits = V_VT(&value) == elementType || (elementType == VT_UNKNOWN && V_VT(&value) == VT_DISPATCH);
      if (!fits) {
        VariantClear(&value);
        throw Error(errc::TypeMismatch);
      }
      if (elementType == VT_DECIMAL) {
        DECIMAL decimal = V_DECIMAL(&value);
        decimal.wReserved = 0;
        std::memcpy(slot, &decimal, sizeof decimal);
      } else {
        std::memcpy(slot, &V_UI1(&value), SafeArrayGetElemsize(result));  // a BSTR or interface moves over
      }
    }
  } catch (...) {
    SafeArrayDestroy(result);
    throw;
  }
  return result;
}

}  // namespace zeltapj::automation::com
