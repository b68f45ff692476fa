// Variant types, missing arguments and by-reference write-back.
#include "automation/Variant.h"

#include <gtest/gtest.h>

#include "automation/Error.h"
#include "support/ErrorNumber.h"

namespace zeltapj::automation {
namespace {

using zeltapj::testing::errorNumberOf;

TEST(Variant, TypesFollowVbVarType) {
  EXPECT_EQ(Variant().type(), VarType::Empty);
  EXPECT_EQ(Variant::null().type(), VarType::Null);
  EXPECT_EQ(Variant(true).type(), VarType::Boolean);
  EXPECT_EQ(Variant(std::uint8_t{1}).type(), VarType::Byte);
  EXPECT_EQ(Variant(std::int16_t{1}).type(), VarType::Integer);
  EXPECT_EQ(Variant(1).type(), VarType::Long);
  EXPECT_EQ(Variant(1.0f).type(), VarType::Single);
  EXPECT_EQ(Variant(1.0).type(), VarType::Double);
  EXPECT_EQ(Variant(u"x").type(), VarType::String);
  EXPECT_EQ(Variant(nullptr).type(), VarType::Object);  // Nothing
  EXPECT_EQ(Variant(Currency{1}).type(), VarType::Currency);
  EXPECT_EQ(Variant(Date{1}).type(), VarType::Date);
  EXPECT_EQ(Variant(Decimal{}).type(), VarType::Decimal);
  EXPECT_EQ(Variant::unknown(nullptr).type(), VarType::Unknown);
  EXPECT_EQ(Variant::missing().type(), VarType::Error);
  EXPECT_TRUE(Variant::missing().isMissing());
  EXPECT_FALSE(Variant::errorValue(5).isMissing());
}

TEST(Variant, TypedAccessDoesNotConvert) {
  EXPECT_EQ(Variant(u"1").string(), u"1");
  try {
    (void)Variant(u"1").longValue();
    FAIL() << "expected a type mismatch";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), errc::TypeMismatch);
  }
}

TEST(Variant, ByReferenceReadsAndWritesTheCallersVariable) {
  Variant callers(u"before");
  Variant ref = Variant::byRef(callers);
  EXPECT_TRUE(ref.isByRef());
  EXPECT_EQ(ref.type(), VarType::String);
  EXPECT_EQ(ref, Variant(u"before"));

  ref.assign(42);
  EXPECT_EQ(callers, Variant(42));

  // A reference to a reference reaches the same variable; assigning a reference stores its value.
  Variant refOfRef = Variant::byRef(ref);
  Variant other(7.5);
  refOfRef.assign(Variant::byRef(other));
  EXPECT_EQ(callers, Variant(7.5));
  EXPECT_FALSE(callers.isByRef());
}

TEST(Variant, TypedByReferenceKeepsTheCallersType) {
  // ByRef n As Long: the callee's Double arrives converted, a half to even.
  Variant n(std::int32_t{1});
  Variant ref = Variant::byRef(n, VarType::Long);
  EXPECT_EQ(ref.referenceType(), VarType::Long);
  ref.assign(2.5);
  EXPECT_EQ(n, Variant(std::int32_t{2}));
  // A value the type cannot take raises as VB's assignment does and leaves the variable alone.
  EXPECT_EQ(errorNumberOf([&] { ref.assign(3e10); }), errc::Overflow);
  EXPECT_EQ(errorNumberOf([&] { ref.assign(u"many"); }), errc::TypeMismatch);
  EXPECT_EQ(n, Variant(std::int32_t{2}));
  // Passed on by reference, the variable keeps its declared type.
  Variant passedOn = Variant::byRef(ref);
  EXPECT_EQ(passedOn.referenceType(), VarType::Long);
  passedOn.assign(u"41");
  EXPECT_EQ(n, Variant(std::int32_t{41}));

  Variant text(u"");
  Variant textRef = Variant::byRef(text, VarType::String);
  textRef.assign(1.5);
  EXPECT_EQ(text, Variant(u"1.5"));
  // A Variant variable takes any value as it is.
  Variant any(1);
  Variant anyRef = Variant::byRef(any, VarType::Variant);
  EXPECT_EQ(anyRef.referenceType(), std::nullopt);
  anyRef.assign(2.5);
  EXPECT_EQ(any, Variant(2.5));
}

TEST(Variant, EqualityIsByTypeAndValue) {
  EXPECT_EQ(Variant(1), Variant(1));
  EXPECT_NE(Variant(1), Variant(std::int16_t{1}));
  EXPECT_NE(Variant(), Variant::null());
  EXPECT_NE(Variant(u""), Variant());
}

}  // namespace
}  // namespace zeltapj::automation
