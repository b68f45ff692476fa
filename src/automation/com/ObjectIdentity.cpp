// Objects across the boundary: the component's own come back as themselves, foreign ones are
// wrapped once; enumerators cross as IEnumVARIANT.
#include "automation/com/ObjectIdentity.h"

#include "automation/com/ComPtr.h"
#include "automation/Error.h"
#include "automation/com/DispatchObject.h"
#include "automation/com/EnumVariant.h"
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

Variant valueOfUnknown(IUnknown* unknown) {
  if (unknown == nullptr) return Variant(nullptr);
  ComPtr<IEnumVARIANT> enumerator;
  if (SUCCEEDED(unknown->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(enumerator.put()))))
    return Variant::unknown(std::make_shared<ForeignEnumerator>(std::move(enumerator)));
  ComPtr<IDispatch> dispatch;
  if (SUCCEEDED(unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(dispatch.put()))))
    return Variant(objectFromDispatch(dispatch.get()));
  return Variant::unknown(std::make_shared<ForeignUnknown>(ComPtr<IUnknown>::share(unknown)));
}

IUnknown* unknownOf(const UnknownPtr& reference) {
  if (!reference) return nullptr;
  if (const auto* foreign = dynamic_cast<const ForeignUnknown*>(reference.get())) {
    foreign->get()->AddRef();
    return foreign->get();
  }
  if (const auto* foreign = dynamic_cast<const ForeignEnumerator*>(reference.get())) {
    foreign->enumVariant()->AddRef();
    return foreign->enumVariant();
  }
  if (auto enumerator = std::dynamic_pointer_cast<Enumerator>(reference)) return EnumVariantObject::wrap(std::move(enumerator));
  throw Error(errc::TypeMismatch, u"This reference cannot be passed outside the component.");
}

}  // namespace zeltapj::automation::com
