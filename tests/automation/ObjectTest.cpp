// Late binding beyond plain calls: arguments passed by name, the default member, and For Each
// over a collection's _NewEnum.
#include "automation/Object.h"

#include <gtest/gtest.h>

#include <vector>

#include "automation/Conversions.h"
#include "automation/DispatchTable.h"
#include "automation/Enumerator.h"
#include "automation/Error.h"
#include "support/ErrorNumber.h"

namespace zeltapj::automation {
namespace {

using zeltapj::testing::errorNumberOf;

// A small collection as PowerPoint's are: Item is the default member, Add takes named
// arguments, _NewEnum walks the items.
class Shelf : public Dispatchable<Shelf> {
 public:
  static BStr className() { return u"Shelf"; }
  // The table is built on the first call and then shared by every Shelf, which is why each handler
  // receives the instance as a parameter instead of capturing one.
  static const DispatchTable<Shelf>& dispatchTable() {
    static const DispatchTable<Shelf> table = [] {
      DispatchTable<Shelf> t;
      t.method(u"Item", kDispIdValue, [](Shelf& s, Arguments& a) -> Variant {
         const std::int32_t index = cLng(a[0]);
         // Indexes count from 1: with two items, 1 and 2 pass while 0 and 3 raise. The check has
         // to come before the cast below, because index 0 would turn into a huge unsigned
         // position.
         if (index < 1 || index > static_cast<std::int32_t>(s.items.size())) throw Error(errc::SubscriptOutOfRange);
         return s.items[static_cast<std::size_t>(index - 1)];
       })
          .setter(u"Item", kDispIdValue, [](Shelf& s, Arguments& a) {
            // Only the index is read from the argument list; the value being assigned comes
            // separately through newValue().
            s.items.at(static_cast<std::size_t>(cLng(a[0]) - 1)) = a.newValue();
            return Variant();
          })
          .parameters(kDispIdValue, {u"Index", u""});
      // Add(Text, Optional Before, Optional Tag): lists what it received, "-" for a missing one.
      t.method(u"Add", 1, [](Shelf& s, Arguments& a) {
         // Only Text is stored; Before and Tag show up in the returned list but do not affect the
         // items.
         s.items.push_back(a[0]);
         BStr seen;
         // The count reaches only as far as the last argument supplied. Text alone gives "a",
         // while Text and Tag give "a,-,t" because Before lies between them.
         for (std::size_t i = 0; i < a.count(); ++i)
           seen += (i ? u"," : u"") + (a.isMissing(i) ? BStr(u"-") : cStr(a[i]));
         return Variant(seen);
       })
          .parameters(1, {u"Text", u"Before", u"Tag"});
      t.getter(u"Count", 2, [](Shelf& s, Arguments&) { return Variant(static_cast<std::int32_t>(s.items.size())); });
      t.getter(u"_NewEnum", kDispIdNewEnum, [](Shelf& s, Arguments&) { return newEnum(s.items); });
      return t;
    }();
    return table;
  }
  std::vector<Variant> items;
};

// An object that knows no parameter names.
class Plain : public Dispatchable<Plain> {
 public:
  static BStr className() { return u"Plain"; }
  static const DispatchTable<Plain>& dispatchTable() {
    static const DispatchTable<Plain> table = [] {
      DispatchTable<Plain> t;
      t.method(u"Run", 1, [](Plain&, Arguments&) { return Variant(); });
      // The member exists but returns a plain number, so a For Each over this object finds
      // _NewEnum and still gets nothing it can walk.
      t.getter(u"_NewEnum", kDispIdNewEnum, [](Plain&, Arguments&) { return Variant(std::int32_t{1}); });
      return t;
    }();
    return table;
  }
};

// Positional arguments fill the first places and each named one goes to the place its parameter
// was declared at, whatever the order or letter case of the names.
TEST(NamedArguments, TakeTheirPlacesWithTheOnesLeftOutMissing) {
  const ObjectPtr shelf = std::make_shared<Shelf>();
  struct Case {
    std::vector<Variant> positional;
    std::vector<NamedArgument> named;
    const char16_t* seen;
  };
  const Case cases[] = {
      {{}, {{u"Text", u"a"}}, u"a"},
      {{u"a"}, {{u"tag", u"t"}}, u"a,-,t"},
      {{}, {{u"TAG", u"t"}, {u"text", u"a"}}, u"a,-,t"},
      {{u"a", u"b"}, {{u"Tag", u"t"}}, u"a,b,t"},
  };
  // The member name is matched without regard to case too: "add" reaches Add.
  for (const Case& c : cases) EXPECT_EQ(callNamed(shelf, u"add", c.positional, c.named), Variant(c.seen));
}

TEST(NamedArguments, Errors) {
  const ObjectPtr shelf = std::make_shared<Shelf>();
  EXPECT_EQ(errorNumberOf([&] { (void)callNamed(shelf, u"Add", {}, {{u"Colour", u"red"}}); }),
            errc::NamedArgumentNotFound);
  // The property write's value has no name to pass it by.
  EXPECT_EQ(errorNumberOf([&] { (void)callNamed(shelf, u"Item", {}, {{u"", 1}}); }), errc::NamedArgumentNotFound);
  // The positional "a" already fills Text, so naming Text again would give one parameter two
  // values.
  EXPECT_EQ(errorNumberOf([&] { (void)callNamed(shelf, u"Add", {u"a"}, {{u"Text", u"b"}}); }),
            errc::InvalidProcedureCall);
  // Remove is not in the table, so the error is about the member and not about the name Text.
  EXPECT_EQ(errorNumberOf([&] { (void)callNamed(shelf, u"Remove", {}, {{u"Text", u"b"}}); }), errc::MemberNotFound);
  const ObjectPtr plain = std::make_shared<Plain>();
  EXPECT_EQ(errorNumberOf([&] { (void)callNamed(plain, u"Run", {}, {{u"Anything", 1}}); }),
            errc::NamedArgumentsNotSupported);
  // Without any named argument there is nothing to look up, so an object that knows no parameter
  // names can still be called this way.
  EXPECT_EQ(callNamed(plain, u"Run", {}, {}), Variant());
  EXPECT_EQ(errorNumberOf([&] { (void)callNamed(nullptr, u"Run", {}, {}); }), errc::ObjectNotSet);
}

TEST(NamedArguments, PropertyPutKeepsItsValueLast) {
  auto shelf = std::make_shared<Shelf>();
  shelf->items = {Variant(u"x"), Variant(u"y")};
  // The index comes first and the value to store last; the value has no id of its own in the call
  // below.
  std::vector<Variant> args{Variant(std::int32_t{2}), Variant(u"new")};
  // The first id returned is the member's and the rest are parameter positions, here 0 for Index.
  // The call therefore passes the ids from the second on as the named ones, which pairs position 0
  // with the argument 2 and changes the second item.
  const std::vector<DispId> ids = shelf->idsOfNames(u"item", std::vector<BStr>{u"INDEX"});
  ASSERT_EQ(ids, (std::vector<DispId>{kDispIdValue, 0}));
  shelf->invokeNamed(ids[0], InvokeKind::PropertyPut, args, std::span<const DispId>(ids).subspan(1));
  EXPECT_EQ(shelf->items[1], Variant(u"new"));
}

TEST(DefaultMember, ReadAndWrittenByCallingTheObject) {
  auto shelf = std::make_shared<Shelf>();
  shelf->items = {Variant(u"x"), Variant(u"y")};
  EXPECT_EQ(callDefault(shelf, {Variant(std::int32_t{2})}), Variant(u"y"));
  putDefault(shelf, Variant(u"z"), {Variant(std::int32_t{1})});
  EXPECT_EQ(shelf->items[0], Variant(u"z"));
  EXPECT_EQ(errorNumberOf([&] { (void)callDefault(shelf, {Variant(std::int32_t{3})}); }), errc::SubscriptOutOfRange);
  // Plain declares no member under kDispIdValue, so it has no default to call.
  EXPECT_EQ(errorNumberOf([&] { (void)callDefault(std::make_shared<Plain>()); }), errc::MemberNotFound);
}

TEST(ForEach, WalksTheItemsAsTheyWereWhenItBegan) {
  auto shelf = std::make_shared<Shelf>();
  shelf->items = {Variant(u"a"), Variant(std::int32_t{2}), Variant(u"c")};
  std::vector<Variant> seen;
  forEach(shelf, [&](const Variant& item) {
    seen.push_back(item);
    // Growing the collection from inside the body shows that the walk uses a snapshot; a walk over
    // the live items would meet each addition and never end.
    shelf->items.emplace_back(u"added while walking");
  });
  EXPECT_EQ(seen, (std::vector<Variant>{Variant(u"a"), Variant(std::int32_t{2}), Variant(u"c")}));

  int walked = 0;
  forEach(std::make_shared<Shelf>(), [&](const Variant&) { ++walked; });
  EXPECT_EQ(walked, 0);

  // An error in the body ends the walk and reaches the caller.
  walked = 0;
  EXPECT_EQ(errorNumberOf([&] {
              // The shelf holds six items by now, three original and three added during the first
              // walk, so stopping at the second is the work of the error and not of the end of the
              // items.
              forEach(shelf, [&](const Variant&) {
                if (++walked == 2) throw Error(errc::TypeMismatch);
              });
            }),
            errc::TypeMismatch);
  EXPECT_EQ(walked, 2);
}

TEST(ForEach, EnumeratorResetsAndClonesAtItsPlace) {
  auto shelf = std::make_shared<Shelf>();
  shelf->items = {Variant(u"a"), Variant(u"b"), Variant(u"c")};
  const EnumeratorPtr walker = enumeratorOf(shelf);
  EXPECT_EQ(walker->next(), Variant(u"a"));
  // The clone is taken after "a" was read, so it continues with "b" on its own, even after the
  // original has run to its end.
  const EnumeratorPtr copy = walker->clone();
  EXPECT_EQ(walker->next(), Variant(u"b"));
  EXPECT_EQ(walker->next(), Variant(u"c"));
  EXPECT_EQ(walker->next(), std::nullopt);
  EXPECT_EQ(copy->next(), Variant(u"b"));
  walker->reset();
  EXPECT_EQ(walker->next(), Variant(u"a"));
}

TEST(ForEach, ObjectsWithoutAnEnumeratorRaise) {
  const auto none = [](const Variant&) {};
  // Plain's _NewEnum returns a number, and that is reported just as if the member did not exist.
  EXPECT_EQ(errorNumberOf([&] { forEach(std::make_shared<Plain>(), none); }), errc::MemberNotFound);
  EXPECT_EQ(errorNumberOf([&] { forEach(nullptr, none); }), errc::ObjectNotSet);
  // An object without _NewEnum at all.
  class Bare : public Dispatchable<Bare> {
   public:
    static BStr className() { return u"Bare"; }
    static const DispatchTable<Bare>& dispatchTable() {
      // A table with no entries at all, so the lookup of _NewEnum itself fails.
      static const DispatchTable<Bare> table;
      return table;
    }
  };
  EXPECT_EQ(errorNumberOf([&] { forEach(std::make_shared<Bare>(), none); }), errc::MemberNotFound);
}

}  // namespace
}  // namespace zeltapj::automation
