// MemberKnobs: per-member test controls of the stand-in — how often each member was called,
// and members made to fail with a chosen error.
#pragma once

#include "automation/BStr.h"
#include "automation/Error.h"

#include <cstdint>
#include <map>

namespace zeltapj::peers::powerpoint {

// Members are named by object and member as PowerPoint spells them ("Application.Run",
// "AddIns.Item", "AddIn.Loaded"); a property's reads and writes count under its one name.
class MemberKnobs {
 public:
  // Every later call of the member raises `error` until stopFailing; the call still counts.
  void failWith(automation::BStrView member, automation::Error error);
  // The same with the number's standard description and the source "PowerPoint".
  void failWith(automation::BStrView member, std::int32_t number);
  void stopFailing(automation::BStrView member);

  [[nodiscard]] int calls(automation::BStrView member) const;
  void resetCalls() { calls_.clear(); }

  // Counts a call and raises the member's injected failure, if one is set.
  void enter(automation::BStrView member);

 private:
  std::map<automation::BStr, int, std::less<>> calls_;
  std::map<automation::BStr, automation::Error, std::less<>> failures_;
};

}  // namespace zeltapj::peers::powerpoint
