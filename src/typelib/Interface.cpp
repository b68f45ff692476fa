// Member lookups of an interface by name, kind and dispatch id.
#include "typelib/Interface.h"

#include "automation/BStr.h"

namespace zeltapj::typelib {

// The kind must match as well as the name, since a property's accessors are separate entries under
// one name. The result points into the members span, not to a copy.
const Member* Interface::findMember(automation::BStrView memberName, MemberKind kind) const {
  for (const Member& m : members) {
    if (m.kind == kind && automation::equalsIgnoringCase(m.name, memberName)) return &m;
  }
  return nullptr;
}

const Member* Interface::findMember(DispId id, MemberKind kind) const {
  for (const Member& m : members) {
    if (m.kind == kind && m.dispId == id) return &m;
  }
  return nullptr;
}

// The first entry of that name decides, which suffices while accessors share one id.
std::optional<DispId> Interface::findDispId(automation::BStrView memberName) const {
  for (const Member& m : members) {
    if (automation::equalsIgnoringCase(m.name, memberName)) return m.dispId;
  }
  return std::nullopt;
}

}  // namespace zeltapj::typelib
