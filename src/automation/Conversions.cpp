// VB conversion rules.
#include "automation/Conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "automation/Error.h"
#include "automation/Object.h"

namespace zeltapj::automation {

namespace {

// VB's Val strips spaces, tabs and line feeds; CInt and its kind allow the same around a number.
bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

char16_t upper(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }

BStrView trimBlanks(BStrView s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

int digitValue(char16_t c, int base) {
  int d = -1;
  if (c >= u'0' && c <= u'9') d = c - u'0';
  else if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
  else if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
  return d < base ? d : -1;
}

// A radix literal after "&H" or "&O", read as VB does: values that fit 16 bits are Integers
// (so &HFFFF is -1), values that fit 32 bits are Longs.
double radixValue(std::uint64_t magnitude) {
  if (magnitude <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(magnitude));
  if (magnitude <= 0xFFFFFFFFu) return static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
  return static_cast<double>(magnitude);
}

// Far beyond any Double (whose decimal exponents end near -324 and 308) yet far from the
// int64 limits, so that adding the digit count of a long mantissa cannot overflow.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000;

// The decimal digits of a number as significant digits and a power of ten, so that a mantissa
// of any length meets its exponent before anything is cut: "1" and 100,000 zeros with
// "E-1000000" is 1E-900000, not 1E-1000000 nor 1. At most kKept significant digits are kept;
// a non-zero digit beyond them leaves one '1' behind, which rounds exactly as the whole tail
// would (a Double is decided by at most 767 significant digits).
struct DecimalDigits {
  static constexpr std::size_t kKept = 800;
  bool negative = false;
  std::string significant;
  bool droppedNonZero = false;
  std::int64_t exponent = 0;  // value = significant × 10^exponent

  void add(char16_t digit, bool fraction) {
    if (significant.empty() && digit == u'0') {
      if (fraction) --exponent;  // a leading zero counts only as a place after the point
      return;
    }
    if (significant.size() < kKept) {
      significant.push_back(static_cast<char>(digit));
      if (fraction) --exponent;
      return;
    }
    droppedNonZero = droppedNonZero || digit != u'0';
    if (!fraction) ++exponent;
  }

  [[nodiscard]] double value() const {
    std::string text = negative ? "-" : "";
    if (significant.empty()) return std::strtod((text + "0").c_str(), nullptr);
    text += significant;
    std::int64_t power = exponent;
    if (droppedNonZero) {
      text.push_back('1');
      --power;
    }
    power = std::clamp(power, -kExponentLimit, kExponentLimit);
    text += "e" + std::to_string(power);
    return std::strtod(text.c_str(), nullptr);
  }
};

// Scans a number at the start of `s`. With `skipInnerBlanks` blanks inside the number are
// ignored (Val); otherwise the scan stops at a blank. Returns the value and sets `used` to the
// number of characters that formed it (0 when no digit was read).
double scanNumber(BStrView s, bool skipInnerBlanks, std::size_t& used) {
  std::size_t i = 0;
  auto skip = [&] {
    if (skipInnerBlanks)
      while (i < s.size() && isBlank(s[i])) ++i;
  };
  while (i < s.size() && isBlank(s[i])) ++i;
  used = 0;
  if (i + 1 < s.size() && s[i] == u'&' && (upper(s[i + 1]) == u'H' || upper(s[i + 1]) == u'O')) {
    const int base = upper(s[i + 1]) == u'H' ? 16 : 8;
    i += 2;
    std::uint64_t magnitude = 0;
    bool any = false;
    for (; i < s.size(); ++i) {
      if (skipInnerBlanks && isBlank(s[i])) continue;
      const int d = digitValue(s[i], base);
      if (d < 0) break;
      any = true;
      if (magnitude < (std::uint64_t{1} << 56)) magnitude = magnitude * base + d;
    }
    if (!any) return 0;
    used = i;
    return radixValue(magnitude);
  }
  DecimalDigits number;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
    number.negative = s[i] == u'-';
    ++i;
    skip();
  }
  bool digits = false;
  // A run of digits, blanks inside it skipped when reading as Val does.
  auto readDigits = [&](bool fraction) {
    for (; i < s.size(); ++i) {
      if (s[i] >= u'0' && s[i] <= u'9') {
        number.add(s[i], fraction);
        digits = true;
      } else if (!(skipInnerBlanks && isBlank(s[i]))) {
        break;
      }
    }
  };
  readDigits(false);
  if (i < s.size() && s[i] == u'.') {
    ++i;
    readDigits(true);
  }
  if (!digits) return 0;
  if (i < s.size() && (upper(s[i]) == u'E' || upper(s[i]) == u'D')) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) {
      negativeExponent = s[j] == u'-';
      ++j;
    }
    bool expDigits = false;
    std::int64_t exponent = 0;
    for (; j < s.size(); ++j) {
      if (s[j] >= u'0' && s[j] <= u'9') {
        exponent = std::min(exponent * 10 + (s[j] - u'0'), kExponentLimit);
        expDigits = true;
      } else if (skipInnerBlanks && isBlank(s[j])) {
        continue;
      } else {
        break;
      }
    }
    if (expDigits) {
      number.exponent += negativeExponent ? -exponent : exponent;
      i = j;
    }
  }
  used = i;
  return number.value();
}

double checkedToDouble(const Variant& v) {
  const Variant& x = v.value();
  switch (x.type()) {
    case VarType::Empty: return 0;
    case VarType::Null: throw Error(errc::InvalidUseOfNull);
    case VarType::Boolean: return x.boolean() ? -1 : 0;
    case VarType::Byte: return x.byte();
    case VarType::Integer: return x.integer();
    case VarType::Long: return x.longValue();
    case VarType::Single: return x.single();
    case VarType::Double: return x.doubleValue();
    case VarType::Currency: return static_cast<double>(x.currency().scaled) / 10000.0;
    case VarType::Date: return x.date().days;
    case VarType::Decimal: return decimalToDouble(x.decimal());
    case VarType::String: {
      const auto number = parseNumber(x.string());
      if (number) {
        // "1E400" is a number too large for a Double: VB reports an overflow.
        if (std::isinf(*number)) throw Error(errc::Overflow);
        return *number;
      }
      // CDbl("True") is -1 in VB: a Boolean word converts through its Boolean value.
      const BStrView t = trimBlanks(x.string());
      if (equalsIgnoringCase(t, u"True")) return -1;
      if (equalsIgnoringCase(t, u"False")) return 0;
      throw Error(errc::TypeMismatch);
    }
    default: throw Error(errc::TypeMismatch);
  }
}

template <class Int>
Int toInteger(const Variant& v) {
  const double rounded = roundHalfEven(checkedToDouble(v));
  if (std::isnan(rounded) || rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<Int>::max()))
    throw Error(errc::Overflow);
  return static_cast<Int>(rounded);
}

// The shortest decimal text of x with at most `precision` significant digits, in VB's form:
// no trailing zeros, exponent form "1.5E+07" / "1E-05" outside the plain range.
BStr formatNumber(double x, int precision) {
  if (x == 0) return u"0";
  if (std::isnan(x)) return u"NaN";
  if (std::isinf(x)) return x > 0 ? u"Infinity" : u"-Infinity";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, x);
  // buffer: [-]d.ddddde[+-]xx
  std::string s(buffer);
  const auto ePos = s.find('e');
  std::string mantissa = s.substr(0, ePos);
  const int exponent = std::atoi(s.c_str() + ePos + 1);
  const bool negative = mantissa[0] == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits.push_back(c);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = negative ? "-" : "";
  if (exponent >= precision || exponent < -4) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += exp;
  } else if (exponent < 0) {
    out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    const auto intDigits = static_cast<std::size_t>(exponent + 1);
    if (digits.size() <= intDigits) {
      out += digits + std::string(intDigits - digits.size(), '0');
    } else {
      out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
    }
  }
  return fromUtf8(out);
}

}  // namespace

double roundHalfEven(double x) { return std::nearbyint(x); }

std::optional<double> parseNumber(BStrView text) {
  std::size_t used = 0;
  const double value = scanNumber(text, false, used);
  if (used == 0) return std::nullopt;
  if (!trimBlanks(text.substr(used)).empty()) return std::nullopt;
  return value;
}

double val(BStrView text) {
  std::size_t used = 0;
  return scanNumber(text, true, used);
}

double leadingDecimal(BStrView text) {
  std::size_t i = text.find_first_not_of(u" \t");
  if (i == BStrView::npos) return 0;
  const bool negative = text[i] == u'-';
  if (text[i] == u'+' || text[i] == u'-') ++i;
  // Whole digits, then a point with its digits; plain ASCII, read without the locale.
  std::string number;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) number.push_back(static_cast<char>(text[i]));
  std::string fraction;
  if (i < text.size() && text[i] == u'.') {
    for (++i; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) fraction.push_back(static_cast<char>(text[i]));
  }
  if (number.empty() && fraction.empty()) return 0;
  const std::string plain = (number.empty() ? "0" : number) + (fraction.empty() ? "" : "." + fraction);
  double value = 0;
  if (std::from_chars(plain.data(), plain.data() + plain.size(), value).ec == std::errc::result_out_of_range) {
    value = std::numeric_limits<double>::infinity();  // only digits beyond a double's range get here
  }
  return negative ? -value : value;
}

bool cBool(const Variant& v) {
  const Variant& x = v.value();
  if (x.type() == VarType::String) {
    const BStrView t = trimBlanks(x.string());
    if (equalsIgnoringCase(t, u"True")) return true;
    if (equalsIgnoringCase(t, u"False")) return false;
  }
  return checkedToDouble(x) != 0;
}

std::uint8_t cByte(const Variant& v) { return toInteger<std::uint8_t>(v); }
std::int16_t cInt(const Variant& v) { return toInteger<std::int16_t>(v); }
std::int32_t cLng(const Variant& v) { return toInteger<std::int32_t>(v); }

float cSng(const Variant& v) {
  const double d = checkedToDouble(v);
  if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) throw Error(errc::Overflow);
  return static_cast<float>(d);
}

double cDbl(const Variant& v) { return checkedToDouble(v); }

BStr cStr(const Variant& v) {
  const Variant& x = v.value();
  switch (x.type()) {
    case VarType::Empty: return {};
    case VarType::Null: throw Error(errc::InvalidUseOfNull);
    case VarType::Boolean: return x.boolean() ? u"True" : u"False";
    case VarType::Byte: return fromUtf8(std::to_string(x.byte()));
    case VarType::Integer: return fromUtf8(std::to_string(x.integer()));
    case VarType::Long: return fromUtf8(std::to_string(x.longValue()));
    case VarType::Single: return formatSingle(x.single());
    case VarType::Double: return formatDouble(x.doubleValue());
    case VarType::Currency: return fromUtf8(decimalToText(decimalFromScaled(x.currency().scaled, 4)));
    case VarType::Decimal: return fromUtf8(decimalToText(x.decimal()));
    case VarType::Date: return formatDate(x.date());
    case VarType::String: return x.string();
    default: throw Error(errc::TypeMismatch);
  }
}

ObjectPtr cObj(const Variant& v) {
  const Variant& x = v.value();
  if (x.type() == VarType::Object) return x.object();
  if (x.type() == VarType::Empty) throw Error(errc::ObjectRequired);
  throw Error(errc::TypeMismatch);
}

BStr formatSingle(float x) { return formatNumber(x, 7); }
BStr formatDouble(double x) { return formatNumber(x, 15); }

}  // namespace zeltapj::automation
