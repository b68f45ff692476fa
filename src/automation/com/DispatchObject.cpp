// IDispatch over the component's dispatch tables: names to ids, and Invoke with by-reference
// write-back, missing optional arguments, named arguments and errors as EXCEPINFO.
#include "automation/com/DispatchObject.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <map>
#include <vector>

#include "automation/Error.h"
#include "automation/com/BstrConversion.h"
#include "automation/com/ComErrors.h"
#include "automation/com/NamedTypeInfo.h"
#include "automation/com/ServerModule.h"
#include "automation/com/VariantConversion.h"
#include "typelib/Interface.h"
#include "typelib/ZeltaPjLibrary.h"

namespace zeltapj::automation::com {

namespace {

// More than any member declares; named-argument ids beyond it are refused.
constexpr DISPID kMostParameters = 64;

// One DispatchObject per component object, so that identity holds across the boundary.
SRWLOCK identityLock = SRWLOCK_INIT;
std::map<const Object*, DispatchObject*>& wrappers() {
  static auto* map = new std::map<const Object*, DispatchObject*>();  // never destroyed: outlives every object
  return *map;
}

const typelib::Interface* interfaceOf(const Object& object) {
  const typelib::CoClass* coClass = typelib::zeltaPj().findClass(object.typeName());
  return coClass == nullptr ? nullptr : coClass->defaultInterface;
}

IID toIid(const typelib::Guid& guid) {
  IID iid;
  iid.Data1 = guid.data1;
  iid.Data2 = guid.data2;
  iid.Data3 = guid.data3;
  std::copy(guid.data4.begin(), guid.data4.end(), iid.Data4);
  return iid;
}

// The position of a named parameter of the member with this id, as GetIDsOfNames reports it:
// from the type library for ZeltaPj's classes, else from the object's own table.
DISPID parameterId(const typelib::Interface* itf, const Object& object, DISPID member, BStrView name) {
  std::vector<BStr> names;
  if (itf != nullptr)
    for (const typelib::Member& m : itf->members)
      if (m.dispId == member && names.empty())
        for (const auto& p : m.params) names.emplace_back(p.name);
  if (names.empty()) names = object.parameterNames(member);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (!names[i].empty() && equalsIgnoringCase(names[i], name)) return static_cast<DISPID>(i);
  return DISPID_UNKNOWN;
}

// GetIDsOfNames takes plain null-terminated strings, not BSTRs: a caller in another process
// reaches it through a stub whose strings carry no BSTR length prefix.
BStr nameOf(const OLECHAR* name) {
  if (name == nullptr) return {};
  return BStr(reinterpret_cast<const char16_t*>(name), std::wcslen(name));
}

}  // namespace

IDispatch* DispatchObject::wrap(const ObjectPtr& object) {
  if (!object) return nullptr;
  AcquireSRWLockExclusive(&identityLock);
  DispatchObject* result = nullptr;
  try {
    auto& map = wrappers();
    const auto found = map.find(object.get());
    if (found != map.end()) {
      result = found->second;
      result->AddRef();
    } else {
      result = new DispatchObject(object);
      map.emplace(object.get(), result);
    }
  } catch (...) {
    ReleaseSRWLockExclusive(&identityLock);
    throw;
  }
  ReleaseSRWLockExclusive(&identityLock);
  return result;
}

DispatchObject::DispatchObject(ObjectPtr object)
    : object_(std::move(object)), interface_(interfaceOf(*object_)), dual_{nullptr, this} {
  if (interface_ != nullptr) dual_.vtable = dualVtableOf(interfaceId());
  server::objectCreated();
}

// The object's destructor runs the component's clean-up; destructors guard their own steps.
DispatchObject::~DispatchObject() { server::objectDestroyed(); }

IID DispatchObject::interfaceId() const { return interface_ != nullptr ? toIid(interface_->iid) : IID_IDispatch; }

HRESULT DispatchObject::QueryInterface(REFIID riid, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, kIID_ComponentObject))
    *out = static_cast<IDispatch*>(this);
  else if (IsEqualIID(riid, IID_ISupportErrorInfo))
    *out = static_cast<ISupportErrorInfo*>(this);
  else if (dual_.vtable != nullptr && IsEqualIID(riid, interfaceId()))
    *out = &dual_;
  else
    return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

ULONG DispatchObject::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG DispatchObject::Release() {
  // Under the lock, so that wrap() never hands out an object whose count has reached zero.
  AcquireSRWLockExclusive(&identityLock);
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) wrappers().erase(object_.get());
  ReleaseSRWLockExclusive(&identityLock);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT DispatchObject::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  ITypeInfo* info = nullptr;
  *count = SUCCEEDED(GetTypeInfo(0, LOCALE_NEUTRAL, &info)) ? 1 : 0;
  if (info != nullptr) info->Release();
  return S_OK;
}

// ZeltaPj's classes from the embedded type library; any other class (a stand-in's) by its name.
HRESULT DispatchObject::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
  if (info == nullptr) return E_POINTER;
  *info = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  if (interface_ != nullptr) return server::typeInfoOf(interfaceId(), info);
  return guardEntry(IID_IDispatch, [&] { return namedTypeInfo(object_->typeName(), info); });
}

// The riid of GetIDsOfNames and Invoke is reserved and must be IID_NULL.
HRESULT DispatchObject::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
  if (names == nullptr || ids == nullptr || count == 0) return E_INVALIDARG;
  return guardEntry(interfaceId(), [&]() -> HRESULT {
    std::fill(ids, ids + count, DISPID_UNKNOWN);
    try {
      ids[0] = object_->idOfName(nameOf(names[0]));
    } catch (const Error& error) {
      if (error.number() != errc::MemberNotFound) throw;
      return DISP_E_UNKNOWNNAME;
    }
    HRESULT result = S_OK;
    for (UINT i = 1; i < count; ++i) {
      ids[i] = parameterId(interface_, *object_, ids[0], nameOf(names[i]));
      if (ids[i] == DISPID_UNKNOWN) result = DISP_E_UNKNOWNNAME;
    }
    return result;
  });
}

HRESULT DispatchObject::Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                               EXCEPINFO* exception, UINT* argError) {
  if (!IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
  if (params == nullptr || (params->cArgs > 0 && params->rgvarg == nullptr) ||
      params->cNamedArgs > params->cArgs || (params->cNamedArgs > 0 && params->rgdispidNamedArgs == nullptr))
    return E_INVALIDARG;
  constexpr WORD kKinds = DISPATCH_METHOD | DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;
  const WORD kinds = flags & kKinds;
  // An id no member has is the caller's mistake, told as such rather than raised as an error of
  // the member (a member's own call of something missing still raises 438 from inside it).
  if (kinds == 0 || !object_->hasMember(id)) return DISP_E_MEMBERNOTFOUND;
  const bool isPut = (kinds & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;

  // rgvarg holds the named arguments first, then the positional ones last to first.
  const UINT named = params->cNamedArgs;
  const UINT positional = params->cArgs - named;
  std::size_t slots = positional;
  int putValue = -1;
  for (UINT i = 0; i < named; ++i) {
    const DISPID n = params->rgdispidNamedArgs[i];
    if (n == DISPID_PROPERTYPUT && isPut) putValue = static_cast<int>(i);
    // No member has that many parameters; a caller's stray id must not size the argument list.
    else if (n < 0 || n >= kMostParameters) return DISP_E_PARAMNOTFOUND;
    else slots = std::max<std::size_t>(slots, static_cast<std::size_t>(n) + 1);
  }
  // A property write names its value; without one there is nothing to assign.
  if (isPut && putValue < 0) return DISP_E_PARAMNOTOPTIONAL;
  const std::size_t total = slots + (isPut ? 1 : 0);

  return guardEntry(interfaceId(), [&]() -> HRESULT {
    // Fixed sizes: the by-reference Variants point into `values`.
    std::vector<Variant> values(total);
    std::vector<Variant> args(total, Variant::missing());
    std::vector<const VARIANT*> callerVariables(total, nullptr);
    std::vector<bool> given(total, false);
    const auto take = [&](std::size_t slot, UINT rgIndex) -> bool {
      const VARIANT& arg = params->rgvarg[rgIndex];
      try {
        values[slot] = fromVariant(arg);
      } catch (const Error&) {
        if (argError != nullptr) *argError = rgIndex;
        return false;
      }
      given[slot] = true;
      if ((V_VT(&arg) & VT_BYREF) != 0) {
        args[slot] = Variant::byRef(values[slot]);
        callerVariables[slot] = &arg;
      } else {
        args[slot] = values[slot];
      }
      return true;
    };
    for (UINT i = 0; i < positional; ++i)
      if (!take(i, params->cArgs - 1 - i)) return DISP_E_TYPEMISMATCH;
    for (UINT i = 0; i < named; ++i) {
      if (static_cast<int>(i) == putValue) continue;
      const auto slot = static_cast<std::size_t>(params->rgdispidNamedArgs[i]);
      if (given[slot]) return DISP_E_PARAMNOTFOUND;  // the same parameter twice
      if (!take(slot, i)) return DISP_E_TYPEMISMATCH;
    }
    if (isPut && !take(total - 1, static_cast<UINT>(putValue))) return DISP_E_TYPEMISMATCH;

    try {
      const ObjectPtr keep = object_;
      const Variant returned = keep->invoke(id, static_cast<InvokeKind>(kinds), args);
      // Every write-back converted before any is stored: all of them happen, or none.
      std::vector<WriteBack> writeBacks;
      writeBacks.reserve(total);
      for (std::size_t slot = 0; slot < total; ++slot)
        if (callerVariables[slot] != nullptr) writeBacks.emplace_back(values[slot], *callerVariables[slot]);
      if (result != nullptr) toVariant(returned, *result);
      for (WriteBack& w : writeBacks) w.commit();
      return S_OK;
    } catch (...) {
      return failureOfCurrentException(interfaceId(), exception);
    }
  });
}

HRESULT DispatchObject::InterfaceSupportsErrorInfo(REFIID riid) {
  return IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, interfaceId()) ? S_OK : S_FALSE;
}

}  // namespace zeltapj::automation::com
