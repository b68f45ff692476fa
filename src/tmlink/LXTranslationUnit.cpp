// LXTranslationUnit: calls by member number and the check that an object offers them.
#include "tmlink/LXTranslationUnit.h"

#include "automation/Conversions.h"
#include "automation/Error.h"
#include "automation/Object.h"

#include <utility>

namespace zeltapj::tmlink {
namespace {

using automation::DispId;
using automation::InvokeKind;
using automation::Variant;

// Calls on the translation unit use these numbers directly, so a wrong number would reach a
// different member without any name to reveal it. offeredBy() guards against that: it compares the
// numbers with those the object itself gives for the names, and is meant to run before an object
// is wrapped. The unit holds the current match, so NextMatch() and PreviousMatch() change what the
// score and translation calls return afterwards.
constexpr DispId kTermList = 1;
constexpr DispId kMatchScore = 4;
constexpr DispId kTermCount = 7;
constexpr DispId kPutTranslation = 12;
constexpr DispId kNextMatch = 13;
constexpr DispId kPreviousMatch = 14;
constexpr DispId kPlaceableRTF = 15;
constexpr DispId kTranslationRTF = 16;
constexpr DispId kPlaceableCount = 19;
constexpr DispId kAddTranslation = 22;
constexpr DispId kCanAddTranslation = 23;

// Pairs each number above with its name for offeredBy(). A member added above belongs here too, or
// an object lacking it would still pass the check.
constexpr std::pair<automation::BStrView, DispId> kMembers[] = {
    {u"TermList", kTermList},
    {u"MatchScore", kMatchScore},
    {u"TermCount", kTermCount},
    {u"PutTranslation", kPutTranslation},
    {u"NextMatch", kNextMatch},
    {u"PreviousMatch", kPreviousMatch},
    {u"PlaceableRTF", kPlaceableRTF},
    {u"TranslationRTF", kTranslationRTF},
    {u"PlaceableCount", kPlaceableCount},
    {u"AddTranslation", kAddTranslation},
    {u"CanAddTranslation", kCanAddTranslation},
};

// Used for members that return a value, whether the object implements them as methods or as
// properties; the calls that only act pass Method alone.
constexpr InvokeKind kRead = InvokeKind::Method | InvokeKind::PropertyGet;

}  // namespace

// The null test comes first, so a missing object gives ObjectNotSet and not TypeMismatch. After
// that, one name that is unknown or has another number is enough to refuse the object.
automation::ObjectPtr LXTranslationUnit::offeredBy(automation::ObjectPtr object) {
  if (!object) throw automation::Error(automation::errc::ObjectNotSet);
  for (const auto& [name, id] : kMembers) {
    bool offered = false;
    try {
      // A known name is not enough: an object that answers MatchScore with 5 instead of 4 is
      // refused, since a call by number 4 would reach something else.
      offered = object->idOfName(name) == id;
    } catch (const automation::Error&) {
      offered = false;  // an unknown name: the object is of another type
    }
    if (!offered) throw automation::Error(automation::errc::TypeMismatch);
  }
  return object;
}

automation::ObjectPtr LXTranslationUnit::TermList() const {
  return automation::cObj(automation::invoke(unit_, kTermList, kRead));
}

std::int32_t LXTranslationUnit::MatchScore() const {
  return automation::cLng(automation::invoke(unit_, kMatchScore, kRead));
}

std::int32_t LXTranslationUnit::TermCount() const {
  return automation::cLng(automation::invoke(unit_, kTermCount, kRead));
}

void LXTranslationUnit::PutTranslation(automation::BStrView rtf) const {
  automation::invoke(unit_, kPutTranslation, InvokeKind::Method, {Variant(rtf)});
}

bool LXTranslationUnit::NextMatch() const {
  return automation::cBool(automation::invoke(unit_, kNextMatch, kRead));
}

bool LXTranslationUnit::PreviousMatch() const {
  return automation::cBool(automation::invoke(unit_, kPreviousMatch, kRead));
}

automation::BStr LXTranslationUnit::PlaceableRTF(std::int32_t direction) const {
  return automation::cStr(automation::invoke(unit_, kPlaceableRTF, kRead, {Variant(direction)}));
}

automation::BStr LXTranslationUnit::TranslationRTF() const {
  return automation::cStr(automation::invoke(unit_, kTranslationRTF, kRead));
}

std::int32_t LXTranslationUnit::PlaceableCount() const {
  return automation::cLng(automation::invoke(unit_, kPlaceableCount, kRead));
}

void LXTranslationUnit::AddTranslation(automation::BStrView rtf) const {
  automation::invoke(unit_, kAddTranslation, InvokeKind::Method, {Variant(rtf)});
}

bool LXTranslationUnit::CanAddTranslation() const {
  return automation::cBool(automation::invoke(unit_, kCanAddTranslation, kRead));
}

}  // namespace zeltapj::tmlink
