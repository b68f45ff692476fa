// LXTermList: calls by member number on the term list.
#include "tmlink/LXTermList.h"

#include "automation/Conversions.h"
#include "automation/Object.h"

namespace zeltapj::tmlink {
namespace {

using automation::InvokeKind;

// Terms are reached by member number, without a name lookup. The list object keeps the position,
// not this wrapper, so what TermText() returns depends on the moves made before it.
constexpr automation::DispId kTermText = 2;
constexpr automation::DispId kMoveNextTerm = 4;
constexpr automation::DispId kMovePrevTerm = 5;

}  // namespace

automation::BStr LXTermList::TermText() const {
  // Both kinds are passed, so the member may be implemented as a method or as a property.
  return automation::cStr(
      automation::invoke(terms_, kTermText, InvokeKind::Method | InvokeKind::PropertyGet));
}

void LXTermList::MoveNextTerm() const {
  automation::invoke(terms_, kMoveNextTerm, InvokeKind::Method);
}

void LXTermList::MovePrevTerm() const {
  automation::invoke(terms_, kMovePrevTerm, InvokeKind::Method);
}

}  // namespace zeltapj::tmlink
