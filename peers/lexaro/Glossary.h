// Glossary: the term pairs a memory knows, and the terms found in a segment.
#pragma once

#include "automation/BStr.h"

#include <vector>

namespace zeltapj::peers::lexaro {

class Glossary {
 public:
  void add(automation::BStr sourceTerm, automation::BStr targetTerm);

  // The target terms of the entries whose source term occurs in the text as a whole word
  // (letters compared without regard to case, see foldedCase; word boundaries as
  // isSpacedWordCharacter and isSpacelessScript tell them), ordered by where they first occur
  // and, at the same place, by the order they were added. Each entry counts once.
  [[nodiscard]] std::vector<automation::BStr> termsIn(automation::BStrView plainText) const;

 private:
  struct Entry {
    automation::BStr source;
    automation::BStr target;
  };
  std::vector<Entry> entries_;
};

}  // namespace zeltapj::peers::lexaro
