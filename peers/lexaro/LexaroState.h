// LexaroState: everything one Lexaro stand-in holds, shared by its automation objects and its
// controller, with the checks that tell a live object from one of a quit run or closed memory.
#pragma once

#include "automation/BStr.h"
#include "automation/Variant.h"
#include "common/MemberKnobs.h"
#include "lexaro/ConcordanceWindow.h"
#include "lexaro/SearchResult.h"
#include "lexaro/TranslationStore.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zeltapj::peers::lexaro {

// Who wants to follow a session as it goes: told of every search of the memory with what it
// found, and of every translation stored (the segment's RTF as searched last).
struct LexaroListener {
  std::function<void(automation::BStrView segmentRtf, const SearchResult& result)> searched;
  std::function<void(automation::BStrView segmentRtf)> stored;
};

struct LexaroState {
  MemberKnobs knobs{u"Lexaro"};

  // Each start begins a new run; objects remember the run they were made in.
  bool running = false;
  std::uint64_t run = 0;

  // Application.
  automation::Variant copySource = automation::Variant(false);
  bool enableInteraction = true;
  std::vector<bool> enableInteractionHistory;
  std::vector<std::int32_t> registeredClients;

  // The content outlives closing and reopening, as a memory file does.
  TranslationStore store;
  bool writeProtected = false;

  // The open memory; each opening is a new memory object.
  bool memoryOpen = false;
  std::uint64_t memory = 0;
  automation::BStr fileName;
  SearchResult result;
  std::vector<automation::BStr> searches;
  std::vector<automation::BStr> concordances;
  // Shows the last concordance's hits; emptied when the memory closes or its units are replaced.
  ConcordanceWindow concordanceWindow;
  LexaroListener listener;

  // Counts the call of `member`, then raises kDisconnected for an object of an earlier run
  // or a stopped Lexaro, then the member's injected failure.
  void enterApplication(automation::BStrView member, std::uint64_t objectRun);
  // As enterApplication, and kMemoryClosed for an object of a memory no longer open.
  void enterMemory(automation::BStrView member, std::uint64_t objectRun,
                   std::uint64_t objectMemory);

 private:
  void raiseIfGone(std::uint64_t objectRun) const;
};

}  // namespace zeltapj::peers::lexaro
