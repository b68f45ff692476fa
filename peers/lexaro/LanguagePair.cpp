// LanguagePair: language tags ranked against a wanted one, the default target, units per <tu>.
#include "lexaro/LanguagePair.h"

#include <algorithm>
#include <cstdint>

namespace zeltapj::peers::lexaro {
namespace {

// Ranks language tags against a wanted one and uses that rank both to settle a memory's language
// pair and to pick the units that serve it. Every comparison goes through one folding of ASCII
// case and underscore, so tag equality, the rank and the sorted names in the error agree.
// choosePair comes first, and unitsInPair then takes its pair; neither keeps state between calls.
char folded(char c) {
  if (c == '_') return '-';
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameTag(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return folded(x) == folded(y); });
}

std::string_view primaryOf(std::string_view tag) {
  const std::size_t cut = tag.find_first_of("-_");
  return cut == std::string_view::npos ? tag : tag.substr(0, cut);
}

}  // namespace

std::optional<int> languageRank(std::string_view tag, std::string_view wanted) {
  if (tag.empty() || wanted.empty()) return std::nullopt;
  if (sameTag(tag, wanted)) return 0;
  const std::string_view language = primaryOf(wanted);
  if (!sameTag(primaryOf(tag), language)) return std::nullopt;
  // The languages are already equal here, so only length matters: for a wanted "fr-FR", the tag
  // "fr" has length 2 and gives 1, while "fr-CA" has length 5 and gives 2.
  return tag.size() == language.size() ? 1 : 2;
}

LanguagePair choosePair(const MemoryContent& content, std::string_view source, std::string_view target) {
  LanguagePair pair{std::string(source.empty() ? std::string_view(content.header.sourceLanguage) : source),
                    std::string(target)};
  if (!pair.target.empty()) return pair;
  std::vector<std::string> found;
  for (const ReadUnit& read : content.units) {
    const std::string& language = read.unit.record.targetLanguage;
    // A rank of 0 still counts as present in the optional, so translations into the source's own
    // language, regional variants included, are passed over.
    if (language.empty() || languageRank(language, pair.source) ||
        !languageRank(read.unit.record.sourceLanguage, pair.source))
      continue;
    if (std::none_of(found.begin(), found.end(), [&](const std::string& f) { return sameTag(f, language); }))
      found.push_back(language);
  }
  if (found.empty()) {
    pair.target = content.header.targetLanguage;
  } else if (found.size() == 1) {
    pair.target = found.front();
  } else {
    std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                          [](char x, char y) { return folded(x) < folded(y); });
    });
    std::string names;
    for (const std::string& f : found) names += (names.empty() ? "" : ", ") + f;
    throw LanguagePairError("the memory holds translations into " + names +
                            ": name the target language with --target-lang");
  }
  return pair;
}

std::vector<bool> unitsInPair(const MemoryContent& content, const LanguagePair& pair) {
  const std::vector<ReadUnit>& units = content.units;
  std::vector<bool> inPair(units.size(), false);
  // Each pass takes one run of neighbouring units with the same fileUnit, so the units of a <tu>
  // must stand next to each other to be ranked together.
  for (std::size_t from = 0; from < units.size();) {
    std::size_t to = from;
    while (to < units.size() && units[to].unit.record.fileUnit == units[from].unit.record.fileUnit) ++to;
    if (languageRank(units[from].unit.record.sourceLanguage, pair.source)) {
      // 3 is worse than any rank. With target "fr-FR" and translations "fr-CA", "fr" and "de",
      // best falls to 1 and only "fr" is marked; an absent rank equals no number.
      int best = 3;
      for (std::size_t u = from; u < to; ++u) {
        const std::string& language = units[u].unit.record.targetLanguage;
        if (language.empty()) {
          best = std::min(best, 0);
        } else if (const std::optional<int> rank = languageRank(language, pair.target)) {
          best = std::min(best, *rank);
        }
      }
      for (std::size_t u = from; u < to; ++u) {
        const std::string& language = units[u].unit.record.targetLanguage;
        inPair[u] = language.empty() || languageRank(language, pair.target) == best;
      }
    }
    from = to;
  }
  return inPair;
}

}  // namespace zeltapj::peers::lexaro
