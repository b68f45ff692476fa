// Conversions between the component's Variant and OLE's VARIANT.
#include "automation/com/VariantConversion.h"

#include <windows.h>

#include <limits>

#include "automation/Error.h"
#include "automation/com/BstrConversion.h"
#include "automation/com/ObjectIdentity.h"

namespace zeltapj::automation::com {

namespace {

// Carries values across the boundary between OLE callers and the component. Incoming values go
// through fromVariant, which picks the reader by type tag and hands wide integers and object
// pointers to the two helpers here; outgoing ones go through toVariant. WriteBack builds on
// toVariant for by-reference arguments: its constructor converts and may throw, while commit only
// stores, so a caller can construct all of them before committing the first. converted_ owns its
// string or object until commit passes it on.
Variant integral(long long value) {
  if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())
    return Variant(static_cast<std::int32_t>(value));
  // A VT_UI4 of 3000000000 lands here. Doubles hold whole numbers exactly up to 2^53, so a larger
  // VT_I8 may be rounded.
  return Variant(static_cast<double>(value));
}

Variant objectOf(IUnknown* unknown) {
  if (unknown == nullptr) return Variant(nullptr);
  IDispatch* dispatch = nullptr;
  if (FAILED(unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))))
    throw Error(errc::TypeMismatch);
  Variant result(objectFromDispatch(dispatch));
  dispatch->Release();
  return result;
}

}  // namespace

Variant fromVariant(const VARIANT& value) {
  const bool byRef = (V_VT(&value) & VT_BYREF) != 0;
  // Only the by-reference bit is masked off; VT_ARRAY stays in the tag, so an array of longs
  // matches no case and reaches the throw.
  const VARTYPE type = V_VT(&value) & ~VT_BYREF;
  if (byRef && V_BYREF(&value) == nullptr) throw Error(errc::TypeMismatch);
  switch (type) {
    case VT_EMPTY: return Variant();
    case VT_NULL: return Variant::null();
    case VT_BOOL: return Variant((byRef ? *V_BOOLREF(&value) : V_BOOL(&value)) != VARIANT_FALSE);
    case VT_UI1: return Variant(static_cast<std::uint8_t>(byRef ? *V_UI1REF(&value) : V_UI1(&value)));
    case VT_I2: return Variant(static_cast<std::int16_t>(byRef ? *V_I2REF(&value) : V_I2(&value)));
    case VT_I4: return Variant(static_cast<std::int32_t>(byRef ? *V_I4REF(&value) : V_I4(&value)));
    case VT_R4: return Variant(byRef ? *V_R4REF(&value) : V_R4(&value));
    case VT_R8: return Variant(byRef ? *V_R8REF(&value) : V_R8(&value));
    case VT_BSTR: return Variant(fromBstr(byRef ? *V_BSTRREF(&value) : V_BSTR(&value)));
    case VT_DISPATCH: return objectOf(byRef ? *V_DISPATCHREF(&value) : V_DISPATCH(&value));
    case VT_UNKNOWN: return objectOf(byRef ? *V_UNKNOWNREF(&value) : V_UNKNOWN(&value));
    case VT_ERROR: return Variant::errorValue(static_cast<std::int32_t>(byRef ? *V_ERRORREF(&value) : V_ERROR(&value)));
    // The inner VARIANT may itself be by reference, hence the recursion; without VT_BYREF this tag
    // falls out to the throw.
    case VT_VARIANT:
      if (byRef) return fromVariant(*V_VARIANTREF(&value));
      break;
    // Widened to 16 bits because the Variant's byte is unsigned: -1 would turn into 255.
    case VT_I1: return Variant(static_cast<std::int16_t>(byRef ? *V_I1REF(&value) : V_I1(&value)));
    case VT_UI2: return Variant(static_cast<std::int32_t>(byRef ? *V_UI2REF(&value) : V_UI2(&value)));
    case VT_UI4: return integral(byRef ? *V_UI4REF(&value) : V_UI4(&value));
    case VT_INT: return integral(byRef ? *V_INTREF(&value) : V_INT(&value));
    case VT_UINT: return integral(byRef ? *V_UINTREF(&value) : V_UINT(&value));
    case VT_I8: return integral(byRef ? *V_I8REF(&value) : V_I8(&value));
    default: break;
  }
  throw Error(errc::TypeMismatch, u"The component does not take a value of this automation type.");
}

void toVariant(const Variant& value, VARIANT& out) {
  VariantInit(&out);
  const Variant& v = value.value();
  switch (v.type()) {
    case VarType::Empty: return;
    case VarType::Null: V_VT(&out) = VT_NULL; return;
    case VarType::Boolean:
      V_VT(&out) = VT_BOOL;
      V_BOOL(&out) = v.boolean() ? VARIANT_TRUE : VARIANT_FALSE;
      return;
    case VarType::Byte: V_VT(&out) = VT_UI1; V_UI1(&out) = v.byte(); return;
    case VarType::Integer: V_VT(&out) = VT_I2; V_I2(&out) = v.integer(); return;
    case VarType::Long: V_VT(&out) = VT_I4; V_I4(&out) = v.longValue(); return;
    case VarType::Single: V_VT(&out) = VT_R4; V_R4(&out) = v.single(); return;
    case VarType::Double: V_VT(&out) = VT_R8; V_R8(&out) = v.doubleValue(); return;
    case VarType::String: {
      // Built before the tag is set: if the conversion throws, out is still VT_EMPTY and holds
      // nothing to free.
      BSTR text = toBstr(v.string());
      V_VT(&out) = VT_BSTR;
      V_BSTR(&out) = text;
      return;
    }
    case VarType::Object: {
      IDispatch* dispatch = dispatchOf(v.object());
      V_VT(&out) = VT_DISPATCH;
      V_DISPATCH(&out) = dispatch;
      return;
    }
    case VarType::Error: V_VT(&out) = VT_ERROR; V_ERROR(&out) = v.errorCode(); return;
  }
}

// Keeps the address of byRef, not a copy, so that VARIANT must stay alive until commit.
WriteBack::WriteBack(const Variant& value, const VARIANT& byRef) : target_(&byRef) {
  VariantInit(&converted_);
  const VARTYPE type = V_VT(&byRef) & ~VT_BYREF;
  toVariant(value, converted_);
  if (type == VT_VARIANT) return;
  try {
    if (type == VT_DISPATCH || type == VT_UNKNOWN) {
      // An object stays an object: VariantChangeType would read its default member instead.
      if (V_VT(&converted_) != VT_DISPATCH) throw Error(errc::TypeMismatch);
    } else if (V_VT(&converted_) != type) {
      // Lists the types commit can store; letting another one through would make commit drop the
      // value silently.
      switch (type) {
        case VT_BOOL: case VT_UI1: case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_ERROR: case VT_BSTR: break;
        default: throw Error(errc::TypeMismatch);
      }
      // A Long of 70000 for a VT_I2 target fails with DISP_E_OVERFLOW and raises Overflow; other
      // failures become TypeMismatch.
      const HRESULT hr = VariantChangeType(&converted_, &converted_, 0, type);
      if (FAILED(hr)) throw Error(hr == DISP_E_OVERFLOW ? errc::Overflow : errc::TypeMismatch);
    }
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the converted string
    // or object is freed here.
    VariantClear(&converted_);
    throw;
  }
}

// Takes over the VARIANT's content as it is, then empties the source so that the content is freed
// once and the source's commit does nothing.
WriteBack::WriteBack(WriteBack&& other) noexcept : converted_(other.converted_), target_(other.target_) {
  VariantInit(&other.converted_);
  other.target_ = nullptr;
}

WriteBack::~WriteBack() { VariantClear(&converted_); }

void WriteBack::commit() noexcept {
  // Null after a move or an earlier commit, so a repeated call stores nothing.
  if (target_ == nullptr) return;
  const VARTYPE type = V_VT(target_) & ~VT_BYREF;
  switch (type) {
    case VT_VARIANT: {
      VARIANT* variable = V_VARIANTREF(target_);
      VariantClear(variable);
      *variable = converted_;
      break;
    }
    case VT_BOOL: *V_BOOLREF(target_) = V_BOOL(&converted_); break;
    case VT_UI1: *V_UI1REF(target_) = V_UI1(&converted_); break;
    case VT_I2: *V_I2REF(target_) = V_I2(&converted_); break;
    case VT_I4: *V_I4REF(target_) = V_I4(&converted_); break;
    case VT_R4: *V_R4REF(target_) = V_R4(&converted_); break;
    case VT_R8: *V_R8REF(target_) = V_R8(&converted_); break;
    case VT_ERROR: *V_ERRORREF(target_) = V_ERROR(&converted_); break;
    case VT_BSTR:
      SysFreeString(*V_BSTRREF(target_));
      *V_BSTRREF(target_) = V_BSTR(&converted_);
      break;
    case VT_DISPATCH:
    case VT_UNKNOWN: {
      // IDispatch derives from IUnknown, so one slot type serves both tags; the reference held by
      // converted_ passes to the slot without an AddRef.
      IUnknown** slot = reinterpret_cast<IUnknown**>(V_BYREF(target_));
      if (*slot != nullptr) (*slot)->Release();
      *slot = V_DISPATCH(&converted_);
      break;
    }
    default: return;  // refused by the constructor
  }
  // Ownership has moved to the caller's variable.
  VariantInit(&converted_);
  target_ = nullptr;
}

}  // namespace zeltapj::automation::com
