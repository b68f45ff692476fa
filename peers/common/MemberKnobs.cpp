// Call counting and injected failures of the stand-ins.
#include "common/MemberKnobs.h"

namespace zeltapj::peers {

void MemberKnobs::failWith(automation::BStrView member, automation::Error error) {
  failures_.insert_or_assign(automation::BStr(member), std::move(error));
}

void MemberKnobs::failWith(automation::BStrView member, std::int32_t number) {
  failWith(member, automation::Error(number, {}, source_));
}

void MemberKnobs::stopFailing(automation::BStrView member) {
  if (const auto it = failures_.find(member); it != failures_.end()) failures_.erase(it);
}

std::int32_t MemberKnobs::calls(automation::BStrView member) const {
  // Looks up without inserting, so asking about a member that was never called gives 0 and leaves
  // the map as it was.
  const auto it = calls_.find(member);
  return it == calls_.end() ? 0 : it->second;
}

void MemberKnobs::count(automation::BStrView member) { ++calls_[automation::BStr(member)]; }

void MemberKnobs::raiseFailure(automation::BStrView member) const {
  if (const auto it = failures_.find(member); it != failures_.end()) throw it->second;
}

}  // namespace zeltapj::peers
