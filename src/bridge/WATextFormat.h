// WATextFormat: the WA text string — font, size, flags, character sets and text separated by
// "#" — taken apart into its fields, and the reading of each field's values.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "automation/BStr.h"

namespace zeltapj::bridge {

// The fields of a WA text as the writer finds them. A "#" that is missing leaves its field
// and every later one out; the text is then the whole string. The one exception is the form
// read out of an empty box, font, size and flags with nothing after their "#": it is taken
// back as an empty list and an empty text.
struct WATextFields {
  std::optional<automation::BStr> font;
  std::optional<automation::BStr> size;
  std::optional<automation::BStr> flags;
  std::optional<automation::BStr> charsets;
  automation::BStr text;
};

[[nodiscard]] WATextFields splitWAText(automation::BStrView waText);

// The leading decimal number of a field (blanks skipped, a sign, a point as the decimal
// separator whatever the locale, an exponent); a field without one reads as 0.
[[nodiscard]] double readWATextNumber(automation::BStrView field);

// One of the flags field's flags, bold at place 0 and italic at place 1: "0" off, "1" to "9"
// on. Anything else at that place, or a field too short to have it, raises 13.
[[nodiscard]] bool readWATextFlag(automation::BStrView field, std::size_t place);

// The character-set values of the text, each ending with ","; what follows the last "," is
// dropped, except when the list is one value short of the text's characters as the box counts
// them (the form the component reads out, without the last ",", given back) and it reads as a
// 16-bit value: it is then the last value. A value ending with "," beyond the 16-bit range
// raises 6.
[[nodiscard]] std::vector<std::int16_t> readWATextCharsets(automation::BStrView field, automation::BStrView text);

// The characters of a text as the box counts them: a CR LF pair and a surrogate pair are one
// character each. Returns the length in UTF-16 units of each.
[[nodiscard]] std::vector<std::size_t> waTextCharacters(automation::BStrView text);

}  // namespace zeltapj::bridge
