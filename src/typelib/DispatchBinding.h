// DispatchBinding: builds a class's dispatch table from its interface in the type library,
// so that names and dispatch ids are written once, in the library, and a handler can only be
// bound to a member the interface declares. Members left unbound are unknown to callers (438);
// a call with more arguments than the member declares gets 450.
#pragma once

#include "automation/DispatchTable.h"
#include "typelib/Interface.h"
#include "typelib/ZeltaPjLibrary.h"

#include <cstddef>
#include <stdexcept>
#include <string>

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
    // The interface fixes how many arguments an accessor takes, the value of a property write
    // included; a call with more is refused (450) before the handler runs, as a dispatcher
    // driven by the type library refuses it, rather than the extra ones being dropped unseen.
    const std::size_t most = member->params.size();
    table_.add(member->name, member->dispId, invokeKindOf(kind),
               [most, handler = std::move(h)](T& self, automation::Arguments& args) {
                 args.expectAtMost(most);
                 return handler(self, args);
               });
    return *this;
  }

  const Interface* interface_;
  automation::DispatchTable<T> table_;
};

}  // namespace zeltapj::typelib
