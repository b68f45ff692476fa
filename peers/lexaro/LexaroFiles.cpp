// Lexaro's memory and glossary files: loading and saving TMX, loading a tab-separated glossary.
#include "lexaro/Lexaro.h"

#include "lexaro/GlossaryFile.h"
#include "lexaro/LanguagePair.h"
#include "lexaro/LexaroErrors.h"
#include "lexaro/MemoryFile.h"
#include "lexaro/TmxReader.h"
#include "lexaro/TmxWriter.h"

#include <utility>
#include <vector>

namespace zeltapj::peers::lexaro {

// Moves memories and glossaries between files and the shared store. Loading parses and checks
// everything into local values first and changes the store only afterwards, so a file that fails
// to parse leaves the old content in place. Format and language errors are turned into automation
// errors that carry the path. loadGlossary depends on the languages that loadMemory left in the
// store's header.
void Lexaro::loadMemory(const std::filesystem::path& path, const LanguagePair& languages) {
  const std::string bytes = readWholeFile(path);
  MemoryContent content;
  LanguagePair pair;
  try {
    content = readTmx(bytes, languages.source);
    pair = choosePair(content, languages.source, languages.target);
  } catch (const FormatError& e) {
    throw automation::Error(errors::kBadMemoryFile,
                            automation::fromUtf8("The memory file " + path.string() +
                                                 " is not valid TMX: " + e.what()),
                            automation::BStr(kProgId));
  } catch (const LanguagePairError& e) {
    throw automation::Error(errors::kNoLanguagePair,
                            automation::fromUtf8("The memory file " + path.string() + ": " + e.what()),
                            automation::BStr(kProgId));
  }
  // Has to be worked out before the loop below moves the units away, since it reads their language
  // tags.
  const std::vector<bool> inPair = unitsInPair(content, pair);
  content.header.targetLanguage = pair.target;
  // Set only when the pair's source differs from the header's, which keeps the header's own
  // language intact; loadGlossary falls back to that one when this is empty.
  if (pair.source != content.header.sourceLanguage) content.header.pairSourceLanguage = pair.source;
  TranslationStore& store = state_->store;
  store.clearUnits();
  store.header() = std::move(content.header);
  std::size_t characters = 0;
  // Summed before the source texts are moved out, so that the store can reserve room for all of
  // them at once.
  for (const ReadUnit& read : content.units) characters += read.sourceText.size();
  store.reserve(content.units.size(), characters);
  for (std::size_t u = 0; u < content.units.size(); ++u) {
    ReadUnit& read = content.units[u];
    if (inPair[u])
      store.addUnit(std::move(read.unit), std::move(read.sourceText), std::move(read.foldedSource),
                    std::move(read.foldedTranslation));
    else
      store.addKeptUnit(std::move(read.unit));
  }
  // The last search's matches pointed into the units replaced.
  state_->result = SearchResult();
  // Cleared here as well because closeMemory returns early when no memory is open, and openMemory
  // is skipped while Lexaro is not running.
  state_->concordanceWindow.clear();
  if (state_->running) openMemory(automation::fromUtf8(path.string()));
}

void Lexaro::saveMemory(const std::filesystem::path& path) const {
  // The whole text is built before replaceFile is entered, so an exception while writing the TMX
  // leaves the file untouched.
  replaceFile(path, writeTmx(state_->store.header(), state_->store.units()));
}

void Lexaro::loadGlossary(const std::filesystem::path& path) {
  const std::string bytes = readWholeFile(path);
  const MemoryHeader& header = state_->store.header();
  std::vector<std::pair<automation::BStr, automation::BStr>> entries;
  try {
    entries = readGlossaryTsv(bytes, header.pairSourceLanguage.empty() ? header.sourceLanguage : header.pairSourceLanguage,
                              header.targetLanguage);
  } catch (const FormatError& e) {
    throw automation::Error(errors::kBadGlossaryFile,
                            automation::fromUtf8("The glossary file " + path.string() +
                                                 " cannot be read: " + e.what()),
                            automation::BStr(kProgId));
  }
  // Filled apart and then moved in whole, so the new entries replace the old terms instead of
  // joining them.
  Glossary glossary;
  for (auto& [source, target] : entries) glossary.add(std::move(source), std::move(target));
  state_->store.glossary() = std::move(glossary);
}

}  // namespace zeltapj::peers::lexaro
