// LXMemory: the typed view of the memory open in Lexaro, called by name.
#pragma once

#include "automation/BStr.h"
#include "automation/Variant.h"

#include <cstdint>
#include <utility>

namespace zeltapj::tmlink {

// Every member raises 91 when no object is held; Lexaro's own errors pass unchanged.
class LXMemory {
 public:
  explicit LXMemory(automation::ObjectPtr memory) : memory_(std::move(memory)) {}

  [[nodiscard]] const automation::ObjectPtr& object() const { return memory_; }

  [[nodiscard]] automation::BStr FileName() const;
  [[nodiscard]] std::int32_t HitCount() const;
  // Searches for a source segment given as RTF; fills the translation unit.
  void Search(automation::BStrView rtf) const;
  // The text goes by reference, as Lexaro declares it; whatever Lexaro writes back is unused.
  void Concordance(automation::BStrView text) const;
  [[nodiscard]] automation::ObjectPtr TranslationUnit() const;

 private:
  automation::ObjectPtr memory_;
};

}  // namespace zeltapj::tmlink
