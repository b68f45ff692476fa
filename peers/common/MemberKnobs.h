// MemberKnobs: the test knobs every stand-in offers — calls counted per member, and members
// made to fail with a chosen error.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "automation/BStr.h"
#include "automation/Error.h"

namespace zeltapj::peers {

// Members are named as the stand-in chooses to spell them ("PutTranslation",
// "Application.Run"); a property's reads and writes count under its one name.
class MemberKnobs {
 public:
  // `source`: the source of the errors failWith(member, number) makes ("Lexaro").
  explicit MemberKnobs(automation::BStr source) : source_(std::move(source)) {}

  // Every later call of the member raises `error` until stopFailing; the call still counts.
  void failWith(automation::BStrView member, automation::Error error);
  // The same with the number's standard description and the stand-in's source.
  void failWith(automation::BStrView member, std::int32_t number);
  void stopFailing(automation::BStrView member);
  void stopAllFailures() { failures_.clear(); }

  [[nodiscard]] std::int32_t calls(automation::BStrView member) const;
  void resetCalls() { calls_.clear(); }

  // Counts a call of the member.
  void count(automation::BStrView member);
  // Raises the member's injected failure, if one is set.
  void raiseFailure(automation::BStrView member) const;
  // Both, in that order: the way into a member that has no checks of its own in between.
  void enter(automation::BStrView member) {
    count(member);
    raiseFailure(member);
  }

 private:
  automation::BStr source_;
  std::map<automation::BStr, std::int32_t, std::less<>> calls_;
  std::map<automation::BStr, automation::Error, std::less<>> failures_;
};

}  // namespace zeltapj::peers
