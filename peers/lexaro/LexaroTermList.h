// LexaroTermList: the stand-in's term list object, a cursor over the terms of the last search.
#pragma once

#include "automation/DispatchTable.h"
#include "lexaro/LexaroState.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace zeltapj::peers::lexaro {

// Dispatch ids are the member numbers of the term-list interface: TermText 2, MoveNextTerm 4,
// MovePrevTerm 5.
class LexaroTermList : public automation::Dispatchable<LexaroTermList> {
 public:
  LexaroTermList(std::shared_ptr<LexaroState> state, std::uint64_t run, std::uint64_t memory)
      : state_(std::move(state)), run_(run), memory_(memory) {}

  [[nodiscard]] static automation::BStr className() { return u"TermList"; }
  [[nodiscard]] static const automation::DispatchTable<LexaroTermList>& dispatchTable();

 private:
  void enter(automation::BStrView member) { state_->enterMemory(member, run_, memory_); }

  std::shared_ptr<LexaroState> state_;
  std::uint64_t run_;
  std::uint64_t memory_;
};

}  // namespace zeltapj::peers::lexaro
