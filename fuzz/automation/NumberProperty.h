// NumberProperty: what VB's number reading and writing must keep for any text and any Variant.
#pragma once

#include "FuzzText.h"
#include "automation/BStr.h"
#include "automation/Conversions.h"
#include "automation/Error.h"
#include "automation/Variant.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace zeltapj::automation {

namespace number_property {

template <class T>
T valueOf(std::string_view bytes) {
  unsigned char raw[sizeof(T)] = {};
  std::memcpy(raw, bytes.data(), std::min(bytes.size(), sizeof(T)));
  T value;
  std::memcpy(&value, raw, sizeof(T));
  return value;
}

inline bool sameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

inline std::string show(double x) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", x);
  return buffer;
}

// x rounded to `digits` significant digits, read back as the C library reads decimal text.
inline double rounded(double x, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, x);
  return std::strtod(buffer, nullptr);
}

// A text of only digits, point, signs and exponent letters that the C library reads whole:
// the reference for what a plain decimal number is worth.
inline std::optional<double> plainDecimal(BStrView text) {
  if (text.empty()) return std::nullopt;
  std::string ascii;
  for (const char16_t c : text) {
    if (c == u'd' || c == u'D') {
      ascii.push_back('e');
    } else if ((c >= u'0' && c <= u'9') || c == u'.' || c == u'+' || c == u'-' || c == u'e' || c == u'E') {
      ascii.push_back(static_cast<char>(c));
    } else {
      return std::nullopt;
    }
  }
  char* end = nullptr;
  const double value = std::strtod(ascii.c_str(), &end);
  if (end != ascii.c_str() + ascii.size()) return std::nullopt;
  return value;
}

// Any Variant the bytes can stand for: the first byte picks the type, the rest is the value.
inline Variant variantOf(std::string_view bytes) {
  if (bytes.empty()) return Variant();
  const std::string_view payload = bytes.substr(1);
  switch (static_cast<unsigned char>(bytes[0]) % 11) {
    case 0: return Variant();
    case 1: return Variant::null();
    case 2: return Variant(!payload.empty() && (payload[0] & 1) != 0);
    case 3: return Variant(valueOf<std::uint8_t>(payload));
    case 4: return Variant(valueOf<std::int16_t>(payload));
    case 5: return Variant(valueOf<std::int32_t>(payload));
    case 6: return Variant(valueOf<float>(payload));
    case 7: return Variant(valueOf<double>(payload));
    case 8: return Variant::missing();
    case 9: return Variant(nullptr);
    default: return Variant(fuzzing::fuzzText(payload));
  }
}

// CLng and CInt either give the nearest integer to CDbl's value or raise VB's 6, 13 or 94.
template <class Convert>
std::string integerFault(const char* name, const Variant& v, Convert convert) {
  try {
    const double result = static_cast<double>(convert(v));
    const double exact = cDbl(v);
    if (!(std::fabs(result - exact) <= 0.5)) return std::string(name) + " gave " + show(result) + " for " + show(exact);
  } catch (const Error& e) {
    if (e.number() != errc::Overflow && e.number() != errc::TypeMismatch && e.number() != errc::InvalidUseOfNull) {
      return std::string(name) + " raised error " + std::to_string(e.number());
    }
  } catch (const std::exception& e) {
    return std::string(name) + " threw " + e.what();
  }
  return {};
}

}  // namespace number_property

// Empty when the input keeps every promise of the number conversions; else the first broken.
[[nodiscard]] inline std::string numberFault(std::string_view bytes) {
  using namespace number_property;
  const BStr text = fuzzing::fuzzText(bytes);
  double leading = 0;
  std::optional<double> whole;
  try {
    leading = val(text);
    whole = parseNumber(text);
  } catch (const std::exception& e) {
    return std::string("reading the text threw ") + e.what();
  }
  if (whole && !sameNumber(*whole, leading)) {
    return "parseNumber read " + show(*whole) + " but Val read " + show(leading);
  }
  if (const auto reference = plainDecimal(text); reference && !(whole && sameNumber(*whole, *reference))) {
    return "plain decimal " + toUtf8(text) + " is " + show(*reference) + " but parseNumber read " +
           (whole ? show(*whole) : std::string("nothing"));
  }

  try {
    if (const double d = valueOf<double>(bytes); std::isfinite(d)) {
      const BStr written = cStr(Variant(d));
      const auto back = parseNumber(written);
      if (!back || *back != rounded(d, 15)) {
        return "CStr of the Double " + show(d) + " is " + toUtf8(written) + ", which reads back as " +
               (back ? show(*back) : std::string("nothing"));
      }
    }
    if (const float f = valueOf<float>(bytes); std::isfinite(f)) {
      // Seven digits cannot tell every pair of neighbouring Singles apart, so the text reads
      // back as the Single nearest to its seven digits, and that Single writes the same text.
      const BStr written = cStr(Variant(f));
      const auto back = parseNumber(written);
      if (!back || *back != rounded(f, 7) || cStr(Variant(static_cast<float>(*back))) != written) {
        return "CStr of the Single " + show(f) + " is " + toUtf8(written) + ", which reads back as " +
               (back ? show(*back) : std::string("nothing"));
      }
    }
  } catch (const std::exception& e) {
    return std::string("writing a number threw ") + e.what();
  }

  const Variant v = variantOf(bytes);
  if (std::string fault = integerFault("CLng", v, [](const Variant& x) { return cLng(x); }); !fault.empty()) return fault;
  if (std::string fault = integerFault("CInt", v, [](const Variant& x) { return cInt(x); }); !fault.empty()) return fault;
  return {};
}

}  // namespace zeltapj::automation
