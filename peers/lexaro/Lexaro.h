// Lexaro: the stand-in for the translation-memory application — starting and quitting it in
// an automation runtime, opening and closing its memory, filling the memory, and the knobs
// and records tests use to drive it and read what happened.
#pragma once

#include "automation/BStr.h"
#include "automation/InProcessRuntime.h"
#include "automation/Variant.h"
#include "lexaro/LexaroApplication.h"
#include "lexaro/LexaroState.h"
#include "lexaro/LanguagePair.h"
#include "common/MemberKnobs.h"
#include "lexaro/SearchResult.h"
#include "lexaro/TranslationStore.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zeltapj::peers::lexaro {

class Lexaro {
 public:
  static constexpr automation::BStrView kProgId = u"Lexaro.Application.5";

  Lexaro();
  ~Lexaro();
  Lexaro(const Lexaro&) = delete;
  Lexaro& operator=(const Lexaro&) = delete;

  // Runs: registers a new application object in the runtime's running-object table under
  // kProgId, with no memory open and interaction enabled. The runtime must outlive the run.
  // Starting while running does nothing.
  void start(automation::InProcessRuntime& runtime);
  // Ends the run: revokes the registration and closes the memory. Objects handed out so far
  // raise errors::kDisconnected from now on, as those of an ended server do.
  void quit();
  [[nodiscard]] bool running() const { return state_->running; }

  // Opens a memory (any earlier one is closed first); needs a running Lexaro. An empty file
  // name is allowed. Objects of a memory that was closed raise errors::kMemoryClosed.
  void openMemory(automation::BStr fileName);
  void closeMemory();
  [[nodiscard]] bool memoryOpen() const { return state_->memoryOpen; }

  // The memory's content; kept across closing, reopening and quitting.
  [[nodiscard]] TranslationStore& store() { return state_->store; }
  void addUnit(automation::BStrView sourceRtf, automation::BStrView translationRtf);
  void addTerm(automation::BStrView sourceTerm, automation::BStrView targetTerm);
  void setMinimumScore(std::int32_t score) { state_->store.setMinimumScore(score); }
  void setWriteProtected(bool on) { state_->writeProtected = on; }
  void setCopySource(automation::Variant value) { state_->copySource = std::move(value); }

  // Memory files (TMX 1.4b, see TmxReader and TmxWriter). loadMemory replaces the memory's units
  // and header with the file's (the glossary stays) and, while Lexaro runs, opens the memory
  // under the file's name. The memory is used in the language pair given, completed by
  // choosePair; only the units in that pair (unitsInPair) are searched, the others are kept for
  // saving. A file that cannot be read raises automation::Error 53 or 75, a broken one
  // errors::kBadMemoryFile naming the file and the line, one whose target cannot be told
  // errors::kNoLanguagePair naming the languages; the memory is then left as it was. saveMemory replaces the file whole (MemoryFile's replaceFile). These three are built
  // natively only (LexaroFiles.cpp): the Windows stand-in host has no XML library.
  void loadMemory(const std::filesystem::path& path, const LanguagePair& languages = {});
  void saveMemory(const std::filesystem::path& path) const;
  // Replaces the term list with a tab-separated glossary file's entries for the memory's source
  // and target languages (GlossaryFile); errors as loadMemory's, errors::kBadGlossaryFile.
  void loadGlossary(const std::filesystem::path& path);
  // The user named as creator or changer of the translations stored from now on.
  void setUser(std::string user) { state_->store.setUser(std::move(user)); }

  [[nodiscard]] MemberKnobs& knobs() { return state_->knobs; }
  // Follows searches and stores from now on; an empty listener stops following.
  void setListener(LexaroListener listener) { state_->listener = std::move(listener); }

  // The running application object, null while not running.
  [[nodiscard]] automation::ObjectPtr application() const { return application_; }

  // Records of what clients did.
  [[nodiscard]] const std::vector<std::int32_t>& registeredClients() const {
    return state_->registeredClients;
  }
  [[nodiscard]] bool interactionEnabled() const { return state_->enableInteraction; }
  [[nodiscard]] const std::vector<bool>& enableInteractionHistory() const {
    return state_->enableInteractionHistory;
  }
  [[nodiscard]] const automation::Variant& copySource() const { return state_->copySource; }
  [[nodiscard]] const std::vector<automation::BStr>& searches() const { return state_->searches; }
  // The texts of every concordance asked for, and the hits the last one showed.
  [[nodiscard]] const std::vector<automation::BStr>& concordances() const {
    return state_->concordances;
  }
  [[nodiscard]] const std::vector<ConcordanceHit>& concordanceHits() const {
    return state_->concordanceWindow.hits();
  }
  // The concordance window, to read what it shows or to follow it.
  [[nodiscard]] ConcordanceWindow& concordanceWindow() { return state_->concordanceWindow; }
  // The last search with its cursors, empty after Clear or before any search.
  [[nodiscard]] const SearchResult& result() const { return state_->result; }
  [[nodiscard]] const std::vector<Unit>& units() const { return state_->store.units(); }

 private:
  std::shared_ptr<LexaroState> state_;
  std::shared_ptr<LexaroApplication> application_;
  automation::InProcessRuntime* runtime_ = nullptr;
  automation::RunningObjectTable::Cookie cookie_ = 0;
};

}  // namespace zeltapj::peers::lexaro
