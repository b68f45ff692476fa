// LXTranslationUnit: the typed view of Lexaro's translation unit, called by member number.
#pragma once

#include "automation/BStr.h"
#include "automation/Variant.h"

#include <cstdint>
#include <utility>

namespace zeltapj::tmlink {

// The unit is bound early in Lexaro's own client: by the member numbers of its interface
// {2E8F67D4-72EF-11D1-8F6F-00A0C9101CA1}, not by name. Every member raises 91 when no object
// is held; Lexaro's own errors pass unchanged.
class LXTranslationUnit {
 public:
  static constexpr automation::BStrView kInterfaceId = u"{2E8F67D4-72EF-11D1-8F6F-00A0C9101CA1}";

  explicit LXTranslationUnit(automation::ObjectPtr unit) : unit_(std::move(unit)) {}

  // The object itself when it offers the interface, that is, answers each member's name with
  // the member's number; 13 (type mismatch) otherwise, as assigning it to a variable of the
  // interface's type fails. 91 for no object.
  [[nodiscard]] static automation::ObjectPtr offeredBy(automation::ObjectPtr object);

  [[nodiscard]] const automation::ObjectPtr& object() const { return unit_; }

  [[nodiscard]] automation::ObjectPtr TermList() const;
  [[nodiscard]] std::int32_t MatchScore() const;
  [[nodiscard]] std::int32_t TermCount() const;
  // Lexaro raises 50001 when the memory may not be written.
  void PutTranslation(automation::BStrView rtf) const;
  [[nodiscard]] bool NextMatch() const;
  [[nodiscard]] bool PreviousMatch() const;
  // direction 0: the current placeable; 1 and -1 step to the next or previous one first.
  [[nodiscard]] automation::BStr PlaceableRTF(std::int32_t direction) const;
  [[nodiscard]] automation::BStr TranslationRTF() const;
  [[nodiscard]] std::int32_t PlaceableCount() const;
  void AddTranslation(automation::BStrView rtf) const;
  [[nodiscard]] bool CanAddTranslation() const;

 private:
  automation::ObjectPtr unit_;
};

}  // namespace zeltapj::tmlink
