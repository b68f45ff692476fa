// LanguagePair: the source and target language a memory is used in, chosen from what the
// memory holds, and which of its units match through them.
#pragma once

#include "lexaro/TmxReader.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zeltapj::peers::lexaro {

struct LanguagePair {
  std::string source;
  std::string target;

  friend bool operator==(const LanguagePair&, const LanguagePair&) = default;
};

// A memory whose target language cannot be told; what() is one line naming the languages found.
class LanguagePairError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How well a <tuv>'s language tag serves a wanted language, best first: 0 the same tag, 1 the
// same language without a region ("fr" for "fr-FR"), 2 the same language with another region or
// variant ("fr-CA" for "fr-FR", "fr-FR" for "fr"); none for another language. Tags compare
// without regard to case, and "_" separates as "-" does.
[[nodiscard]] std::optional<int> languageRank(std::string_view tag, std::string_view wanted);

// The pair asked for, completed from the memory: the source defaults to the header's srclang,
// the target to the one language other than the source that the memory's translations are in
// (tags that differ only in case are one). A memory without translations keeps its header's
// target. Throws LanguagePairError when the target is not given and the memory holds
// translations into more than one language.
[[nodiscard]] LanguagePair choosePair(const MemoryContent& content, std::string_view source,
                                      std::string_view target);

// Per unit: whether it matches in the pair. Of each <tu> whose source <tuv> is in the pair's
// source language, the translations whose language ranks best for the target do (several when
// they rank alike); a <tu> that has only its source does too. Every other unit is kept for the
// file but never offered.
[[nodiscard]] std::vector<bool> unitsInPair(const MemoryContent& content, const LanguagePair& pair);

}  // namespace zeltapj::peers::lexaro
