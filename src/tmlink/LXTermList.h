// LXTermList: the typed view of Lexaro's term list, called by member number.
#pragma once

#include "automation/BStr.h"
#include "automation/Variant.h"

#include <utility>

namespace zeltapj::tmlink {

// Bound by the member numbers of the interface {2E8F67D6-72EF-11D1-8F6F-00A0C9101CA1}.
// Every member raises 91 when no object is held; Lexaro's own errors pass unchanged.
class LXTermList {
 public:
  explicit LXTermList(automation::ObjectPtr termList) : terms_(std::move(termList)) {}

  [[nodiscard]] const automation::ObjectPtr& object() const { return terms_; }

  // The current term; empty when there is none.
  [[nodiscard]] automation::BStr TermText() const;
  void MoveNextTerm() const;
  void MovePrevTerm() const;

 private:
  automation::ObjectPtr terms_;
};

}  // namespace zeltapj::tmlink
