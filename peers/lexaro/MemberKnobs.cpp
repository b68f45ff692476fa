// MemberKnobs: call counting and injected failures.
#include "lexaro/MemberKnobs.h"

#include "automation/Error.h"

namespace zeltapj::peers::lexaro {

// Keeps a call count and an optional error number per member name. Counting and raising are
// separate steps, so a failing call is counted only if the caller also calls count, before
// raiseFailure throws.
void MemberKnobs::failWith(automation::BStrView member, std::int32_t number) {
  failures_.insert_or_assign(automation::BStr(member), number);
}

void MemberKnobs::stopFailing(automation::BStrView member) {
  // Looking up by view avoids building a key string, and a member with no failure set is left
  // alone.
  if (const auto it = failures_.find(member); it != failures_.end()) failures_.erase(it);
}

std::int32_t MemberKnobs::calls(automation::BStrView member) const {
  const auto it = calls_.find(member);
  return it == calls_.end() ? 0 : it->second;
}

void MemberKnobs::count(automation::BStrView member) { ++calls_[automation::BStr(member)]; }

void MemberKnobs::raiseFailure(automation::BStrView member) const {
  if (const auto it = failures_.find(member); it != failures_.end())
    throw automation::Error(it->second, {}, u"Lexaro");
}

}  // namespace zeltapj::peers::lexaro
