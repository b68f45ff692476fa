// Object: an automation object reached by late binding — the id of a member's name, then an
// invocation by dispatch id as a method, a property get, put or put-by-reference, with named
// arguments where the object knows its parameters' names — and the late-bound calls that
// client code writes as `obj.Member args`, `obj.Member Name:=value` and `obj(args)`.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "automation/BStr.h"
#include "automation/Variant.h"

namespace zeltapj::automation {

using DispId = std::int32_t;

// DISPID_VALUE: the default member, called when client code calls the object itself.
inline constexpr DispId kDispIdValue = 0;
// DISPID_NEWENUM: `_NewEnum`, which gives the enumerator a For Each walks.
inline constexpr DispId kDispIdNewEnum = -4;

// An argument passed by name, as `Name:=value`.
struct NamedArgument {
  BStr name;
  Variant value;
};

// What TypeName and an object browser tell of an object: its class and its interface (empty
// when the object does not say).
struct TypeInformation {
  BStr className;
  BStr interfaceName;
};

// The DISPATCH_* flags; a late-bound `obj.Name` without assignment passes Method | PropertyGet.
enum class InvokeKind : std::uint8_t {
  Method = 1,
  PropertyGet = 2,
  PropertyPut = 4,
  PropertyPutRef = 8,
};
[[nodiscard]] constexpr InvokeKind operator|(InvokeKind a, InvokeKind b) {
  return static_cast<InvokeKind>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
[[nodiscard]] constexpr bool includes(InvokeKind set, InvokeKind kind) {
  return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(kind)) != 0;
}

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // The dispatch id of a member, its name compared without regard to case; 438 when unknown.
  [[nodiscard]] virtual DispId idOfName(BStrView name) const = 0;

  // Whether a member has this dispatch id. An object that cannot tell (one in another program)
  // says true and leaves the answer to invoke.
  [[nodiscard]] virtual bool hasMember(DispId id) const;

  // Invokes a member. `args` are in the order the caller writes them (the first argument
  // first); a property put or put-by-reference passes the new value last. A by-reference
  // argument is a Variant made with Variant::byRef; the callee writes through it.
  virtual Variant invoke(DispId id, InvokeKind kind, std::span<Variant> args) = 0;

  // VB's TypeName of the object.
  [[nodiscard]] virtual BStr typeName() const = 0;

  // The class and interface of the object; by default its TypeName and no interface.
  [[nodiscard]] virtual TypeInformation typeInformation() const { return {typeName(), {}}; }

  // The names of a member's parameters in declaration order (empty for a nameless one, such as
  // a property write's value); empty when the object does not know them.
  [[nodiscard]] virtual std::vector<BStr> parameterNames(DispId member) const;

  // GetIDsOfNames for a member and its named parameters: the member's id, then each parameter's
  // position. 438 for an unknown member, 446 when the object knows no parameter names, 448 for
  // a name the member does not have.
  [[nodiscard]] virtual std::vector<DispId> idsOfNames(BStrView member, std::span<const BStr> parameters) const;

  // Invokes with named arguments: `args` holds the positional arguments, then one argument for
  // each of `namedIds` (parameter positions from idsOfNames), then for a property put the new
  // value. By default the named ones are put in their places, those left out passed as missing;
  // a parameter given twice raises 5.
  virtual Variant invokeNamed(DispId id, InvokeKind kind, std::span<Variant> args,
                              std::span<const DispId> namedIds);
};

// Late-bound calls. Each raises 91 when `target` holds no object; errors of the callee travel
// to the caller unchanged.
Variant call(const ObjectPtr& target, BStrView name, std::vector<Variant> args = {});
Variant get(const ObjectPtr& target, BStrView name, std::vector<Variant> args = {});
void put(const ObjectPtr& target, BStrView name, Variant value, std::vector<Variant> args = {});
void putRef(const ObjectPtr& target, BStrView name, ObjectPtr value, std::vector<Variant> args = {});
Variant invoke(const ObjectPtr& target, DispId id, InvokeKind kind, std::vector<Variant> args = {});
// `obj.Member positional..., Name:=value...`: a method call or property read with named arguments.
Variant callNamed(const ObjectPtr& target, BStrView name, std::vector<Variant> positional,
                  std::vector<NamedArgument> named);
// The default member: `obj(args)` read, and `obj = value` written (DISPID_VALUE).
Variant callDefault(const ObjectPtr& target, std::vector<Variant> args = {});
void putDefault(const ObjectPtr& target, Variant value, std::vector<Variant> args = {});

}  // namespace zeltapj::automation
