// MemberKnobs: per-member test controls of the stand-in — how often each member was called,
// and members made to fail with a chosen error number.
#pragma once

#include "automation/BStr.h"

#include <cstdint>
#include <map>

namespace zeltapj::peers::lexaro {

// Members are named as the automation surface spells them ("PutTranslation", "FileName");
// a property's reads and writes count under its one name.
class MemberKnobs {
 public:
  // Every later call of the member raises `number` (with the standard description) until
  // stopFailing; the call is still counted.
  void failWith(automation::BStrView member, std::int32_t number);
  void stopFailing(automation::BStrView member);
  void stopAllFailures() { failures_.clear(); }

  [[nodiscard]] std::int32_t calls(automation::BStrView member) const;
  void resetCalls() { calls_.clear(); }

  void count(automation::BStrView member);
  // Raises the member's injected failure, if one is set.
  void raiseFailure(automation::BStrView member) const;

 private:
  std::map<automation::BStr, std::int32_t, std::less<>> calls_;
  std::map<automation::BStr, std::int32_t, std::less<>> failures_;
};

}  // namespace zeltapj::peers::lexaro
