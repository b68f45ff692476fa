// Lexaro: the stand-in's run and memory lifecycle.
#include "lexaro/Lexaro.h"

#include "lexaro/GlossaryFile.h"
#include "lexaro/LexaroErrors.h"
#include "lexaro/LexaroMemory.h"
#include "lexaro/MemoryFile.h"
#include "lexaro/TmxReader.h"
#include "lexaro/TmxWriter.h"

#include <stdexcept>
#include <utility>

namespace zeltapj::peers::lexaro {

Lexaro::Lexaro() : state_(std::make_shared<LexaroState>()) {}

Lexaro::~Lexaro() { quit(); }

void Lexaro::start(automation::Runtime& runtime) {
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
  state_->result = SearchResult();
  state_->concordanceHits.clear();
  if (application_) application_->setMemory(nullptr);
}

void Lexaro::addUnit(automation::BStrView sourceRtf, automation::BStrView translationRtf) {
  state_->store.addUnit(automation::BStr(sourceRtf), automation::BStr(translationRtf));
}

void Lexaro::addTerm(automation::BStrView sourceTerm, automation::BStrView targetTerm) {
  state_->store.glossary().add(automation::BStr(sourceTerm), automation::BStr(targetTerm));
}

void Lexaro::loadMemory(const std::filesystem::path& path) {
  const std::string bytes = readWholeFile(path);
  MemoryContent content;
  try {
    content = readTmx(bytes);
  } catch (const FormatError& e) {
    throw automation::Error(errors::kBadMemoryFile,
                            automation::fromUtf8("The memory file " + path.string() +
                                                 " is not valid TMX: " + e.what()),
                            automation::BStr(kProgId));
  }
  TranslationStore& store = state_->store;
  store.clearUnits();
  store.header() = std::move(content.header);
  store.reserve(content.units.size());
  for (ReadUnit& read : content.units)
    store.addUnit(std::move(read.unit), std::move(read.sourceText), std::move(read.foldedSource),
                  std::move(read.foldedTranslation));
  // The last search's matches pointed into the units replaced.
  state_->result = SearchResult();
  state_->concordanceHits.clear();
  if (state_->running) openMemory(automation::fromUtf8(path.string()));
}

void Lexaro::saveMemory(const std::filesystem::path& path) const {
  replaceFile(path, writeTmx(state_->store.header(), state_->store.units()));
}

void Lexaro::loadGlossary(const std::filesystem::path& path) {
  const std::string bytes = readWholeFile(path);
  const MemoryHeader& header = state_->store.header();
  std::vector<std::pair<automation::BStr, automation::BStr>> entries;
  try {
    entries = readGlossaryTsv(bytes, header.sourceLanguage, header.targetLanguage);
  } catch (const FormatError& e) {
    throw automation::Error(errors::kBadGlossaryFile,
                            automation::fromUtf8("The glossary file " + path.string() +
                                                 " cannot be read: " + e.what()),
                            automation::BStr(kProgId));
  }
  Glossary glossary;
  for (auto& [source, target] : entries) glossary.add(std::move(source), std::move(target));
  state_->store.glossary() = std::move(glossary);
}

}  // namespace zeltapj::peers::lexaro
