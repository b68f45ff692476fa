// Currency, Decimal and Date: their conversions, text forms and comparison, as tables of cases.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "automation/Conversions.h"
#include "automation/Error.h"
#include "automation/SafeArray.h"
#include "support/ErrorNumber.h"

namespace zeltapj::automation {
namespace {

using zeltapj::testing::errorNumberOf;

// Drives the scalar conversions, comparison and arrays through tables in which each row gives an
// input and either the expected result or an error number. The rows for Currency, Decimal and Date
// go through checkTextCases, which converts the input and compares the text CStr makes of it, so
// those rows depend on the text form as well as on the conversion. Comparison, typed assignment
// and SafeArray have checks of their own, which compare values directly. Errors are compared by
// their VB numbers, such as 6 for overflow and 13 for a type mismatch.
struct TextCase {
  Variant input;
  const char* text;  // CStr of the converted value; nullptr: raises `error`
  int error = 0;
};

// The conversion comes in as a callable, so one loop serves each target type. A row with text must
// convert to exactly that text; a row with a null text must raise its error number.
template <class Convert>
void checkTextCases(std::span<const TextCase> cases, Convert convert) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text != nullptr ? c.text : "(error)");
    if (c.text != nullptr) {
      EXPECT_EQ(toUtf8(cStr(Variant(convert(c.input)))), c.text);
    } else {
      EXPECT_EQ(errorNumberOf([&] { (void)convert(c.input); }), c.error);
    }
  }
}

// Halves are judged in units of the fourth place: 0.00015 is 1.5 units and goes up to 2, while
// 0.00025 is 2.5 units and goes down to 2.
TEST(ScalarConversions, CCurRoundsToFourPlacesHalfToEvenAndOverflows) {
  const TextCase cases[] = {
      {Variant(1.5), "1.5"},
      {Variant(12.34567), "12.3457"},
      {Variant(u"0.00005"), "0"},  // a half of the last place goes to the even neighbour
      {Variant(u"0.00015"), "0.0002"},
      {Variant(-2.25), "-2.25"},
      {Variant(u"922337203685477.5807"), "922337203685477.5807"},  // read exactly, not as a Double
      {Variant(u"-922337203685477.5808"), "-922337203685477.5808"},
      {Variant(u"1.23456"), "1.2346"},
      {Variant(u"0.00025"), "0.0002"},
      {Variant(true), "-1"},
      {Variant(), "0"},
      {Variant(u"922337203685477.5808"), nullptr, 6},
      {Variant(1e20), nullptr, 6},
      {Variant(u"12abc"), nullptr, 13},
      {Variant::null(), nullptr, 94},
  };
  checkTextCases(cases, [](const Variant& v) { return cCur(v); });
  // Currency is held as a whole number of ten-thousandths, so 1.5 is 15000.
  EXPECT_EQ(cCur(Variant(1.5)).scaled, 15000);
  EXPECT_EQ(cDbl(Variant(Currency{-12345})), -1.2345);
  EXPECT_EQ(cLng(Variant(Currency{25000})), 2);  // 2.5 to even
}

// A Decimal has a 96-bit whole number and at most 28 places, and whichever limit is met first
// decides the rounding. 1.0000000000000000000000000005 needs 10^28 + 5, which fits. The same tail
// on 8 needs 8 * 10^28 + 5, more than 2^96 - 1, so one place is dropped and the half left over
// goes to the even neighbour, 8.
TEST(ScalarConversions, CDecKeepsDigitsExactlyAndOverflows) {
  const TextCase cases[] = {
      {Variant(u"79228162514264337593543950335"), "79228162514264337593543950335"},  // 2^96 - 1
      {Variant(u"-0.0000000000000000000000000001"), "-0.0000000000000000000000000001"},
      {Variant(u"0.00000000000000000000000000005"), "0"},  // beyond 28 places, to even
      {Variant(u"0.00000000000000000000000000015"), "0.0000000000000000000000000002"},
      {Variant(u"1.0000000000000000000000000005"), "1.0000000000000000000000000005"},
      {Variant(u"8.0000000000000000000000000005"), "8"},  // more than 96 bits: rounded to even
      {Variant(u"8.0000000000000000000000000015"), "8.000000000000000000000000002"},
      {Variant(u"1.5E3"), "1500"},
      {Variant(0.1), "0.1"},  // a Double's 15 digits, not its binary expansion
      {Variant(1.0 / 3.0), "0.333333333333333"},
      {Variant(Currency{-15000}), "-1.5"},
      {Variant(std::int32_t{-7}), "-7"},
      {Variant(u"79228162514264337593543950336"), nullptr, 6},
      {Variant(1e30), nullptr, 6},
      {Variant(u"1,5"), nullptr, 13},
      {Variant::null(), nullptr, 94},
  };
  checkTextCases(cases, [](const Variant& v) { return cDec(v); });
  // 2.00005 is 20000.5 units of Currency, and the half goes to the even 20000.
  EXPECT_EQ(cCur(Variant(cDec(Variant(u"2.00005")))).scaled, 20000);
  // 1E20 fits a Decimal easily but lies far above Currency's limit of about 9.2E14, so the error
  // comes from the second conversion.
  EXPECT_EQ(errorNumberOf([] { (void)cCur(Variant(cDec(Variant(u"1E20")))); }), 6);
  EXPECT_DOUBLE_EQ(cDbl(Variant(cDec(Variant(u"-12.5")))), -12.5);
}

TEST(ScalarConversions, DecimalsCompareByValueWhateverTheScale) {
  // The two hold different digits and scales, 150 with two places and 15 with one, so equality
  // cannot go by the stored parts.
  EXPECT_EQ(cDec(Variant(u"1.50")), cDec(Variant(u"1.5")));
  EXPECT_EQ(cDec(Variant(u"-0")), cDec(Variant(u"0")));
  EXPECT_LT(cDec(Variant(u"-2")), cDec(Variant(u"-1.5")));
  EXPECT_LT(cDec(Variant(u"0.0000000000000000000000000001")), cDec(Variant(u"79228162514264337593543950335")));
}

// The whole part counts days from 12/30/1899 and the fraction is the time of day. For -1.25, day
// -1 is 12/29/1899 and .25 is 6:00 AM, not a quarter of a day further back.
TEST(ScalarConversions, CDateAndCStrOfADate) {
  const TextCase cases[] = {
      {Variant(0.0), "12:00:00 AM"},  // day 0 at midnight shows the time
      {Variant(1.0), "12/31/1899"},
      {Variant(45322.0), "1/31/2024"},
      {Variant(45322.5), "1/31/2024 12:00:00 PM"},
      {Variant(0.25), "6:00:00 AM"},
      {Variant(-1.25), "12/29/1899 6:00:00 AM"},  // the fraction counts forward on a negative day
      {Variant(u"2024-01-31"), "1/31/2024"},
      {Variant(u"1/31/2024 13:05"), "1/31/2024 1:05:00 PM"},
      {Variant(u" 1/31/24 1:05:09 pm "), "1/31/2024 1:05:09 PM"},
      {Variant(u"12:30:00 AM"), "12:30:00 AM"},
      {Variant(u"2/29/2024"), "2/29/2024"},
      {Variant(u"9999-12-31 23:59:59"), "12/31/9999 11:59:59 PM"},
      {Variant(u"2/29/2023"), nullptr, 13},
      {Variant(u"13/1/2024"), nullptr, 13},
      {Variant(u"25:00"), nullptr, 13},
      {Variant(u"13:00 PM"), nullptr, 13},
      {Variant(u"tomorrow"), nullptr, 13},
      {Variant(u"1/1/10000"), nullptr, 13},
      {Variant(3e6), nullptr, 6},
      {Variant(-7e5), nullptr, 6},
      {Variant::null(), nullptr, 94},
  };
  checkTextCases(cases, [](const Variant& v) { return cDate(v); });
  EXPECT_EQ(cDate(Variant(u"1/31/2024 12:00")).days, 45322.5);
  // Day 1 is 12/31/1899, so the first day of 1900 is 2.
  EXPECT_EQ(cDbl(Variant(*dateOf(1900, 1, 1))), 2.0);
  EXPECT_EQ(cDate(Variant(Date{3.5})), Date{3.5});
}

TEST(ScalarConversions, CompareValuesAcrossTypes) {
  struct Case {
    Variant a, b;
    int expected;  // -1, 0, 1, or an error number above 1
  };
  const Case cases[] = {
      {Variant(cDate(Variant(u"1/1/2024"))), Variant(cDate(Variant(u"12/31/2023"))), 1},
      {Variant(cDate(Variant(u"1/1/2024"))), Variant(45292.0), 0},
      {Variant(Currency{15000}), Variant(1.5), 0},
      {Variant(Currency{1}), Variant(Currency{2}), -1},
      // Beyond a Double's precision the Decimal still tells them apart.
      {Variant(cDec(Variant(u"9007199254740993"))), Variant(cDec(Variant(u"9007199254740992"))), 1},
      {Variant(cDec(Variant(u"2.5"))), Variant(Currency{25000}), 0},
      {Variant(u"10"), Variant(9), 1},
      {Variant(u"abc"), Variant(u"abd"), -1},
      {Variant(u"B"), Variant(u"a"), -1},  // code units, not letters
      {Variant(), Variant(u""), 0},
      {Variant(), Variant(0), 0},
      {Variant(u"x"), Variant(1), 13},
      {Variant::null(), Variant(1), 94},
      {Variant(nullptr), Variant(1), 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    if (c.expected <= 1) {
      EXPECT_EQ(compareValues(c.a, c.b), c.expected);
      // Swapping the operands must flip the sign, so each row checks both orders; a 0 stays 0.
      EXPECT_EQ(compareValues(c.b, c.a), -c.expected);
    } else {
      EXPECT_EQ(errorNumberOf([&] { (void)compareValues(c.a, c.b); }), c.expected);
    }
  }
}

// A target of Variant takes the value as it is, while a number has no conversion to Object or
// Error and raises a type mismatch.
TEST(ScalarConversions, AssignmentToATypedVariableConverts) {
  struct Case {
    Variant value;
    VarType type;
    Variant expected;
    int error = 0;
  };
  const Case cases[] = {
      {Variant(2.5), VarType::Long, Variant(std::int32_t{2})},
      {Variant(u"7"), VarType::Integer, Variant(std::int16_t{7})},
      {Variant(3.75), VarType::String, Variant(u"3.75")},
      {Variant(45322.0), VarType::Date, Variant(Date{45322})},
      {Variant(u"1.25"), VarType::Currency, Variant(Currency{12500})},
      {Variant(1), VarType::Variant, Variant(1)},
      {Variant(3e9), VarType::Long, {}, 6},
      {Variant(u"x"), VarType::Double, {}, 13},
      {Variant(1), VarType::Object, {}, 13},
      {Variant(1), VarType::Error, {}, 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    if (c.error == 0) {
      EXPECT_EQ(convertTo(c.value, c.type), c.expected);
    } else {
      EXPECT_EQ(errorNumberOf([&] { (void)convertTo(c.value, c.type); }), c.error);
    }
  }
}

TEST(SafeArray, BoundsElementsAndSubscriptErrors) {
  // Each pair is a lower bound and a number of elements, not two bounds: {1, 3} runs from 1 to 3
  // and {-1, 2} from -1 to 0.
  SafeArray grid(VarType::Long, {{1, 3}, {-1, 2}});  // Dim grid(1 To 3, -1 To 0) As Long
  EXPECT_EQ(grid.dimensions(), 2u);
  EXPECT_EQ(grid.lBound(1), 1);
  EXPECT_EQ(grid.uBound(1), 3);
  EXPECT_EQ(grid.lBound(2), -1);
  EXPECT_EQ(grid.uBound(2), 0);
  EXPECT_EQ(grid.at({2, 0}), Variant(std::int32_t{0}));
  // The element sits at (2 - 1) + 3 * (0 - (-1)) = 4 in storage, which is where the check on
  // elements() looks for it.
  grid.set({2, 0}, Variant(u"41.5"));  // converted to the element type, a half to even
  EXPECT_EQ(grid.at({2, 0}), Variant(std::int32_t{42}));
  // The first index varies fastest, as SAFEARRAY stores it.
  EXPECT_EQ(grid.elements()[4], Variant(std::int32_t{42}));

  const auto raises = [&](auto call) { return errorNumberOf(call); };
  EXPECT_EQ(raises([&] { (void)grid.at({4, 0}); }), 9);
  // 1 would be valid in the first dimension but is past the second one's upper bound of 0.
  EXPECT_EQ(raises([&] { (void)grid.at({1, 1}); }), 9);
  EXPECT_EQ(raises([&] { (void)grid.at({1}); }), 9);
  // Dimensions are numbered from 1, so on this two-dimensional array both 3 and 0 are out of
  // range.
  EXPECT_EQ(raises([&] { (void)grid.lBound(3); }), 9);
  EXPECT_EQ(raises([&] { (void)grid.uBound(0); }), 9);
  EXPECT_EQ(raises([&] { grid.set({1, 0}, Variant(u"x")); }), 13);
  EXPECT_EQ(raises([&] { grid.set({1, 0}, Variant(1e10)); }), 6);
  EXPECT_EQ(grid.at({1, 0}), Variant(std::int32_t{0}));  // a failed store leaves the element
  EXPECT_EQ(raises([] { (void)SafeArray(VarType::Null, {{0, 1}}); }), 5);
  EXPECT_EQ(raises([] { (void)SafeArray(VarType::Long, {}); }), 5);
  // The second element would have the index 2147483648, one more than a Long can hold.
  EXPECT_EQ(raises([] { (void)SafeArray(VarType::Byte, {{2147483647, 2}}); }), 7);

  // New elements start at their type's default: an empty string for String, Nothing for Object and
  // 0 for Long.
  EXPECT_EQ(SafeArray(VarType::String, {{0, 1}}).at({0}), Variant(u""));
  EXPECT_EQ(SafeArray(VarType::Object, {{0, 1}}).at({0}), Variant(nullptr));
}

TEST(SafeArray, AVariantHoldsItsOwnCopy) {
  Variant a(SafeArray::of({Variant(1), Variant(u"two")}));
  EXPECT_EQ(a.type(), VarType::Array);
  EXPECT_EQ(a.array().elementType(), VarType::Variant);
  Variant b = a;  // VB copies an array on assignment
  b.array().set({0}, Variant(u"changed"));
  EXPECT_EQ(a.array().at({0}), Variant(1));
  EXPECT_EQ(b.array().at({0}), Variant(u"changed"));
  EXPECT_NE(a, b);
  // Through a by-reference the caller's own array changes.
  Variant ref = Variant::byRef(a);
  // The reference leads to a's own array, so the write shows in a, unlike the one made through the
  // copy b.
  ref.array().set({1}, Variant(3.5));
  EXPECT_EQ(a.array().at({1}), Variant(3.5));
  EXPECT_EQ(errorNumberOf([&] { (void)Variant(1).array(); }), 13);
}

}  // namespace
}  // namespace zeltapj::automation
