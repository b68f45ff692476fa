// LexaroTranslationUnit: the members of the translation unit.
#include "lexaro/LexaroTranslationUnit.h"

#include "automation/Conversions.h"
#include "automation/Error.h"
#include "lexaro/LexaroErrors.h"
#include "lexaro/Placeables.h"

namespace zeltapj::peers::lexaro {

using automation::Arguments;
using automation::BStr;
using automation::Variant;

// Presents the segment last searched as an automation object: each member in the table calls enter
// with its own name, then reads or changes the shared LexaroState. Matches, terms and placeables
// come from the state's result, while translations are read from and written to its store. The two
// storing members must pass raiseUnlessWritable before they touch the store. The term list is made
// once here, from state_ and not from the moved-from parameter, which relies on state_ being
// declared before termList_, and every TermList read hands out that same object.
LexaroTranslationUnit::LexaroTranslationUnit(std::shared_ptr<LexaroState> state,
                                             std::uint64_t run, std::uint64_t memory)
    : state_(std::move(state)),
      run_(run),
      memory_(memory),
      termList_(std::make_shared<LexaroTermList>(state_, run, memory)) {}

void LexaroTranslationUnit::raiseUnlessWritable() const {
  // Write protection is tested first, so a protected memory with nothing searched raises
  // kWriteProtected, not kNoSegment.
  if (state_->writeProtected)
    throw automation::Error(errors::kWriteProtected,
                            u"The translation memory may not be written to.", u"Lexaro");
  if (!state_->result.searched())
    throw automation::Error(errors::kNoSegment, u"No segment has been searched.", u"Lexaro");
}

const automation::DispatchTable<LexaroTranslationUnit>& LexaroTranslationUnit::dispatchTable() {
  using Self = LexaroTranslationUnit;
  // Built on the first call and then shared by all instances, which is why the handlers capture
  // nothing and take the object as self.
  static const automation::DispatchTable<Self> table = [] {
    automation::DispatchTable<Self> t;
    t.getter(u"TermList", 1,
             [](Self& self, Arguments&) {
               self.enter(u"TermList");
               return Variant(self.termList_);
             })
        .getter(u"MatchScore", 4,
                [](Self& self, Arguments&) {
                  self.enter(u"MatchScore");
                  const Match* match = self.state_->result.currentMatch();
                  // Having no current match is not an error here: the score reads as 0.
                  return Variant(match == nullptr ? std::int32_t{0} : match->score);
                })
        .getter(u"TermCount", 7,
                [](Self& self, Arguments&) {
                  self.enter(u"TermCount");
                  return Variant(static_cast<std::int32_t>(self.state_->result.terms().size()));
                })
        .method(u"PutTranslation", 12,
                [](Self& self, Arguments& a) {
                  self.enter(u"PutTranslation");
                  // The conversion comes before the state check, so an argument that fails to
                  // convert raises its own error even when the memory is protected.
                  BStr text = automation::cStr(a[0]);
                  self.raiseUnlessWritable();
                  self.state_->store.putTranslation(self.state_->result.sourceRtf(),
                                                    std::move(text));
                  // The listener is optional and runs after the store call, so a store call that
                  // throws is not announced.
                  if (self.state_->listener.stored) self.state_->listener.stored(self.state_->result.sourceRtf());
                  return Variant();
                })
        .method(u"NextMatch", 13,
                [](Self& self, Arguments&) {
                  self.enter(u"NextMatch");
                  return Variant(self.state_->result.nextMatch());
                })
        .method(u"PreviousMatch", 14,
                [](Self& self, Arguments&) {
                  self.enter(u"PreviousMatch");
                  return Variant(self.state_->result.previousMatch());
                })
        .getter(u"PlaceableRTF", 15,
                [](Self& self, Arguments& a) {
                  self.enter(u"PlaceableRTF");
                  const std::int32_t direction = automation::cLng(a[0]);
                  // Only -1, 0 and 1 go through; 2, for instance, raises InvalidProcedureCall
                  // before the result is asked.
                  if (direction < -1 || direction > 1)
                    throw automation::Error(automation::errc::InvalidProcedureCall);
                  return Variant(self.state_->result.placeable(direction));
                })
        .getter(u"TranslationRTF", 16,
                [](Self& self, Arguments&) {
                  self.enter(u"TranslationRTF");
                  const Match* match = self.state_->result.currentMatch();
                  if (match == nullptr) return Variant(BStr());
                  // The match names its unit by index, so the unit is looked up in the store at
                  // each read.
                  const Unit& unit = self.state_->store.units()[match->unit];
                  return Variant(translationRtf(unit.translationRtf, self.state_->result.sourceRtf(),
                                                unit.record.sourceMarkup, unit.record.translationMarkup));
                })
        .getter(u"PlaceableCount", 19,
                [](Self& self, Arguments&) {
                  self.enter(u"PlaceableCount");
                  return Variant(
                      static_cast<std::int32_t>(self.state_->result.placeables().size()));
                })
        .method(u"AddTranslation", 22,
                [](Self& self, Arguments& a) {
                  self.enter(u"AddTranslation");
                  BStr text = automation::cStr(a[0]);
                  // The same order as in PutTranslation: convert, check, store, then tell the
                  // listener.
                  self.raiseUnlessWritable();
                  self.state_->store.addTranslation(self.state_->result.sourceRtf(),
                                                    std::move(text));
                  if (self.state_->listener.stored) self.state_->listener.stored(self.state_->result.sourceRtf());
                  return Variant();
                })
        .getter(u"CanAddTranslation", 23, [](Self& self, Arguments&) {
          self.enter(u"CanAddTranslation");
          // Tests the same two conditions as raiseUnlessWritable but answers with a Boolean, so a
          // change to one must be made in the other.
          return Variant(!self.state_->writeProtected && self.state_->result.searched());
        });
    return t;
  }();
  return table;
}

}  // namespace zeltapj::peers::lexaro
