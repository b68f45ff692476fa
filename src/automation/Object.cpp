// Late-bound calls on automation objects: by name, with named arguments, and the default member.
#include "automation/Object.h"

#include <algorithm>

#include "automation/Error.h"

namespace zeltapj::automation {

namespace {

// The reference is only as good as the pointer passed in, so callers here pass a local copy that
// outlives the call.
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

bool Object::hasMember(DispId) const { return true; }

std::vector<BStr> Object::parameterNames(DispId) const { return {}; }

// A parameter's id is its index in the list from parameterNames: with names {"Path", "Mode"},
// asking for "mode" appends 1 after the member's own id.
std::vector<DispId> Object::idsOfNames(BStrView member, std::span<const BStr> parameters) const {
  std::vector<DispId> ids{idOfName(member)};
  if (parameters.empty()) return ids;
  const std::vector<BStr> names = parameterNames(ids[0]);
  if (names.empty()) throw Error(errc::NamedArgumentsNotSupported);
  for (const BStr& wanted : parameters) {
    const auto found = std::find_if(names.begin(), names.end(), [&](const BStr& n) {
      // Nameless parameters are skipped, so an empty requested name cannot match one of them.
      return !n.empty() && equalsIgnoringCase(n, wanted);
    });
    if (found == names.end()) throw Error(errc::NamedArgumentNotFound);
    ids.push_back(static_cast<DispId>(found - names.begin()));
  }
  return ids;
}

// Rebuilds the full positional list and hands it to invoke. With args {1, 9} and namedIds {2} on a
// method, one argument is positional and three slots are needed, so invoke receives {1, missing,
// 9}.
Variant Object::invokeNamed(DispId id, InvokeKind kind, std::span<Variant> args,
                            std::span<const DispId> namedIds) {
  const bool isPut = includes(kind, InvokeKind::PropertyPut) || includes(kind, InvokeKind::PropertyPutRef);
  // The new value of a put has no entry in namedIds, so it is counted separately.
  const std::size_t extra = namedIds.size() + (isPut ? 1 : 0);
  // Must precede the subtraction below, which is unsigned and would wrap to a huge count.
  if (args.size() < extra) throw Error(errc::ArgumentNotOptional);
  const std::size_t positional = args.size() - extra;
  std::size_t slots = positional;
  for (DispId n : namedIds) {
    // A negative id would become an enormous index once cast to size_t.
    if (n < 0) throw Error(errc::NamedArgumentNotFound);
    slots = std::max(slots, static_cast<std::size_t>(n) + 1);
  }
  std::vector<Variant> ordered(slots, Variant::missing());
  // Tracked apart from the values, because a caller may pass a missing Variant explicitly and that
  // slot still counts as taken.
  std::vector<bool> given(slots, false);
  for (std::size_t i = 0; i < positional; ++i) {
    ordered[i] = args[i];
    given[i] = true;
  }
  for (std::size_t i = 0; i < namedIds.size(); ++i) {
    const auto slot = static_cast<std::size_t>(namedIds[i]);
    if (given[slot]) throw Error(errc::InvalidProcedureCall, u"Named argument already specified");
    ordered[slot] = args[positional + i];
    given[slot] = true;
  }
  // Goes after every slot, including those left missing, since invoke expects the new value last.
  if (isPut) ordered.push_back(args.back());
  return invoke(id, kind, ordered);
}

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
  // A null pointer still makes a Variant of type Object, which is Nothing, so clearing a reference
  // takes the same path.
  args.emplace_back(std::move(value));
  invokeByName(target, name, InvokeKind::PropertyPutRef, args);
}

Variant invoke(const ObjectPtr& target, DispId id, InvokeKind kind, std::vector<Variant> args) {
  const ObjectPtr keep = target;
  return checked(keep).invoke(id, kind, args);
}

Variant callNamed(const ObjectPtr& target, BStrView name, std::vector<Variant> positional,
                  std::vector<NamedArgument> named) {
  const ObjectPtr keep = target;
  Object& object = checked(keep);
  std::vector<BStr> names;
  names.reserve(named.size());
  // Names and values are split in one pass so that both keep the same order; invokeNamed pairs
  // each id with its value by position.
  for (NamedArgument& n : named) {
    names.push_back(n.name);
    positional.push_back(std::move(n.value));
  }
  // Without named arguments this yields just the member's id, so the span passed below is empty
  // and an object that knows no parameter names can still be called.
  const std::vector<DispId> ids = object.idsOfNames(name, names);
  return object.invokeNamed(ids[0], InvokeKind::Method | InvokeKind::PropertyGet, positional,
                            std::span<const DispId>(ids).subspan(1));
}

Variant callDefault(const ObjectPtr& target, std::vector<Variant> args) {
  // The fixed id needs no name lookup, so idOfName is not called.
  return invoke(target, kDispIdValue, InvokeKind::Method | InvokeKind::PropertyGet, std::move(args));
}

void putDefault(const ObjectPtr& target, Variant value, std::vector<Variant> args) {
  args.push_back(std::move(value));
  invoke(target, kDispIdValue, InvokeKind::PropertyPut, std::move(args));
}

}  // namespace zeltapj::automation
