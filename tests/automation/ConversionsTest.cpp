// VB's conversion rules, as one table of cases per function.
#include "automation/Conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "automation/Error.h"
#include "support/ErrorNumber.h"

namespace zeltapj::automation {
namespace {

using zeltapj::testing::errorNumberOf;

// The error number a conversion raised, or 0.
struct BoolCase {
  Variant input;
  std::optional<bool> expected;  // nothing: raises `error`
  int error = 0;
};

TEST(Conversions, CBool) {
  // Text may be True or False in any case, or a number, with blanks around it; a number is true
  // unless it is zero. Other text, the empty string included, raises 13. Empty converts to False,
  // while Null raises 94.
  const BoolCase cases[] = {
      {Variant(u"True"), true},      {Variant(u"false"), false},  {Variant(u"TRUE"), true},
      {Variant(u" True "), true},    {Variant(u"1"), true},       {Variant(u"-1"), true},
      {Variant(u"0.0"), false},      {Variant(2.5), true},        {Variant(0), false},
      {Variant(std::int16_t{-1}), true}, {Variant(), false},      {Variant(true), true},
      {Variant(u"3abc"), {}, 13},    {Variant(u""), {}, 13},      {Variant(u"yes"), {}, 13},
      {Variant::null(), {}, 94},
  };
  for (const auto& c : cases) {
    // Only a string can be shown as the label, so other inputs get a placeholder.
    SCOPED_TRACE(toUtf8(c.input.isString() ? c.input.string() : u"(non-string)"));
    if (c.expected) {
      EXPECT_EQ(cBool(c.input), *c.expected);
    } else {
      EXPECT_EQ(errorNumberOf([&] { (void)cBool(c.input); }), c.error);
    }
  }
}

struct IntCase {
  Variant input;
  // Not looked at when an error is expected; those rows hold 0.
  std::int64_t expected;
  int error;  // when not 0, the conversion raises it
};

TEST(Conversions, CIntRoundsHalvesToEvenAndOverflows) {
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is checked after
  // rounding, so 32767.5 becomes 32768 and overflows with 6. Text must be a number to its end, or
  // 13 is raised; True counts as -1.
  const IntCase cases[] = {
      {Variant(2.5), 2, 0},          {Variant(3.5), 4, 0},        {Variant(-2.5), -2, 0},
      {Variant(0.5), 0, 0},          {Variant(1.5), 2, 0},        {Variant(-0.4), 0, 0},
      {Variant(u"12"), 12, 0},       {Variant(u" 7 "), 7, 0},     {Variant(u"2.5"), 2, 0},
      {Variant(u"&HFF"), 255, 0},    {Variant(true), -1, 0},      {Variant(), 0, 0},
      {Variant(32767), 32767, 0},    {Variant(-32768), -32768, 0},
      {Variant(32768), 0, 6},        {Variant(32767.5), 0, 6},    {Variant(-32768.6), 0, 6},
      {Variant(u"12abc"), 0, 13},    {Variant(u""), 0, 13},       {Variant(u"3abc"), 0, 13},
      {Variant::null(), 0, 94},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    if (c.error == 0) {
      EXPECT_EQ(cInt(c.input), c.expected);
    } else {
      EXPECT_EQ(errorNumberOf([&] { (void)cInt(c.input); }), c.error);
    }
  }
}

TEST(Conversions, CLngAndCByteRanges) {
  EXPECT_EQ(cLng(Variant(2147483647.0)), 2147483647);
  EXPECT_EQ(cLng(Variant(-2.5)), -2);
  EXPECT_EQ(cLng(Variant(u"7500")), 7500);
  // The half rounds to the even 2147483648, one above the largest Long.
  EXPECT_EQ(errorNumberOf([] { (void)cLng(Variant(2147483647.5)); }), 6);
  // NaN has no integer value and is reported as an overflow instead of being cast.
  EXPECT_EQ(errorNumberOf([] { (void)cLng(Variant(std::nan(""))); }), 6);
  EXPECT_EQ(cByte(Variant(255)), 255);
  EXPECT_EQ(errorNumberOf([] { (void)cByte(Variant(256)); }), 6);
  EXPECT_EQ(errorNumberOf([] { (void)cByte(Variant(-1)); }), 6);
  EXPECT_EQ(cByte(Variant(-0.5)), 0);  // rounds to 0 before the range check
}

TEST(Conversions, CSngAndCDbl) {
  EXPECT_FLOAT_EQ(cSng(Variant(u"10.5")), 10.5f);
  // The value fits a Double but is far beyond a Single.
  EXPECT_EQ(errorNumberOf([] { (void)cSng(Variant(1e300)); }), 6);
  EXPECT_DOUBLE_EQ(cDbl(Variant(u"1E3")), 1000.0);
  // The word converts through the Boolean, and True is -1.
  EXPECT_DOUBLE_EQ(cDbl(Variant(u"True")), -1.0);
  EXPECT_EQ(errorNumberOf([] { (void)cDbl(Variant(u"1,5x")); }), 13);
  // Text too large for a Double raises 6 here, where Val below gives infinity.
  EXPECT_EQ(errorNumberOf([] { (void)cDbl(Variant(u"1E400")); }), 6);
  EXPECT_EQ(errorNumberOf([] { (void)cSng(Variant(u"-1E400")); }), 6);
}

TEST(Conversions, CStr) {
  // A Single shows at most 7 significant digits and a Double 15. Once the whole part needs more
  // digits than that, the exponent form is used: 1234567 stays plain, 12345678 becomes
  // 1.234568E+07. The last Long is written as a subtraction because 2147483648 by itself does not
  // fit an int.
  const std::pair<Variant, BStr> cases[] = {
      {Variant(12.0f), u"12"},        {Variant(10.5f), u"10.5"},     {Variant(7500.0f), u"7500"},
      {Variant(-33.33f), u"-33.33"},  {Variant(0.1f), u"0.1"},       {Variant(1e7f), u"1E+07"},
      {Variant(1234567.0f), u"1234567"}, {Variant(12345678.0f), u"1.234568E+07"},
      {Variant(0.0001f), u"0.0001"},  {Variant(0.00001f), u"1E-05"}, {Variant(0.0f), u"0"},
      {Variant(0.1), u"0.1"},         {Variant(1.0 / 3), u"0.333333333333333"},
      {Variant(true), u"True"},       {Variant(false), u"False"},    {Variant(), u""},
      {Variant(std::int16_t{-5}), u"-5"}, {Variant(std::uint8_t{200}), u"200"},
      {Variant(-2147483647 - 1), u"-2147483648"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(cStr(input), expected) << toUtf8(expected);
  // Null has no text, unlike Empty, which gives an empty string.
  EXPECT_EQ(errorNumberOf([] { (void)cStr(Variant::null()); }), 94);
}

TEST(Conversions, Val) {
  // Val reads as far as the text makes sense and gives 0 when nothing does. Blanks are skipped
  // even between digits, so "1 2" is 12; D works as an exponent letter like E, and an exponent
  // without digits is dropped. Four hex digits are read as a signed 16-bit number, so &HFFFF is
  // -1.
  const std::pair<BStr, double> cases[] = {
      {u"3abc", 3},   {u"150%", 150},  {u"abc", 0},      {u"", 0},        {u"10.5", 10.5},
      {u"  -7", -7},  {u"1 2", 12},    {u"1e3x", 1000},  {u"2D2", 200},   {u"&H10", 16},
      {u"&HFFFF", -1}, {u"&O17", 15},  {u".5", 0.5},     {u"-", 0},       {u"1e", 1},
      {u"+4", 4},     {u"\t9", 9},     {u"7500", 7500},  {u"1.2.3", 1.2},
  };
  for (const auto& [text, expected] : cases) EXPECT_DOUBLE_EQ(val(text), expected) << toUtf8(text);
  EXPECT_TRUE(std::isinf(val(u"1e999999999999")));  // saturates, never fails
}

TEST(Conversions, LeadingDecimalReadsOnlyAPlainNumber) {
  // Stricter than Val above: a blank after the first digit ends the number, so "1 4" is 1, and
  // exponents and the & prefixes are not read, so "1e2" is 1 and "&H20" is 0.
  const std::pair<BStr, double> cases[] = {
      {u"150%", 150}, {u"10.5", 10.5}, {u"  -7", -7}, {u"+4", 4},    {u"\t9pt", 9}, {u".5", 0.5},
      {u"12.", 12},   {u"1 4", 1},     {u"1e2", 1},   {u"&H20", 0},  {u"abc", 0},    {u"", 0},
      {u"-", 0},      {u".", 0},       {u"1.2.3", 1.2}, {u"--5", 0},
  };
  for (const auto& [text, expected] : cases) EXPECT_DOUBLE_EQ(leadingDecimal(text), expected) << toUtf8(text);
  // 400 nines are beyond the largest Double, about 1.8E308, so the result is infinity.
  EXPECT_TRUE(std::isinf(leadingDecimal(BStr(400, u'9'))));  // never fails
}

// Mantissas far longer than a Double holds: the value is what the whole text says, rounded
// once to the nearest Double, however many digits the mantissa and the exponent have.
TEST(Conversions, LongMantissasMeetTheirExponentWhole) {
  const auto zeros = [](std::size_t n) { return BStr(n, u'0'); };
  // Converting the mantissa first would fail here: 1 with 100000 zeros is infinite by itself, yet
  // with E-100000 the value is exactly 1. Likewise 5 behind 100000 zeros would vanish before
  // E100001 brings it back.
  const std::pair<BStr, double> cases[] = {
      {u"1" + zeros(100000) + u"E-1000000", 0},
      {u"-1" + zeros(100000) + u"E-1000000", -0.0},
      {u"1" + zeros(100000) + u"E-100000", 1},
      {u"1" + zeros(400) + u"E-400", 1},
      {u"0." + zeros(100000) + u"5E100001", 5},
      {u"0." + zeros(100000) + u"1", 0},
      {u"1" + zeros(308), 1e308},
      {u"123456789012345678901234567890", 1.2345678901234568e29},
      {u"0.1000000000000000055511151231257827021181583404541015625", 0.1},
      {u"4.9406564584124654E-324", std::numeric_limits<double>::denorm_min()},
      // 2^53 + 1 lies halfway between two Doubles and goes to the even one; any non-zero digit
      // behind it, however far, tips it up.
      {u"9007199254740993", 9007199254740992.0},
      {u"9007199254740993." + zeros(1000) + u"1", 9007199254740994.0},
      {u"90071992547409930" + zeros(1000) + u"1E-1002", 9007199254740994.0},
      {u"1E00000000000000000000001", 10},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(toUtf8(text.substr(0, 40)) + "... (" + std::to_string(text.size()) + " characters)");
    // Exact equality, since EXPECT_DOUBLE_EQ would accept a neighbouring Double and miss a wrong
    // rounding.
    EXPECT_EQ(val(text), expected);
    // -0.0 equals 0.0 in a comparison, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(val(text)), std::signbit(expected));
    EXPECT_EQ(cDbl(Variant(text)), expected);
  }
  EXPECT_EQ(errorNumberOf([&] { (void)cDbl(Variant(u"1" + zeros(309))); }), 6);
  // The mantissa is 1E-401, which the exponent lifts to 1E+99599: still an overflow, and not zero.
  EXPECT_EQ(errorNumberOf([&] { (void)cDbl(Variant(u"0." + zeros(400) + u"1E+100000")); }), 6);
  EXPECT_TRUE(std::isinf(val(u"1" + zeros(100000))));
}

}  // namespace
}  // namespace zeltapj::automation
