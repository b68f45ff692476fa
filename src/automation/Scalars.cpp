// Decimal arithmetic on 96 bits as three 32-bit words (no 128-bit integer on every target).
#include "automation/Scalars.h"

#include <array>
#include <cstdlib>
#include <string>

namespace zeltapj::automation {

namespace {

// Little-endian words of the 96-bit magnitude.
using Words = std::array<std::uint32_t, 3>;

Words wordsOf(const Decimal& d) {
  return {static_cast<std::uint32_t>(d.lo), static_cast<std::uint32_t>(d.lo >> 32), d.hi};
}

Decimal decimalOf(const Words& w, std::uint8_t scale, bool negative) {
  Decimal d;
  d.lo = (static_cast<std::uint64_t>(w[1]) << 32) | w[0];
  d.hi = w[2];
  d.scale = scale;
  d.negative = negative;
  return d;
}

// w = w × factor + add; false (w unchanged) when the result needs more than 96 bits.
bool mulAdd(Words& w, std::uint32_t factor, std::uint32_t add) {
  Words r{};
  std::uint64_t carry = add;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::uint64_t p = static_cast<std::uint64_t>(w[i]) * factor + carry;
    r[i] = static_cast<std::uint32_t>(p);
    carry = p >> 32;
  }
  if (carry != 0) return false;
  w = r;
  return true;
}

// w = w / divisor; returns the remainder.
std::uint32_t divide(Words& w, std::uint32_t divisor) {
  std::uint64_t rest = 0;
  for (std::size_t i = 3; i-- > 0;) {
    const std::uint64_t cur = (rest << 32) | w[i];
    w[i] = static_cast<std::uint32_t>(cur / divisor);
    rest = cur % divisor;
  }
  return static_cast<std::uint32_t>(rest);
}

bool isZero(const Words& w) { return w[0] == 0 && w[1] == 0 && w[2] == 0; }

std::strong_ordering compareWords(const Words& a, const Words& b) {
  for (std::size_t i = 3; i-- > 0;)
    if (a[i] != b[i]) return a[i] <=> b[i];
  return std::strong_ordering::equal;
}

// Digits of a magnitude, most significant first ("0" for zero).
std::string digitsOf(Words w) {
  std::string out;
  while (!isZero(w)) out.insert(out.begin(), static_cast<char>('0' + divide(w, 10)));
  return out.empty() ? "0" : out;
}

// Divides by 10^places, rounding half to even on the whole discarded tail.
void roundOff(Words& w, std::size_t places) {
  bool anyBelowLast = false;
  std::uint32_t last = 0;
  for (std::size_t i = 0; i < places; ++i) {
    anyBelowLast = anyBelowLast || last != 0;
    last = divide(w, 10);
  }
  if (places == 0) return;
  const bool up = last > 5 || (last == 5 && (anyBelowLast || (w[0] & 1) != 0));
  if (up) (void)mulAdd(w, 1, 1);  // cannot overflow: w was divided by ten at least once
}

// Drops the last `drop` digits, rounding half to even (a carry may add a leading digit).
std::string roundedDigits(std::string_view digits, std::size_t drop) {
  if (drop == 0) return std::string(digits);
  if (drop > digits.size()) return "0";
  std::string kept(digits.substr(0, digits.size() - drop));
  const std::string_view tail = digits.substr(digits.size() - drop);
  const bool rest = tail.find_first_not_of('0', 1) != std::string_view::npos;
  const bool lastOdd = !kept.empty() && ((kept.back() - '0') & 1) != 0;
  const bool up = tail[0] > '5' || (tail[0] == '5' && (rest || lastOdd));
  if (!up) return kept.empty() ? "0" : kept;
  std::size_t i = kept.size();
  while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
  if (i == 0) kept.insert(kept.begin(), '1');
  else ++kept[i - 1];
  return kept;
}

bool wordsFromDigits(std::string_view digits, Words& w) {
  w = {};
  for (char c : digits)
    if (!mulAdd(w, 10, static_cast<std::uint32_t>(c - '0'))) return false;
  return true;
}

}  // namespace

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  const bool aNeg = a.negative && !a.isZero();
  const bool bNeg = b.negative && !b.isZero();
  if (aNeg != bNeg) return aNeg ? std::strong_ordering::less : std::strong_ordering::greater;
  // Bring both to the larger scale; a magnitude that overflows on the way is the larger one.
  Words x = wordsOf(a);
  Words y = wordsOf(b);
  std::strong_ordering magnitude = std::strong_ordering::equal;
  bool decided = false;
  for (std::uint8_t s = a.scale; s < b.scale && !decided; ++s)
    if (!mulAdd(x, 10, 0)) magnitude = std::strong_ordering::greater, decided = true;
  for (std::uint8_t s = b.scale; s < a.scale && !decided; ++s)
    if (!mulAdd(y, 10, 0)) magnitude = std::strong_ordering::less, decided = true;
  if (!decided) magnitude = compareWords(x, y);
  if (!aNeg) return magnitude;
  return 0 <=> magnitude;  // both negative: the larger magnitude is the smaller value
}

Decimal decimalFromScaled(std::int64_t scaled, std::uint8_t scale) {
  const bool negative = scaled < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
  Decimal d;
  d.lo = magnitude;
  d.scale = scale;
  d.negative = negative;
  return d;
}

std::optional<Decimal> decimalFromDigits(bool negative, std::string_view digits, std::int64_t exponent) {
  const auto first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return decimalOf({}, 0, false);
  std::string d(digits.substr(first));
  std::int64_t e = exponent;
  if (e < -Decimal::kMaxScale) {
    const std::int64_t drop = -Decimal::kMaxScale - e;
    d = roundedDigits(d, drop > static_cast<std::int64_t>(d.size()) ? d.size() + 1 : static_cast<std::size_t>(drop));
    e = -Decimal::kMaxScale;
  }
  Words w{};
  // Too many digits for 96 bits: places after the point give way first.
  while (!wordsFromDigits(d, w)) {
    if (e >= 0) return std::nullopt;
    d = roundedDigits(d, 1);
    ++e;
  }
  for (; e > 0; --e)
    if (!mulAdd(w, 10, 0)) return std::nullopt;
  return decimalOf(w, static_cast<std::uint8_t>(-e), negative && !isZero(w));
}

std::optional<std::int64_t> decimalToScaled(const Decimal& value, std::uint8_t scale) {
  Words w = wordsOf(value);
  for (std::uint8_t s = value.scale; s < scale; ++s)
    if (!mulAdd(w, 10, 0)) return std::nullopt;
  if (value.scale > scale) roundOff(w, value.scale - scale);
  if (w[2] != 0) return std::nullopt;
  const std::uint64_t magnitude = (static_cast<std::uint64_t>(w[1]) << 32) | w[0];
  constexpr std::uint64_t kMax = 0x7FFFFFFFFFFFFFFFull;
  if (value.negative) {
    if (magnitude > kMax + 1) return std::nullopt;
    return magnitude == kMax + 1 ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
  }
  if (magnitude > kMax) return std::nullopt;
  return static_cast<std::int64_t>(magnitude);
}

double decimalToDouble(const Decimal& value) {
  // Through the decimal text, so that the nearest Double is chosen, not an accumulated error.
  return std::strtod(decimalToText(value).c_str(), nullptr);
}

std::string decimalToText(const Decimal& value) {
  std::string digits = digitsOf(wordsOf(value));
  if (value.scale > 0) {
    if (digits.size() <= value.scale) digits.insert(0, value.scale - digits.size() + 1, '0');
    digits.insert(digits.size() - value.scale, ".");
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
  }
  if (value.negative && digits != "0") digits.insert(0, "-");
  return digits;
}

}  // namespace zeltapj::automation
