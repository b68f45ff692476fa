// VB's conversions to and from Currency, Decimal and Date, assignment to a typed variable, and
// comparison of values.
#include "automation/Conversions.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "automation/Error.h"
#include "automation/Object.h"

namespace zeltapj::automation {

namespace {

// Values reach Currency and Decimal by an exact path where there is one: text as digits and a
// power of ten, whole numbers as scaled integers, and the rest through a Double. Dates are day
// counts from 30 Dec 1899, computed with calendar functions that count from 1 Jan 1970. convertTo
// picks the conversion for a target type, and compareValues uses the same conversions to bring two
// values onto common ground. The readers of text return nothing for what they cannot read, and
// their callers choose the error.
constexpr double kCurrencyScale = 10000.0;
// The day numbers of 1 Jan 100 and 31 Dec 9999, VB's first and last dates.
constexpr double kFirstDay = -657434.0;
constexpr double kLastDay = 2958465.0;

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// A whole string read as a decimal number, digits and power of ten kept exact.
struct NumberText {
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;
};

// " -12.50E3" gives negative, digits "1250" and exponent -2 + 3 = 1, that is -1250 * 10^1.
std::optional<NumberText> readNumberText(BStrView s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  NumberText n;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) n.negative = s[i++] == u'-';
  bool point = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= u'0' && s[i] <= u'9') {
      n.digits.push_back(static_cast<char>(s[i]));
      if (point) --n.exponent;
    } else if (s[i] == u'.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // Rejects a lone sign or point, and an exponent with no number before it.
  if (n.digits.empty()) return std::nullopt;
  if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
    ++i;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negativeExponent = s[i++] == u'-';
    std::int64_t e = 0;
    bool any = false;
    // The cap keeps e from overflowing on a long exponent while the loop still consumes the
    // remaining digits.
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i, any = true)
      e = std::min<std::int64_t>(e * 10 + (s[i] - u'0'), 1'000'000'000);
    if (!any) return std::nullopt;
    n.exponent += negativeExponent ? -e : e;
  }
  // The whole text must be used up; "1.2.3" stops at its second point and fails here.
  if (i != s.size()) return std::nullopt;
  return n;
}

// 0.1 prints as 1.00000000000000e-01, giving digits "100000000000000" and exponent -1 - 14 = -15,
// so the result is 0.1 and not the longer binary fraction.
Decimal decimalOfDouble(double d) {
  if (!std::isfinite(d)) throw Error(errc::Overflow);
  // A Double gives its 15 significant digits, as VB converts it.
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.14e", d);
  const std::string text(buffer);
  const auto e = text.find('e');
  std::string digits;
  // Picking out digits alone drops the sign and whatever decimal separator the C locale prints.
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] >= '0' && text[i] <= '9') digits.push_back(text[i]);
  const auto exponent = std::stoll(text.substr(e + 1)) - 14;
  const auto result = decimalFromDigits(d < 0, digits, exponent);
  if (!result) throw Error(errc::Overflow);
  return *result;
}

// Days from 1 Jan 1970 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the very end.
  y -= m <= 2;
  // Shifting negative years makes the division round down, which keeps yoe within 0 to 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // The factor 153 / 5 spreads 30 and 31 day months: March starts at day 0 of the year and April
  // at (153 + 2) / 5 = 31.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // There are 146097 days in 400 years. For 1 Jan 1970, era 4 gives 584388 and doe is 135080;
  // their sum less 719468 is 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

// The inverse of daysFromCivil, going from the 400-year era to the year in it, the day of that
// year and the month.
Civil civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out of doe first, so that dividing by 365 cannot run ahead into the next
  // year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // January and February get back the year that the March-based count took from them.
  return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// Day 0 of the Date scale, 30 Dec 1899, counted from 1 Jan 1970.
const std::int64_t kDayZero = daysFromCivil(1899, 12, 30);

Date checkedDate(double days) {
  // NaN is tested by itself because it fails both comparisons. The upper limit is a day past
  // kLastDay, so that times on 31 Dec 9999 are accepted.
  if (std::isnan(days) || days < kFirstDay || days >= kLastDay + 1) throw Error(errc::Overflow);
  return Date{days};
}

// Reads unsigned digits at `i`; -1 when there are none.
int readInt(BStrView s, std::size_t& i, std::size_t maxDigits) {
  // The digit limit also keeps value within an int. Digits beyond it stay unread, and the callers
  // then trip over them: in "123/4/2024" the three digits are a year, but a minute "345" leaves a
  // 5 behind.
  int value = 0;
  std::size_t n = 0;
  while (i < s.size() && n < maxDigits && s[i] >= u'0' && s[i] <= u'9') {
    value = value * 10 + (s[i] - u'0');
    ++i;
    ++n;
  }
  return n == 0 ? -1 : value;
}

void skipBlanks(BStrView s, std::size_t& i) {
  while (i < s.size() && isBlank(s[i])) ++i;
}

// A two-digit year as VB's default window reads it: 00-29 this century, 30-99 the last.
int fullYear(int year, std::size_t digits) {
  // The count of digits matters, not the value: "29" becomes 2029, while "0029" stays 29 and is
  // later refused by dateOf.
  if (digits > 2) return year;
  return year < 30 ? 2000 + year : 1900 + year;
}

// "y-m-d", "y/m/d" (a year of three or four digits first) or "m/d/y", "m-d-y".
bool readDay(BStrView s, std::size_t& i, int& year, int& month, int& day) {
  // "2024-3-5" and "3/5/24" both give 5 March 2024. On failure i is left where reading stopped,
  // and parseDate puts it back. Ranges are not checked here; dateOf does that.
  const std::size_t start = i;
  const int a = readInt(s, i, 4);
  const std::size_t aDigits = i - start;
  if (a < 0 || i >= s.size() || (s[i] != u'/' && s[i] != u'-')) return false;
  // The second separator must match the first, so "3/5-24" is not a date.
  const char16_t sep = s[i++];
  const int b = readInt(s, i, 2);
  if (b < 0 || i >= s.size() || s[i] != sep) return false;
  ++i;
  const std::size_t cStart = i;
  const int c = readInt(s, i, 4);
  if (c < 0) return false;
  if (aDigits >= 3) {
    year = a, month = b, day = c;
  } else {
    month = a, day = b, year = fullYear(c, i - cStart);
  }
  return true;
}

// "h:mm", "h:mm:ss", each optionally followed by AM or PM.
bool readTime(BStrView s, std::size_t& i, int& hour, int& minute, int& second) {
  hour = readInt(s, i, 2);
  if (hour < 0 || i >= s.size() || s[i] != u':') return false;
  ++i;
  minute = readInt(s, i, 2);
  if (minute < 0) return false;
  second = 0;
  if (i < s.size() && s[i] == u':') {
    ++i;
    second = readInt(s, i, 2);
    if (second < 0) return false;
  }
  // A second cursor looks past the blanks, and i moves on only if AM or PM is really there.
  std::size_t j = i;
  skipBlanks(s, j);
  if (j + 1 < s.size() && (s[j + 1] == u'M' || s[j + 1] == u'm')) {
    const char16_t c = s[j];
    const bool am = c == u'A' || c == u'a';
    const bool pm = c == u'P' || c == u'p';
    if (am || pm) {
      // With a marker the clock runs from 1 to 12, so "13:00 PM" and "0:30 AM" are refused.
      if (hour < 1 || hour > 12) return false;
      // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
      hour = hour % 12 + (pm ? 12 : 0);
      i = j + 2;
    }
  }
  return true;
}

// x must hold a Decimal. At scale 4, 1.5 gives 15000; a result that does not fit raises overflow.
std::int64_t exactScaled(const Variant& x, std::uint8_t scale) {
  const auto scaled = decimalToScaled(x.decimal(), scale);
  if (!scaled) throw Error(errc::Overflow);
  return *scaled;
}

// The exact value of a Currency, Decimal or whole number, for comparison.
std::optional<Decimal> exactValue(const Variant& x) {
  // The whole-number types go through a Double without loss, as they have at most 32 bits. Double,
  // Single and Date yield nothing, and compareValues then falls back on cDec.
  switch (x.type()) {
    case VarType::Currency: return decimalFromScaled(x.currency().scaled, 4);
    case VarType::Decimal: return x.decimal();
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Boolean:
    case VarType::Empty: return decimalFromScaled(static_cast<std::int64_t>(cDbl(x)), 0);
    default: return std::nullopt;
  }
}

template <class T>
int sign(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

// Readable text goes through Decimal so that its digits do not pass through a binary fraction.
// Text that readNumberText cannot read is left to cDbl below.
Currency cCur(const Variant& v) {
  const Variant& x = v.value();
  switch (x.type()) {
    case VarType::Currency: return x.currency();
    case VarType::Decimal: return Currency{exactScaled(x, 4)};
    case VarType::String:
      if (const auto n = readNumberText(x.string())) {
        const auto d = decimalFromDigits(n->negative, n->digits, n->exponent);
        if (!d) throw Error(errc::Overflow);
        const auto scaled = decimalToScaled(*d, 4);
        if (!scaled) throw Error(errc::Overflow);
        return Currency{*scaled};
      }
      break;
    default: break;
  }
  // Half a unit goes to the even neighbour: 0.03125 scales to 312.5 and is stored as 312, that is
  // 0.0312.
  const double scaled = roundHalfEven(cDbl(x) * kCurrencyScale);
  // 2^63 is the first value beyond the range; the largest Double below it still fits.
  if (std::isnan(scaled) || scaled >= 9223372036854775808.0 || scaled < -9223372036854775808.0)
    throw Error(errc::Overflow);
  return Currency{static_cast<std::int64_t>(scaled)};
}

Decimal cDec(const Variant& v) {
  const Variant& x = v.value();
  switch (x.type()) {
    case VarType::Decimal: return x.decimal();
    case VarType::Currency: return decimalFromScaled(x.currency().scaled, 4);
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Boolean:
    case VarType::Empty: return decimalFromScaled(static_cast<std::int64_t>(cDbl(x)), 0);
    case VarType::String:
      if (const auto n = readNumberText(x.string())) {
        const auto d = decimalFromDigits(n->negative, n->digits, n->exponent);
        if (!d) throw Error(errc::Overflow);
        return *d;
      }
      break;
    default: break;
  }
  // Reached by Double, Single and Date, and by text that readNumberText did not accept.
  return decimalOfDouble(cDbl(x));
}

// Text must look like a date or a time: "1" is a type mismatch, whereas the number 1 is day 1, 31
// Dec 1899.
Date cDate(const Variant& v) {
  const Variant& x = v.value();
  switch (x.type()) {
    case VarType::Date: return x.date();
    case VarType::String: {
      const auto d = parseDate(x.string());
      if (!d) throw Error(errc::TypeMismatch);
      return *d;
    }
    default: return checkedDate(cDbl(x));
  }
}

// The return type of the conversion chosen sets the type of the resulting Variant, so the text "3"
// converted to Long comes back as a Long.
Variant convertTo(const Variant& v, VarType type) {
  switch (type) {
    case VarType::Variant: return v.value();
    case VarType::Boolean: return cBool(v);
    case VarType::Byte: return cByte(v);
    case VarType::Integer: return cInt(v);
    case VarType::Long: return cLng(v);
    case VarType::Single: return cSng(v);
    case VarType::Double: return cDbl(v);
    case VarType::Currency: return cCur(v);
    case VarType::Decimal: return cDec(v);
    case VarType::Date: return cDate(v);
    case VarType::String: return cStr(v);
    case VarType::Object: return cObj(v);
    default:
      // Error, Unknown and array variables take only a value of their own kind.
      if (v.type() == type) return v.value();
      throw Error(errc::TypeMismatch);
  }
}

int compareValues(const Variant& a, const Variant& b) {
  const Variant& x = a.value();
  const Variant& y = b.value();
  // Null is tested before the types, so Null against an object raises the Null error and not a
  // type mismatch.
  if (x.isNull() || y.isNull()) throw Error(errc::InvalidUseOfNull);
  for (const Variant* v : {&x, &y})
    if (v->isObject() || v->isArray() || v->type() == VarType::Unknown || v->type() == VarType::Error)
      throw Error(errc::TypeMismatch);
  // Empty counts as text when the other side is a string. Two Empty values take the numeric path
  // instead.
  const bool xText = x.isString() || (x.isEmpty() && y.isString());
  const bool yText = y.isString() || (y.isEmpty() && x.isString());
  if (xText && yText) {
    const BStr s = cStr(x);
    const BStr t = cStr(y);
    return sign(s, t);
  }
  // A string against a number: the string must read as a number.
  const auto asNumber = [](const Variant& v) -> Variant {
    if (!v.isString()) return v;
    const auto n = parseNumber(v.string());
    if (!n) throw Error(errc::TypeMismatch);
    return Variant(*n);
  };
  const Variant p = asNumber(x);
  const Variant q = asNumber(y);
  // One Currency or Decimal moves the whole comparison to Decimal. A Double sum of 0.1 and 0.2
  // then equals Currency 0.3, because cDec keeps 15 significant digits.
  const bool exact = p.type() == VarType::Currency || p.type() == VarType::Decimal ||
                     q.type() == VarType::Currency || q.type() == VarType::Decimal;
  if (exact) {
    const auto e = exactValue(p);
    const auto f = exactValue(q);
    if (e && f) return sign(*e, *f);
    // At least one side has no exact form, so both go through cDec.
    return sign(cDec(p), cDec(q));
  }
  return sign(cDbl(p), cDbl(q));
}

std::optional<Date> dateOf(int year, int month, int day, int hour, int minute, int second) {
  // These limits also make the casts to unsigned below valid. The length of the month is left to
  // the round trip that follows.
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  // 31 April comes back as 1 May, and 1 differs from 31. Days above 31 fail too, since no date
  // comes back with such a day.
  const Civil check = civilFromDays(daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)));
  if (check.day != static_cast<unsigned>(day)) return std::nullopt;  // 31 April, 29 Feb of a common year
  const auto days = static_cast<double>(daysFromCivil(year, static_cast<unsigned>(month),
                                                      static_cast<unsigned>(day)) - kDayZero);
  // 6:00 is 0.25 of a day, so 31 Dec 1899 6:00 is 1.25 and 29 Dec 1899 6:00 is -1.25.
  const double time = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
  // Before day 0 the whole days count back while the time still counts forward.
  return Date{days >= 0 ? days + time : days - time};
}

BStr formatDate(Date d) {
  (void)checkedDate(d.days);
  // Truncating towards zero matches how dateOf builds negative dates: -1.25 splits into day -1 and
  // 21600 seconds, 6:00 on 29 Dec 1899.
  double whole = std::trunc(d.days);
  auto seconds = static_cast<std::int64_t>(std::llround(std::fabs(d.days - whole) * 86400.0));
  if (seconds >= 86400) {
    seconds = 0;
    whole += d.days < 0 ? -1 : 1;
  }
  std::string out;
  // Day 0 stands for a time without a date, so 0.5 prints as "12:00:00 PM" with no day in front.
  if (whole != 0) {
    const Civil c = civilFromDays(static_cast<std::int64_t>(whole) + kDayZero);
    out = std::to_string(c.month) + "/" + std::to_string(c.day) + "/" + std::to_string(c.year);
  }
  // Midnight is left out after a date, so 1 prints as "12/31/1899"; 0 has no date to show and
  // prints "12:00:00 AM".
  if (seconds != 0 || whole == 0) {
    const auto hour = static_cast<int>(seconds / 3600);
    char time[32];
    std::snprintf(time, sizeof time, "%d:%02d:%02d %s", hour % 12 == 0 ? 12 : hour % 12,
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60), hour < 12 ? "AM" : "PM");
    if (!out.empty()) out += " ";
    out += time;
  }
  return fromUtf8(out);
}

// Tries a day, then a time, either of which may be absent. "14:30" first fails as a day at the
// colon, then is read from the start as a time.
std::optional<Date> parseDate(BStrView text) {
  std::size_t i = 0;
  skipBlanks(text, i);
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
  const std::size_t start = i;
  const bool hasDay = readDay(text, i, year, month, day);
  if (!hasDay) i = start;
  skipBlanks(text, i);
  const std::size_t timeStart = i;
  const bool hasTime = i < text.size() && readTime(text, i, hour, minute, second);
  // Going back makes the leftover visible to the check below. Without it the 12 in "3/5/2024 12"
  // would count as read and the text would pass as a plain date.
  if (!hasTime) i = timeStart;
  skipBlanks(text, i);
  if ((!hasDay && !hasTime) || i != text.size()) return std::nullopt;
  if (!hasDay) {
    // A time alone is a time on day 0.
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return Date{(hour * 3600.0 + minute * 60.0 + second) / 86400.0};
  }
  // Up to here the fields are bounded only by their digit counts; dateOf rejects a month 13 or an
  // hour 24.
  return dateOf(year, month, day, hour, minute, second);
}

}  // namespace zeltapj::automation
