// The table-driven dispatcher: binding by name and id, invoke kinds, by-reference arguments,
// optional arguments, and errors crossing it unchanged.
#include "automation/DispatchTable.h"

#include <gtest/gtest.h>

#include "automation/Conversions.h"
#include "automation/Error.h"
#include "support/ErrorNumber.h"

namespace zeltapj::automation {
namespace {

using zeltapj::testing::errorNumberOf;

// A small object with one property and three methods, through which the tests reach the
// dispatcher. A call goes by name or id to the table entry of the right kind, whose function gets
// the object and its arguments. The members cover a converted property value, a by-reference
// target with an optional step, a thrown Error and a strict argument count. Each test makes its
// own Counter, so values do not carry over.
class Counter : public Dispatchable<Counter> {
 public:
  static BStr className() { return u"Counter"; }
  static const DispatchTable<Counter>& dispatchTable() {
    // Built once, on first use, and shared by all Counters; the functions receive the object
    // instead of capturing it.
    static const DispatchTable<Counter> table = [] {
      DispatchTable<Counter> t;
      // Getter and setter share id 1, so the invoke kind decides which of them runs.
      t.getter(u"Value", 1, [](Counter& c, Arguments&) { return Variant(c.value); })
          .setter(u"Value", 1, [](Counter& c, Arguments& a) {
            // The conversion lets the test below put the text "41" and read back the number 41.
            c.value = cLng(a.newValue());
            return Variant();
          })
          .method(u"AddTo", 2, [](Counter& c, Arguments& a) {
            // AddTo(target ByRef, Optional step = 1): adds to the caller's variable.
            Variant& target = a.ref(0);
            // The old target is read before it is assigned. optional(1, 1) is the argument at
            // index 1, or 1 when it is left out.
            target.assign(cLng(target) + cLng(a.optional(1, 1)) + c.value);
            return Variant();
          })
          .method(u"Fail", 3, [](Counter&, Arguments&) -> Variant {
            throw Error(50001, u"refused", u"Counter", u"help.hlp", 7);
          })
          .method(u"Twice", 4, [](Counter&, Arguments& a) {
            // Rejects a second argument, which would otherwise go unnoticed; a missing first one
            // raises when a[0] is read.
            a.expectAtMost(1);
            return Variant(cLng(a[0]) * 2);
          });
      return t;
    }();
    return table;
  }
  std::int32_t value = 0;
};

TEST(Dispatch, NamesBindCaseInsensitivelyAndUnknownNamesRaise438) {
  auto counter = std::make_shared<Counter>();
  EXPECT_EQ(counter->idOfName(u"value"), 1);
  EXPECT_EQ(counter->idOfName(u"ADDTO"), 2);
  try {
    (void)counter->idOfName(u"Missing");
    // Reached only if no error was thrown; without it the test would pass in silence.
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), errc::MemberNotFound);
  }
}

TEST(Dispatch, PropertyGetAndPutByNameAndById) {
  ObjectPtr counter = std::make_shared<Counter>();
  put(counter, u"Value", u"41");
  EXPECT_EQ(get(counter, u"Value"), Variant(41));
  EXPECT_EQ(call(counter, u"Value"), Variant(41));  // a late-bound read without parentheses
  EXPECT_EQ(invoke(counter, 1, InvokeKind::PropertyGet), Variant(41));
}

TEST(Dispatch, ByReferenceArgumentChangesTheCallersVariable) {
  ObjectPtr counter = std::make_shared<Counter>();
  put(counter, u"Value", 100);
  Variant total(5);
  call(counter, u"AddTo", {Variant::byRef(total)});
  EXPECT_EQ(total, Variant(106));  // 5 + optional step 1 + 100
  call(counter, u"AddTo", {Variant::byRef(total), Variant(10)});
  // The first call left 106, and this one adds the given step 10 and the value 100.
  EXPECT_EQ(total, Variant(216));
  // A by-value argument is the call's own copy: the caller's value is unchanged.
  Variant byValue(1);
  call(counter, u"AddTo", {byValue});
  EXPECT_EQ(byValue, Variant(1));
}

TEST(Dispatch, MissingAndExtraArguments) {
  ObjectPtr counter = std::make_shared<Counter>();
  Variant total(0);
  call(counter, u"AddTo", {Variant::byRef(total), Variant::missing()});  // step left out
  EXPECT_EQ(total, Variant(1));
  // Gives 0 when nothing was thrown, so the valid call can be checked in the same way as the
  // failing ones.
  auto numberOf = [&](std::vector<Variant> args) {
    try {
      call(counter, u"Twice", std::move(args));
    } catch (const Error& e) {
      return e.number();
    }
    return 0;
  };
  EXPECT_EQ(numberOf({}), errc::ArgumentNotOptional);
  EXPECT_EQ(numberOf({Variant(1), Variant(2)}), errc::WrongArgumentCount);
  EXPECT_EQ(numberOf({Variant(3)}), 0);
}

TEST(Dispatch, ErrorsCrossTheDispatcherUnchanged) {
  ObjectPtr counter = std::make_shared<Counter>();
  try {
    call(counter, u"Fail");
    FAIL();
  } catch (const Error& e) {
    // All five fields are compared, so an error rebuilt on the way with a part dropped would be
    // noticed.
    EXPECT_EQ(e.number(), 50001);
    EXPECT_EQ(e.description(), u"refused");
    EXPECT_EQ(e.source(), u"Counter");
    EXPECT_EQ(e.helpFile(), u"help.hlp");
    EXPECT_EQ(e.helpContext(), 7);
  }
}

TEST(Dispatch, KindsAMemberLacksAndEmptyReferencesRaise) {
  ObjectPtr counter = std::make_shared<Counter>();
  // AddTo is registered as a method only, so a put finds no entry of its kind, just as id 99 finds
  // none at all.
  EXPECT_EQ(errorNumberOf([&] { put(counter, u"AddTo", 1); }), errc::MemberNotFound);
  EXPECT_EQ(errorNumberOf([&] { invoke(counter, 99, InvokeKind::Method); }), errc::MemberNotFound);
  // A call on no object raises an error that can be caught instead of following the null pointer.
  EXPECT_EQ(errorNumberOf([] { call(nullptr, u"Value"); }), errc::ObjectNotSet);
  EXPECT_EQ(counter->typeName(), u"Counter");
}

}  // namespace
}  // namespace zeltapj::automation
