// DispatchBinding: builds a class's dispatch table from its interface in the type library,
// so that names and dispatch ids are written once, in the library, and a handler can only be
// bound to a member the interface declares. Members left unbound are unknown to callers (438).
#pragma once

#include <stdexcept>
#include <string>

#include "automation/DispatchTable.h"
#include "typelib/Interface.h"
#include "typelib/ZeltaPjLibrary.h"

namespace zeltapj::typelib {

[[nodiscard]] constexpr automation::InvokeKind invokeKindOf(MemberKind kind) {
  switch (kind) {
    case MemberKind::Method: return automation::InvokeKind::Method;
    case MemberKind::PropertyGet: return automation::InvokeKind::PropertyGet;
    case MemberKind::PropertyPut: return automation::InvokeKind::PropertyPut;
    case MemberKind::PropertyPutRef: return automation::InvokeKind::PropertyPutRef;
  }
  return automation::InvokeKind::Method;
}

template <class T>
class DispatchBinding {
 public:
  using Handler = typename automation::DispatchTable<T>::Handler;

  // `interfaceName` is an interface of the ZeltaPj library ("_clsInCommunicate").
  explicit DispatchBinding(automation::BStrView interfaceName)
      : interface_(zeltaPj().findInterface(interfaceName)) {
    if (interface_ == nullptr)
      throw std::logic_error("no interface " + automation::toUtf8(interfaceName) + " in the type library");
  }

  DispatchBinding& method(automation::BStrView name, Handler h) { return bind(name, MemberKind::Method, std::move(h)); }
  DispatchBinding& getter(automation::BStrView name, Handler h) { return bind(name, MemberKind::PropertyGet, std::move(h)); }
  DispatchBinding& setter(automation::BStrView name, Handler h) { return bind(name, MemberKind::PropertyPut, std::move(h)); }
  DispatchBinding& setterRef(automation::BStrView name, Handler h) {
    return bind(name, MemberKind::PropertyPutRef, std::move(h));
  }

  [[nodiscard]] const automation::DispatchTable<T>& table() const { return table_; }

 private:
  DispatchBinding& bind(automation::BStrView name, MemberKind kind, Handler h) {
    const Member* member = interface_->findMember(name, kind);
    // A handler for a member the interface does not declare is a programming error.
    if (member == nullptr)
      throw std::logic_error(automation::toUtf8(interface_->name) + " declares no " + automation::toUtf8(name));
    table_.add(member->name, member->dispId, invokeKindOf(kind), std::move(h));
    return *this;
  }

  const Interface* interface_;
  automation::DispatchTable<T> table_;
};

}  // namespace zeltapj::typelib
