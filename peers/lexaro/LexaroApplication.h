// LexaroApplication: the stand-in's application object, the one registered as running.
#pragma once

#include "automation/DispatchTable.h"
#include "lexaro/LexaroMemory.h"
#include "lexaro/LexaroState.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace zeltapj::peers::lexaro {

// Clear() forgets the last search: no matches, terms or placeables until the next Search.
// TranslationMemory raises errors::kNoMemoryOpen while no memory is open.
class LexaroApplication : public automation::Dispatchable<LexaroApplication> {
 public:
  LexaroApplication(std::shared_ptr<LexaroState> state, std::uint64_t run)
      : state_(std::move(state)), run_(run) {}

  [[nodiscard]] static automation::BStr className() { return u"Application"; }
  [[nodiscard]] static const automation::DispatchTable<LexaroApplication>& dispatchTable();

  // The memory object handed out while a memory is open; set by the controller.
  void setMemory(std::shared_ptr<LexaroMemory> memory) { memory_ = std::move(memory); }

 private:
  void enter(automation::BStrView member) { state_->enterApplication(member, run_); }

  std::shared_ptr<LexaroState> state_;
  std::uint64_t run_;
  std::shared_ptr<LexaroMemory> memory_;
};

}  // namespace zeltapj::peers::lexaro
