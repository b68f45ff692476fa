// Objects across the boundary: the component's own come back as themselves, foreign ones are
// wrapped once.
#include "automation/com/ObjectIdentity.h"

#include "automation/com/ComPtr.h"
#include "automation/com/DispatchObject.h"
#include "automation/com/ForeignObject.h"

namespace zeltapj::automation::com {

ObjectPtr objectFromDispatch(IDispatch* dispatch) {
  if (dispatch == nullptr) return nullptr;
  ComPtr<IDispatch> own;
  if (SUCCEEDED(dispatch->QueryInterface(kIID_ComponentObject, reinterpret_cast<void**>(own.put()))))
    return static_cast<DispatchObject*>(own.get())->object();
  return ForeignObject::of(dispatch);
}

IDispatch* dispatchOf(const ObjectPtr& object) {
  if (!object) return nullptr;
  if (const auto* foreign = dynamic_cast<const ForeignObject*>(object.get())) {
    foreign->dispatch()->AddRef();
    return foreign->dispatch();
  }
  return DispatchObject::wrap(object);
}

}  // namespace zeltapj::automation::com
