// Creating objects by ProgID and finding running ones through COM.
#include "automation/com/ComRuntime.h"

#include <windows.h>

#include <string>

#include "automation/Error.h"
#include "automation/com/ComErrors.h"
#include "automation/com/ComPtr.h"
#include "automation/com/ObjectIdentity.h"

namespace zeltapj::automation::com {

namespace {

CLSID classOf(BStrView progId) {
  // CLSIDFromProgID needs a terminating null, which a view does not promise, hence the copy.
  const std::wstring name(progId.begin(), progId.end());
  CLSID clsid;
  if (FAILED(CLSIDFromProgID(name.c_str(), &clsid))) throw Error(errc::CannotCreateObject);
  return clsid;
}

// Borrows `unknown`; the caller keeps its reference. The IDispatch obtained here is released on
// return, and an object without one is reported like a class that cannot be created.
ObjectPtr objectOf(IUnknown* unknown) {
  ComPtr<IDispatch> dispatch;
  if (FAILED(unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(dispatch.put()))))
    throw Error(errc::CannotCreateObject);
  return objectFromDispatch(dispatch.get());
}

}  // namespace

ObjectPtr ComRuntime::createObject(BStrView progId) const {
  const CLSID clsid = classOf(progId);
  ComPtr<IUnknown> created;
  // Accepts servers in this process or in another one on this machine, but not remote ones.
  const HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                                      reinterpret_cast<void**>(created.put()));
  // An error the class's own creation raised reaches the caller as it was raised.
  if (HRESULT_FACILITY(hr) == FACILITY_CONTROL) throw errorOfHresult(hr);
  // Comes after the FACILITY_CONTROL test: 0x800A000D is thrown as error 13, whereas an
  // unregistered class ends here.
  if (FAILED(hr)) throw Error(errc::CannotCreateObject);
  return objectOf(created.get());
}

ObjectPtr ComRuntime::getObject(BStrView progId) const {
  const CLSID clsid = classOf(progId);
  ComPtr<IUnknown> active;
  // Finds only an instance that is already registered as running; it starts none, and any failure
  // gives the same error as an unknown ProgID.
  if (FAILED(GetActiveObject(clsid, nullptr, active.put()))) throw Error(errc::CannotCreateObject);
  return objectOf(active.get());
}

}  // namespace zeltapj::automation::com
