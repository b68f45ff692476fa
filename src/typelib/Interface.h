// Interface: a dual automation interface of the library and the lookups the dispatcher needs.
#pragma once

#include <optional>
#include <span>

#include "automation/BStr.h"
#include "typelib/Guid.h"
#include "typelib/Member.h"

namespace zeltapj::typelib {

// Every interface of the library is dual, derives from IDispatch and has no events.
struct Interface {
  automation::BStrView name;
  Guid iid;
  // In interface order, one entry per accessor.
  std::span<const Member> members;

  // The accessor of the given kind, the name compared regardless of case; nullptr if none.
  [[nodiscard]] const Member* findMember(automation::BStrView memberName, MemberKind kind) const;
  // The accessor of the given kind with this dispatch id; nullptr if none.
  [[nodiscard]] const Member* findMember(DispId id, MemberKind kind) const;
  // The dispatch id of a name whatever its accessors are, as GetIDsOfNames answers it.
  [[nodiscard]] std::optional<DispId> findDispId(automation::BStrView memberName) const;
};

}  // namespace zeltapj::typelib
