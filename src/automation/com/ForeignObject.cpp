// Late-bound calls on a foreign object through IDispatch::Invoke.
#include "automation/com/ForeignObject.h"

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "automation/Error.h"
#include "automation/com/BstrConversion.h"
#include "automation/com/ComErrors.h"
#include "automation/com/VariantConversion.h"

namespace zeltapj::automation::com {

namespace {

// The VARIANTs of one call, cleared whatever happens.
struct CallVariants {
  std::vector<VARIANT> passed;      // rgvarg, last argument first
  std::vector<VARIANT> referenced;  // the variables behind by-reference arguments
  // Every slot starts as VT_EMPTY, so the destructor can clear them all even when converting an
  // argument throws half way. Neither vector may be resized afterwards, since by-reference slots
  // in passed point into referenced.
  explicit CallVariants(std::size_t n) : passed(n), referenced(n) {
    for (std::size_t i = 0; i < n; ++i) {
      VariantInit(&passed[i]);
      VariantInit(&referenced[i]);
    }
  }
  ~CallVariants() {
    for (VARIANT& v : referenced) VariantClear(&v);
    // A by-reference VARIANT does not own what it points at.
    for (VARIANT& v : passed)
      if ((V_VT(&v) & VT_BYREF) == 0) VariantClear(&v);
  }
  CallVariants(const CallVariants&) = delete;
  CallVariants& operator=(const CallVariants&) = delete;
};

// Guards the map in wrappers(), for of() and for the destructor. SRW locks are not recursive, so a
// ForeignObject must not be destroyed on a thread that already holds this one.
SRWLOCK identityLock = SRWLOCK_INIT;
std::map<IUnknown*, std::weak_ptr<ForeignObject>>& wrappers() {
  static auto* map = new std::map<IUnknown*, std::weak_ptr<ForeignObject>>();  // outlives every wrapper
  return *map;
}

}  // namespace

// Needs a non-null dispatch; objectFromDispatch filters null out beforehand. Lookup and creation
// happen under one hold of the lock, so two threads receiving the same object cannot each make a
// wrapper.
std::shared_ptr<ForeignObject> ForeignObject::of(IDispatch* dispatch) {
  // COM's identity rule: the IUnknown of an object is always the same pointer.
  ComPtr<IUnknown> identity;
  if (FAILED(dispatch->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(identity.put()))))
    throw Error(errc::TypeMismatch);
  AcquireSRWLockExclusive(&identityLock);
  std::shared_ptr<ForeignObject> result;
  try {
    auto& map = wrappers();
    // A first sighting inserts an empty weak pointer and a dead wrapper leaves an expired one;
    // lock() gives null for both, and a new wrapper is made.
    result = map[identity.get()].lock();
    if (!result) {
      result = std::make_shared<ForeignObject>(ComPtr<IDispatch>::share(dispatch), identity.get());
      map[identity.get()] = result;
    }
  } catch (...) {
    ReleaseSRWLockExclusive(&identityLock);
    throw;
  }
  ReleaseSRWLockExclusive(&identityLock);
  return result;
}

// identity is stored without a reference of its own and serves as the map key.
ForeignObject::ForeignObject(ComPtr<IDispatch> dispatch, IUnknown* identity)
    : dispatch_(std::move(dispatch)), identity_(identity) {}

// dispatch_ is released only after this body, when the members are destroyed. The foreign object's
// address therefore cannot be reused by another object while its entry is still being removed, and
// the foreign Release runs outside the lock.
ForeignObject::~ForeignObject() {
  AcquireSRWLockExclusive(&identityLock);
  auto& map = wrappers();
  // A new wrapper may already stand in the entry if this one was on its way out meanwhile.
  const auto found = map.find(identity_);
  if (found != map.end() && found->second.expired()) map.erase(found);
  ReleaseSRWLockExclusive(&identityLock);
}

DispId ForeignObject::idOfName(BStrView name) const {
  BSTR text = toBstr(name);
  DISPID id = DISPID_UNKNOWN;
  const HRESULT hr = dispatch_->GetIDsOfNames(IID_NULL, &text, 1, LOCALE_USER_DEFAULT, &id);
  // Freed before the result is examined, so the throw below cannot leak it.
  SysFreeString(text);
  if (FAILED(hr)) throw hr == DISP_E_UNKNOWNNAME ? Error(errc::MemberNotFound) : errorOfHresult(hr);
  return id;
}

Variant ForeignObject::invoke(DispId id, InvokeKind kind, std::span<Variant> args) {
  const std::size_t n = args.size();
  CallVariants call(n);
  for (std::size_t i = 0; i < n; ++i) {
    // IDispatch wants the arguments in reverse: with three, args[0] goes to passed[2] and args[2]
    // to passed[0].
    VARIANT& slot = call.passed[n - 1 - i];
    if (args[i].isByRef()) {
      toVariant(args[i].value(), call.referenced[i]);
      V_VT(&slot) = VT_BYREF | VT_VARIANT;
      V_VARIANTREF(&slot) = &call.referenced[i];
    } else {
      toVariant(args[i], slot);
    }
  }
  // A named argument comes first in rgvarg. The value being put is the last of args, so the
  // reversal has already placed it in passed[0], where this one name applies to it; any index
  // arguments follow unnamed.
  DISPID putId = DISPID_PROPERTYPUT;
  const bool isPut = includes(kind, InvokeKind::PropertyPut) || includes(kind, InvokeKind::PropertyPutRef);
  if (isPut && n == 0) throw Error(errc::ArgumentNotOptional);
  DISPPARAMS params{n == 0 ? nullptr : call.passed.data(), isPut ? &putId : nullptr, static_cast<UINT>(n),
                    isPut ? 1u : 0u};
  VARIANT result;
  VariantInit(&result);
  EXCEPINFO exception{};
  UINT argError = 0;
  // An extra reference for the length of the call, so the callee survives even if the call leads
  // to this wrapper being destroyed.
  const ComPtr<IDispatch> keep = dispatch_;
  const HRESULT hr = keep->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, static_cast<WORD>(kind), &params, &result,
                                  &exception, &argError);
  if (hr == DISP_E_EXCEPTION) throw takeExcepInfo(exception);
  if (FAILED(hr)) throw errorOfHresult(hr);
  for (std::size_t i = 0; i < n; ++i)
    if (args[i].isByRef()) args[i].assign(fromVariant(call.referenced[i]));
  Variant returned;
  // result is not one of the CallVariants, so it is cleared by hand whether this conversion
  // succeeds or throws.
  try {
    returned = fromVariant(result);
  } catch (...) {
    VariantClear(&result);
    throw;
  }
  VariantClear(&result);
  return returned;
}

BStr ForeignObject::typeName() const {
  ComPtr<ITypeInfo> info;
  BSTR name = nullptr;
  // MEMBERID_NIL asks for the name of the type itself instead of one of its members. A failing
  // call, or a success that leaves info null, falls through to the general name.
  if (SUCCEEDED(dispatch_->GetTypeInfo(0, LOCALE_USER_DEFAULT, info.put())) && info &&
      SUCCEEDED(info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr))) {
    BStr result = fromBstr(name);
    SysFreeString(name);
    return result;
  }
  return u"Object";
}

}  // namespace zeltapj::automation::com
