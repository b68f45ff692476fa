// LexaroMemory: the stand-in's memory object — the open memory's file name, its search and
// concordance, and its translation unit.
#pragma once

#include "automation/DispatchTable.h"
#include "lexaro/LexaroState.h"
#include "lexaro/LexaroTranslationUnit.h"

#include <cstdint>
#include <memory>

namespace zeltapj::peers::lexaro {

// Search(text) ranks the stored units against the segment (see TranslationStore), makes the
// best match current and gives the translation unit and term list the segment's terms and
// placeables with their cursors at the first. HitCount is the number of matches found.
// Concordance(text) finds the units whose source or translation holds the text and shows them
// in the concordance window (the controller's concordanceWindow); nothing is returned.
class LexaroMemory : public automation::Dispatchable<LexaroMemory> {
 public:
  LexaroMemory(std::shared_ptr<LexaroState> state, std::uint64_t run, std::uint64_t memory);

  [[nodiscard]] static automation::BStr className() { return u"TranslationMemory"; }
  [[nodiscard]] static const automation::DispatchTable<LexaroMemory>& dispatchTable();

 private:
  void enter(automation::BStrView member) { state_->enterMemory(member, run_, memory_); }

  std::shared_ptr<LexaroState> state_;
  std::uint64_t run_;
  std::uint64_t memory_;
  std::shared_ptr<LexaroTranslationUnit> unit_;
};

}  // namespace zeltapj::peers::lexaro
