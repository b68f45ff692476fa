// Member: one accessor of an automation interface, with its dispatch id and parameters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

#include "automation/BStr.h"
#include "typelib/AutomationType.h"

namespace zeltapj::typelib {

using DispId = std::int32_t;

// A property's read and write accessors are separate members sharing one dispatch id, as
// IDispatch::Invoke tells them apart by its flags, not by the id.
enum class MemberKind : std::uint8_t {
  Method,
  PropertyGet,
  PropertyPut,     // Let: the value is assigned
  PropertyPutRef,  // Set: an object reference is assigned
};

// What an omitted optional argument stands for; monostate when no default is declared.
using DefaultValue = std::variant<std::monostate, bool, automation::BStrView>;

struct Parameter {
  // Empty for the value of a property write, which has no name of its own.
  automation::BStrView name;
  AutomationType type = AutomationType::Variant;
  bool byRef = false;
  bool optional = false;
  DefaultValue defaultValue{};
};

struct Member {
  automation::BStrView name;
  MemberKind kind = MemberKind::Method;
  DispId dispId = 0;
  // In declaration order; a property write's value is its last parameter.
  std::span<const Parameter> params;
  AutomationType result = AutomationType::Void;

  // Optional parameters all come after the required ones, so this is also the index of the
  // first optional one.
  [[nodiscard]] constexpr std::size_t requiredParamCount() const {
    std::size_t count = 0;
    for (const Parameter& p : params) {
      if (!p.optional) ++count;
    }
    return count;
  }
};

}  // namespace zeltapj::typelib
