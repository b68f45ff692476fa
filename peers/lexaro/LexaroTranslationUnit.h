// LexaroTranslationUnit: the stand-in's translation unit, Lexaro's view of the segment last
// searched — its ranked matches, terms and placeables — and where translations are stored.
#pragma once

#include "automation/DispatchTable.h"
#include "lexaro/LexaroState.h"
#include "lexaro/LexaroTermList.h"

#include <cstdint>
#include <memory>

namespace zeltapj::peers::lexaro {

// Dispatch ids are the member numbers of the translation-unit interface (TermList 1,
// MatchScore 4, TermCount 7, PutTranslation 12, NextMatch 13, PreviousMatch 14,
// PlaceableRTF 15, TranslationRTF 16, PlaceableCount 19, AddTranslation 22,
// CanAddTranslation 23), so clients that bind by number reach the same members.
//
// PutTranslation stores the text as the translation of the searched segment: the stored unit
// whose source text is the segment's gets it in place of its old one, else a new unit is
// made. AddTranslation always makes a new unit, keeping the earlier translations. Both raise
// 50001 while the memory is write-protected, and need a segment searched first.
class LexaroTranslationUnit : public automation::Dispatchable<LexaroTranslationUnit> {
 public:
  LexaroTranslationUnit(std::shared_ptr<LexaroState> state, std::uint64_t run,
                        std::uint64_t memory);

  [[nodiscard]] static automation::BStr className() { return u"TranslationUnit"; }
  [[nodiscard]] static const automation::DispatchTable<LexaroTranslationUnit>& dispatchTable();

 private:
  void enter(automation::BStrView member) { state_->enterMemory(member, run_, memory_); }
  void raiseUnlessWritable() const;

  std::shared_ptr<LexaroState> state_;
  std::uint64_t run_;
  std::uint64_t memory_;
  std::shared_ptr<LexaroTermList> termList_;
};

}  // namespace zeltapj::peers::lexaro
