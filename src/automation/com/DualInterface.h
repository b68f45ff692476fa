// DualInterface: the vtable half of the component's dual interfaces. Each member's vtable
// entry (generated from the type-library table) packs its arguments as VARIANTs and goes through
// the object's IDispatch::Invoke, so early-bound and late-bound callers run the same member
// code and see the same errors.
#pragma once

#include <windows.h>

#include <span>

namespace zeltapj::automation::com {

class DispatchObject;

// What an interface pointer of a dual interface points at: the vtable and the object.
struct DualFacet {
  const void* vtable;
  DispatchObject* owner;
};

// A vtable slot as an untyped function pointer (every entry has its own signature).
using VtableSlot = void (*)();

struct DualVtable {
  IID iid;
  const VtableSlot* slots;
};

// The vtables of the library's interfaces: the generated thunks install theirs when the DLL
// loads; a program without them has IDispatch only.
void setDualVtables(std::span<const DualVtable> vtables);
// The vtable of an interface, or null.
[[nodiscard]] const VtableSlot* dualVtableOf(REFIID iid);

// The first seven slots of every dual vtable: IUnknown and IDispatch, forwarded to the owner.
HRESULT STDMETHODCALLTYPE dualQueryInterface(DualFacet* self, REFIID riid, void** out);
ULONG STDMETHODCALLTYPE dualAddRef(DualFacet* self);
ULONG STDMETHODCALLTYPE dualRelease(DualFacet* self);
HRESULT STDMETHODCALLTYPE dualGetTypeInfoCount(DualFacet* self, UINT* count);
HRESULT STDMETHODCALLTYPE dualGetTypeInfo(DualFacet* self, UINT index, LCID lcid, ITypeInfo** info);
HRESULT STDMETHODCALLTYPE dualGetIDsOfNames(DualFacet* self, REFIID riid, LPOLESTR* names, UINT count, LCID lcid,
                                            DISPID* ids);
HRESULT STDMETHODCALLTYPE dualInvoke(DualFacet* self, DISPID id, REFIID riid, LCID lcid, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, UINT* argError);

// One member called through its vtable entry: `args` last argument first, as Invoke takes them
// (a property put's value at index 0). A result, when `resultSlot` is given, is converted to
// `resultType` and stored there (the caller owns it); the slot is emptied first, so that a failed
// call leaves nothing in it. A raised error comes back as its HRESULT with the thread's IErrorInfo
// set. The generated entries refuse null pointers (E_POINTER) before they get here.
[[nodiscard]] HRESULT vtableCall(DualFacet* self, DISPID id, WORD kind, VARIANT* args, UINT count,
                                 VARTYPE resultType, void* resultSlot) noexcept;

}  // namespace zeltapj::automation::com
