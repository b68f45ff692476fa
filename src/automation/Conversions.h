// VB's conversion functions over Variants: CBool, CByte, CInt, CLng, CSng, CDbl, CCur, CDec,
// CDate, CStr and Val, with VB's rules (halves round to even, 6 on overflow, 13 on a type
// mismatch, 94 on Null), the conversion an assignment to a typed variable makes, and comparison.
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
// Currency: rounded to four places, a half to even; 6 beyond ±922,337,203,685,477.5807.
[[nodiscard]] Currency cCur(const Variant& v);
// Decimal: a Double gives its 15 significant digits, a string is read exactly; 6 when too large.
[[nodiscard]] Decimal cDec(const Variant& v);
// Date: a number is the day count; a string is read as a date and/or a time ("2024-01-31",
// "1/31/2024", "13:05", "1:05:00 PM", "1/31/2024 1:05 PM"), other text 13. 6 outside the years
// 100 to 9999.
[[nodiscard]] Date cDate(const Variant& v);

// The value as a variable of `type` takes it in an assignment (`Variant` keeps it as it is):
// the conversion function of that type, 13 for a value that cannot become one.
[[nodiscard]] Variant convertTo(const Variant& v, VarType type);

// VB's comparison of two values: -1, 0 or 1. Numbers, Dates, Currency and Decimals compare by
// value (exactly when a Currency or Decimal is involved), strings by their code units, a string
// with a number as the number it reads as (13 when it is none); Empty is 0 or "". Null raises
// 94, objects and arrays 13.
[[nodiscard]] int compareValues(const Variant& a, const Variant& b);

// The Date of a calendar day and time of day; nothing for a day or time that does not exist or
// a year outside 100 to 9999.
[[nodiscard]] std::optional<Date> dateOf(int year, int month, int day, int hour = 0, int minute = 0,
                                         int second = 0);
// CStr of a Date in the invariant form: "1/31/2024", "1:05:00 PM", "1/31/2024 1:05:00 PM"; the
// day is left out at day 0 (30 Dec 1899) and the time at midnight. 6 outside the years 100 to 9999.
[[nodiscard]] BStr formatDate(Date d);
// The Date a text stands for, as CDate reads it; nothing when it is not a date or time.
[[nodiscard]] std::optional<Date> parseDate(BStrView text);
// The object an Object Variant holds; Empty raises 424 (object required), other types 13.
[[nodiscard]] ObjectPtr cObj(const Variant& v);

// VB's Val: the leading number of the text as a Double; never fails. Blanks (space, tab, line
// feed) are skipped wherever they stand in the number; "&H"/"&O" read hexadecimal or octal.
[[nodiscard]] double val(BStrView text);

// The plain decimal number at the start of a text, as the windows' number boxes read it:
// leading blanks skipped, then an optional sign, digits and one optional "." with digits, up
// to the first other character; 0 when no digit stands there ("150%" gives 150, "1e2" 1,
// "1 4" 1, "&H20" 0, "abc" 0). Never fails.
[[nodiscard]] double leadingDecimal(BStrView text);

// The number a whole string stands for, as CDbl reads it ("12", " -3.5 ", "1E3", "&HFF");
// nothing for a string that is not entirely a number.
[[nodiscard]] std::optional<double> parseNumber(BStrView text);

// Nearest integer, a half going to the even neighbour (VB's rounding for CInt and CLng).
[[nodiscard]] double roundHalfEven(double x);

// CStr of a Single (at most 7 significant digits) and of a Double (at most 15).
[[nodiscard]] BStr formatSingle(float x);
[[nodiscard]] BStr formatDouble(double x);

}  // namespace zeltapj::automation
