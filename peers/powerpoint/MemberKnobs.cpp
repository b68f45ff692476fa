// Call counting and injected failures.
#include "powerpoint/MemberKnobs.h"

#include "powerpoint/PowerPointErrors.h"

namespace zeltapj::peers::powerpoint {

// Keeps two maps keyed by exact member name, one of call counts and one of errors to raise, which
// enter consults on each call; setting a failure again replaces the earlier one.
void MemberKnobs::failWith(automation::BStrView member, automation::Error error) {
  failures_.insert_or_assign(automation::BStr(member), std::move(error));
}

void MemberKnobs::failWith(automation::BStrView member, std::int32_t number) {
  failWith(member, automation::Error(number, {}, automation::BStr(errors::kSource)));
}

void MemberKnobs::stopFailing(automation::BStrView member) {
  if (const auto it = failures_.find(member); it != failures_.end()) failures_.erase(it);
}

int MemberKnobs::calls(automation::BStrView member) const {
  const auto it = calls_.find(member);
  return it == calls_.end() ? 0 : it->second;
}

void MemberKnobs::enter(automation::BStrView member) {
  // Counting comes first because the throw below would skip it; a member's first call starts from
  // 0.
  ++calls_[automation::BStr(member)];
  if (const auto it = failures_.find(member); it != failures_.end()) throw it->second;
}

}  // namespace zeltapj::peers::powerpoint
