// The shared half of the dual vtables: IUnknown and IDispatch forwarded to the object, and the
// call of a member through Invoke.
#include "automation/com/DualInterface.h"

#include "automation/com/DispatchObject.h"

namespace zeltapj::automation::com {

namespace {
// Only a view: the array passed to setDualVtables() must outlive its use here. While it is empty,
// lookups return null.
std::span<const DualVtable> installed;
}  // namespace

// Replaces the earlier set without a lock. Each DispatchObject looks its vtable up once, in its
// constructor, so objects made before this call do not gain one.
void setDualVtables(std::span<const DualVtable> vtables) { installed = vtables; }

// With a null result DispatchObject refuses the dual interface id in QueryInterface, and its
// clients are left with IDispatch.
const VtableSlot* dualVtableOf(REFIID iid) {
  for (const DualVtable& v : installed)
    if (IsEqualIID(v.iid, iid)) return v.slots;
  return nullptr;
}

// The facet is a member of its owner and has no count of its own. Forwarding keeps one lifetime
// and one identity: asking for IUnknown here gives the same pointer as asking through IDispatch.
HRESULT STDMETHODCALLTYPE dualQueryInterface(DualFacet* self, REFIID riid, void** out) {
  return self->owner->QueryInterface(riid, out);
}
ULONG STDMETHODCALLTYPE dualAddRef(DualFacet* self) { return self->owner->AddRef(); }
ULONG STDMETHODCALLTYPE dualRelease(DualFacet* self) { return self->owner->Release(); }
HRESULT STDMETHODCALLTYPE dualGetTypeInfoCount(DualFacet* self, UINT* count) {
  return self->owner->GetTypeInfoCount(count);
}
HRESULT STDMETHODCALLTYPE dualGetTypeInfo(DualFacet* self, UINT index, LCID lcid, ITypeInfo** info) {
  return self->owner->GetTypeInfo(index, lcid, info);
}
HRESULT STDMETHODCALLTYPE dualGetIDsOfNames(DualFacet* self, REFIID riid, LPOLESTR* names, UINT count, LCID lcid,
                                            DISPID* ids) {
  return self->owner->GetIDsOfNames(riid, names, count, lcid, ids);
}
HRESULT STDMETHODCALLTYPE dualInvoke(DualFacet* self, DISPID id, REFIID riid, LCID lcid, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, UINT* argError) {
  return self->owner->Invoke(id, riid, lcid, flags, params, result, exception, argError);
}

namespace {

// Moves a result into the caller's typed [out, retval] slot.
HRESULT storeResult(VARIANT& result, VARTYPE type, void* slot) {
  if (type == VT_VARIANT) {
    *static_cast<VARIANT*>(slot) = result;
    // The bitwise copy moved any string or object to the caller. Emptying the source keeps
    // vtableCall() from freeing it in VariantClear.
    VariantInit(&result);
    return S_OK;
  }
  // Converts in place, so a VT_I4 of 7 wanted as VT_BSTR becomes the string "7". On failure the
  // caller's slot is not written.
  if (V_VT(&result) != type) {
    const HRESULT hr = VariantChangeType(&result, &result, 0, type);
    if (FAILED(hr)) return hr;
  }
  switch (type) {
    case VT_BOOL: *static_cast<VARIANT_BOOL*>(slot) = V_BOOL(&result); break;
    case VT_UI1: *static_cast<BYTE*>(slot) = V_UI1(&result); break;
    case VT_I2: *static_cast<SHORT*>(slot) = V_I2(&result); break;
    case VT_I4: *static_cast<LONG*>(slot) = V_I4(&result); break;
    case VT_R4: *static_cast<FLOAT*>(slot) = V_R4(&result); break;
    case VT_R8: *static_cast<DOUBLE*>(slot) = V_R8(&result); break;
    case VT_BSTR: *static_cast<BSTR*>(slot) = V_BSTR(&result); break;
    case VT_DISPATCH: *static_cast<IDispatch**>(slot) = V_DISPATCH(&result); break;
    // `result` keeps its contents here, and vtableCall() releases them.
    default: return DISP_E_TYPEMISMATCH;
  }
  // Ownership of a string or object has moved to the caller.
  VariantInit(&result);
  return S_OK;
}

// An [out, retval] slot holds nothing until the call has succeeded: a caller that frees it after a
// failure frees nothing.
void clearResult(VARTYPE type, void* slot) {
  switch (type) {
    case VT_VARIANT: VariantInit(static_cast<VARIANT*>(slot)); break;
    case VT_BOOL: *static_cast<VARIANT_BOOL*>(slot) = VARIANT_FALSE; break;
    case VT_UI1: *static_cast<BYTE*>(slot) = 0; break;
    case VT_I2: *static_cast<SHORT*>(slot) = 0; break;
    case VT_I4: *static_cast<LONG*>(slot) = 0; break;
    case VT_R4: *static_cast<FLOAT*>(slot) = 0; break;
    case VT_R8: *static_cast<DOUBLE*>(slot) = 0; break;
    case VT_BSTR: *static_cast<BSTR*>(slot) = nullptr; break;
    case VT_DISPATCH: *static_cast<IDispatch**>(slot) = nullptr; break;
    default: break;
  }
}

}  // namespace

HRESULT vtableCall(DualFacet* self, DISPID id, WORD kind, VARIANT* args, UINT count, VARTYPE resultType,
                   void* resultSlot) noexcept {
  if (resultSlot != nullptr) clearResult(resultType, resultSlot);
  const bool isPut = (kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS params{args, isPut ? &put : nullptr, count, isPut ? 1u : 0u};
  VARIANT result;
  VariantInit(&result);
  EXCEPINFO exception{};
  UINT argError = 0;
  HRESULT hr = self->owner->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &params,
                                   resultSlot != nullptr ? &result : nullptr, &exception, &argError);
  if (hr == DISP_E_EXCEPTION) {
    // The error information is set already; the vtable caller learns the number from the HRESULT.
    hr = exception.scode != 0 ? exception.scode : E_FAIL;
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
  } else if (SUCCEEDED(hr) && resultSlot != nullptr) {
    hr = storeResult(result, resultType, resultSlot);
  }
  VariantClear(&result);
  return hr;
}

}  // namespace zeltapj::automation::com
