// Lexaro: the stand-in's run and memory lifecycle.
#include "lexaro/Lexaro.h"

#include "lexaro/LexaroErrors.h"
#include "lexaro/LexaroMemory.h"

#include <stdexcept>
#include <utility>

namespace zeltapj::peers::lexaro {

// Drives the run and memory lifecycle by changing one state shared with the automation objects.
// Each start and each opening raises a counter, and the objects made then receive its value, which
// sets them apart from those of later runs and memories. Quitting closes the memory before the
// registration is revoked, and the destructor goes the same way.
Lexaro::Lexaro() : state_(std::make_shared<LexaroState>()) {}

Lexaro::~Lexaro() { quit(); }

void Lexaro::start(automation::InProcessRuntime& runtime) {
  if (state_->running) return;
  state_->running = true;
  ++state_->run;
  state_->enableInteraction = true;
  application_ = std::make_shared<LexaroApplication>(state_, state_->run);
  runtime_ = &runtime;
  cookie_ = runtime.running().registerActive(kProgId, application_);
}

void Lexaro::quit() {
  if (!state_->running) return;
  closeMemory();
  runtime_->running().revoke(cookie_);
  runtime_ = nullptr;
  application_.reset();
  state_->running = false;
}

void Lexaro::openMemory(automation::BStr fileName) {
  if (!state_->running) throw std::logic_error("Lexaro must run before a memory is opened");
  // Must come before the new name is set, because closing clears fileName along with the last
  // result.
  closeMemory();
  state_->memoryOpen = true;
  ++state_->memory;
  state_->fileName = std::move(fileName);
  application_->setMemory(std::make_shared<LexaroMemory>(state_, state_->run, state_->memory));
}

void Lexaro::closeMemory() {
  if (!state_->memoryOpen) return;
  state_->memoryOpen = false;
  state_->fileName.clear();
  // Only the search state is dropped; the store is left alone, so its units survive reopening.
  state_->result = SearchResult();
  state_->concordanceWindow.clear();
  if (application_) application_->setMemory(nullptr);
}

void Lexaro::addUnit(automation::BStrView sourceRtf, automation::BStrView translationRtf) {
  state_->store.addUnit(automation::BStr(sourceRtf), automation::BStr(translationRtf));
}

void Lexaro::addTerm(automation::BStrView sourceTerm, automation::BStrView targetTerm) {
  state_->store.glossary().add(automation::BStr(sourceTerm), automation::BStr(targetTerm));
}

}  // namespace zeltapj::peers::lexaro
