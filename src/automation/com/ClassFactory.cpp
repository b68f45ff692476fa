// Creating the server's objects for COM.
#include "automation/com/ClassFactory.h"

#include <windows.h>

#include "automation/com/ComErrors.h"
#include "automation/com/ComPtr.h"
#include "automation/com/DispatchObject.h"
#include "automation/com/ServerModule.h"

namespace zeltapj::automation::com {

// A factory counts as a live object: a caller may hold one without locking the server.
ClassFactory::ClassFactory(const ServerClass& serverClass) : class_(serverClass) { server::objectCreated(); }
// Balances the count the constructor took. The destructor is private, so a factory is destroyed
// through Release and not by a direct delete.
ClassFactory::~ClassFactory() { server::objectDestroyed(); }

HRESULT ClassFactory::QueryInterface(REFIID riid, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IClassFactory)) return E_NOINTERFACE;
  *out = static_cast<IClassFactory*>(this);
  AddRef();
  return S_OK;
}

ULONG ClassFactory::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG ClassFactory::Release() {
  // The count starts at 1 for whoever made the factory. The result is kept in a local because the
  // members are gone once the object has deleted itself.
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, REFIID riid, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  return guardEntry(IID_IClassFactory, [&]() -> HRESULT {
    const ObjectPtr object = class_.create();
    // wrap() returns null for a null object, so this must be caught before the wrapper is
    // dereferenced below.
    if (!object) return E_UNEXPECTED;
    // wrap() has already added a reference, which adopt() takes over and releases on return.
    // QueryInterface adds the caller's own, so a refused interface id leaves no reference behind.
    const auto dispatch = ComPtr<IDispatch>::adopt(DispatchObject::wrap(object));
    return dispatch->QueryInterface(riid, out);
  });
}

HRESULT ClassFactory::LockServer(BOOL lock) {
  server::lock(lock != FALSE);
  return S_OK;
}

}  // namespace zeltapj::automation::com
