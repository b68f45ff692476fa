// Late-bound calls on automation objects.
#include "automation/Object.h"

#include "automation/Error.h"

namespace zeltapj::automation {

namespace {

Object& checked(const ObjectPtr& target) {
  if (!target) throw Error(errc::ObjectNotSet);
  return *target;
}

Variant invokeByName(const ObjectPtr& target, BStrView name, InvokeKind kind,
                     std::vector<Variant>& args) {
  // Keep the object alive for the whole call even if the callee drops the caller's reference.
  const ObjectPtr keep = target;
  Object& object = checked(keep);
  return object.invoke(object.idOfName(name), kind, args);
}

}  // namespace

Variant call(const ObjectPtr& target, BStrView name, std::vector<Variant> args) {
  return invokeByName(target, name, InvokeKind::Method | InvokeKind::PropertyGet, args);
}

Variant get(const ObjectPtr& target, BStrView name, std::vector<Variant> args) {
  return invokeByName(target, name, InvokeKind::PropertyGet, args);
}

void put(const ObjectPtr& target, BStrView name, Variant value, std::vector<Variant> args) {
  args.push_back(std::move(value));
  invokeByName(target, name, InvokeKind::PropertyPut, args);
}

void putRef(const ObjectPtr& target, BStrView name, ObjectPtr value, std::vector<Variant> args) {
  args.emplace_back(std::move(value));
  invokeByName(target, name, InvokeKind::PropertyPutRef, args);
}

Variant invoke(const ObjectPtr& target, DispId id, InvokeKind kind, std::vector<Variant> args) {
  const ObjectPtr keep = target;
  return checked(keep).invoke(id, kind, args);
}

}  // namespace zeltapj::automation
