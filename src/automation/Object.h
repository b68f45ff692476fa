// Object: an automation object reached by late binding — the id of a member's name, then an
// invocation by dispatch id as a method, a property get, put or put-by-reference — and the
// late-bound calls that client code writes as `obj.Member args`.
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

  // Invokes a member. `args` are in the order the caller writes them (the first argument
  // first); a property put or put-by-reference passes the new value last. A by-reference
  // argument is a Variant made with Variant::byRef; the callee writes through it.
  virtual Variant invoke(DispId id, InvokeKind kind, std::span<Variant> args) = 0;

  // VB's TypeName of the object.
  [[nodiscard]] virtual BStr typeName() const = 0;
};

// Late-bound calls. Each raises 91 when `target` holds no object; errors of the callee travel
// to the caller unchanged.
Variant call(const ObjectPtr& target, BStrView name, std::vector<Variant> args = {});
Variant get(const ObjectPtr& target, BStrView name, std::vector<Variant> args = {});
void put(const ObjectPtr& target, BStrView name, Variant value, std::vector<Variant> args = {});
void putRef(const ObjectPtr& target, BStrView name, ObjectPtr value, std::vector<Variant> args = {});
Variant invoke(const ObjectPtr& target, DispId id, InvokeKind kind, std::vector<Variant> args = {});

}  // namespace zeltapj::automation
