// Scalars: the automation value types beyond the plain numbers — Date (days since 30 Dec 1899),
// Currency (a 64-bit integer scaled by 10,000) and Decimal (96 bits with a scale and a sign) —
// laid out as VARIANT's DATE, CY and DECIMAL hold them.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zeltapj::automation {

// VB's Date: whole days since 30 December 1899, the time of day as the fraction. A negative
// value counts its whole days backwards while its fraction still counts forward from midnight.
struct Date {
  double days = 0;
  friend bool operator==(Date, Date) = default;
};

// VB's Currency: the value times 10,000 as a 64-bit integer (four exact decimal places).
struct Currency {
  std::int64_t scaled = 0;
  friend bool operator==(Currency, Currency) = default;
};

// VB's Decimal: a 96-bit unsigned integer divided by 10^scale (0 to 28), with a sign.
struct Decimal {
  static constexpr std::uint8_t kMaxScale = 28;
  std::uint32_t hi = 0;   // the top 32 of the 96 bits
  std::uint64_t lo = 0;   // the low 64
  std::uint8_t scale = 0;
  bool negative = false;

  [[nodiscard]] bool isZero() const { return hi == 0 && lo == 0; }
  // Equal values compare equal whatever their scales (1.5 and 1.50), and 0 equals -0.
  friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
};

// Exact decimal arithmetic for the conversions.
// The Decimal `scaled` / 10^scale (Currency is scale 4; an integer scale 0).
[[nodiscard]] Decimal decimalFromScaled(std::int64_t scaled, std::uint8_t scale);
// The Decimal nearest to digits × 10^exponent (`digits` only '0'-'9'): places beyond the 28th
// or beyond 96 bits are rounded off, a half to even; nothing when the whole part does not fit.
[[nodiscard]] std::optional<Decimal> decimalFromDigits(bool negative, std::string_view digits,
                                                       std::int64_t exponent);
// The value × 10^scale rounded half to even into 64 bits; nothing when it does not fit.
[[nodiscard]] std::optional<std::int64_t> decimalToScaled(const Decimal& value, std::uint8_t scale);
[[nodiscard]] double decimalToDouble(const Decimal& value);
// Plain decimal text without trailing fraction zeros ("-12.5", "0.0001", "0").
[[nodiscard]] std::string decimalToText(const Decimal& value);

}  // namespace zeltapj::automation
