// VB's conversion functions over Variants: CBool, CByte, CInt, CLng, CSng, CDbl, CStr and Val,
// with VB's rules (halves round to even, 6 on overflow, 13 on a type mismatch, 94 on Null).
#pragma once

#include <cstdint>
#include <optional>

#include "automation/BStr.h"
#include "automation/Variant.h"

namespace zeltapj::automation {

[[nodiscard]] bool cBool(const Variant& v);
[[nodiscard]] std::uint8_t cByte(const Variant& v);
[[nodiscard]] std::int16_t cInt(const Variant& v);
[[nodiscard]] std::int32_t cLng(const Variant& v);
[[nodiscard]] float cSng(const Variant& v);
[[nodiscard]] double cDbl(const Variant& v);
[[nodiscard]] BStr cStr(const Variant& v);
// The object an Object Variant holds; Empty raises 424 (object required), other types 13.
[[nodiscard]] ObjectPtr cObj(const Variant& v);

// VB's Val: the leading number of the text as a Double; never fails. Blanks (space, tab, line
// feed) are skipped wherever they stand in the number; "&H"/"&O" read hexadecimal or octal.
[[nodiscard]] double val(BStrView text);

// The number a whole string stands for, as CDbl reads it ("12", " -3.5 ", "1E3", "&HFF");
// nothing for a string that is not entirely a number.
[[nodiscard]] std::optional<double> parseNumber(BStrView text);

// Nearest integer, a half going to the even neighbour (VB's rounding for CInt and CLng).
[[nodiscard]] double roundHalfEven(double x);

// CStr of a Single (at most 7 significant digits) and of a Double (at most 15).
[[nodiscard]] BStr formatSingle(float x);
[[nodiscard]] BStr formatDouble(double x);

}  // namespace zeltapj::automation
