// DispatchTable: the table-driven dispatcher that turns a C++ class and its member table into
// an automation Object. Each member has a name, a dispatch id, a handler per invoke kind and,
// where callers may pass arguments by name, its parameters' names; members not in the table
// are unknown (438), as are kinds a member lacks. Id 0 is the default member and id -4 the
// `_NewEnum` a For Each calls.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "automation/Arguments.h"
#include "automation/BStr.h"
#include "automation/Error.h"
#include "automation/Object.h"
#include "automation/Variant.h"

namespace zeltapj::automation {

template <class T>
class DispatchTable {
 public:
  using Handler = std::function<Variant(T&, Arguments&)>;

  // Adds a handler for one kind of a member. The same name must always come with the same id.
  DispatchTable& add(BStrView name, DispId id, InvokeKind kind, Handler handler) {
    Member* member = findById(id);
    if (member == nullptr) {
      members_.push_back(Member{BStr(name), id, {}, {}});
      member = &members_.back();
    }
    member->handlers.push_back({kind, std::move(handler)});
    return *this;
  }
  DispatchTable& method(BStrView name, DispId id, Handler h) {
    return add(name, id, InvokeKind::Method, std::move(h));
  }
  DispatchTable& getter(BStrView name, DispId id, Handler h) {
    return add(name, id, InvokeKind::PropertyGet, std::move(h));
  }
  DispatchTable& setter(BStrView name, DispId id, Handler h) {
    return add(name, id, InvokeKind::PropertyPut, std::move(h));
  }
  DispatchTable& setterRef(BStrView name, DispId id, Handler h) {
    return add(name, id, InvokeKind::PropertyPutRef, std::move(h));
  }

  // Names the parameters of the member with this id, in declaration order, so that callers can
  // pass them as `Name:=value`. The member must be in the table already.
  DispatchTable& parameters(DispId id, std::vector<BStr> names) {
    Member* member = findById(id);
    if (member == nullptr) throw Error(errc::MemberNotFound);
    member->parameterNames = std::move(names);
    return *this;
  }

  // The parameter names of a member; empty when the table gives none.
  [[nodiscard]] std::vector<BStr> parameterNames(DispId id) const {
    const Member* member = findById(id);
    return member == nullptr ? std::vector<BStr>{} : member->parameterNames;
  }

  [[nodiscard]] DispId idOfName(BStrView name) const {
    for (const Member& m : members_)
      if (equalsIgnoringCase(m.name, name)) return m.id;
    throw Error(errc::MemberNotFound);
  }

  [[nodiscard]] bool has(DispId id) const { return findById(id) != nullptr; }

  [[nodiscard]] bool has(BStrView name) const {
    return std::any_of(members_.begin(), members_.end(),
                       [&](const Member& m) { return equalsIgnoringCase(m.name, name); });
  }

  Variant invoke(T& self, DispId id, InvokeKind kind, std::span<Variant> args) const {
    const Member* member = findById(id);
    if (member == nullptr) throw Error(errc::MemberNotFound);
    // A late-bound read (Method | PropertyGet) takes the method when there is one, else the
    // property; a put-by-reference falls back to a plain put as VB's property Let does.
    for (InvokeKind k : {InvokeKind::Method, InvokeKind::PropertyGet, InvokeKind::PropertyPut,
                         InvokeKind::PropertyPutRef}) {
      if (!includes(kind, k)) continue;
      if (const Handler* h = member->handler(k)) {
        Arguments arguments(args);
        return (*h)(self, arguments);
      }
    }
    if (includes(kind, InvokeKind::PropertyPutRef))
      if (const Handler* h = member->handler(InvokeKind::PropertyPut)) {
        Arguments arguments(args);
        return (*h)(self, arguments);
      }
    throw Error(errc::MemberNotFound);
  }

 private:
  struct Member {
    BStr name;
    DispId id;
    std::vector<std::pair<InvokeKind, Handler>> handlers;
    std::vector<BStr> parameterNames;
    [[nodiscard]] const Handler* handler(InvokeKind k) const {
      for (const auto& [kind, h] : handlers)
        if (kind == k) return &h;
      return nullptr;
    }
  };
  [[nodiscard]] const Member* findById(DispId id) const {
    for (const Member& m : members_)
      if (m.id == id) return &m;
    return nullptr;
  }
  [[nodiscard]] Member* findById(DispId id) {
    for (Member& m : members_)
      if (m.id == id) return &m;
    return nullptr;
  }

  std::vector<Member> members_;
};

// Dispatchable<T>: the Object a class T becomes by deriving from it and providing
//   static const DispatchTable<T>& dispatchTable();  and  static BStr className();
// Objects are made with std::make_shared so that the last release runs the destructor.
template <class T>
class Dispatchable : public Object {
 public:
  [[nodiscard]] DispId idOfName(BStrView name) const override {
    return T::dispatchTable().idOfName(name);
  }
  Variant invoke(DispId id, InvokeKind kind, std::span<Variant> args) override {
    // Hold the object across the call: a handler may release the last outside reference.
    const std::shared_ptr<Object> keep = weak_from_this().lock();
    return T::dispatchTable().invoke(static_cast<T&>(*this), id, kind, args);
  }
  [[nodiscard]] bool hasMember(DispId id) const override { return T::dispatchTable().has(id); }
  [[nodiscard]] BStr typeName() const override { return T::className(); }
  [[nodiscard]] std::vector<BStr> parameterNames(DispId member) const override {
    return T::dispatchTable().parameterNames(member);
  }

 protected:
  Dispatchable() = default;
};

}  // namespace zeltapj::automation
