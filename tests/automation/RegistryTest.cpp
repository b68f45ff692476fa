// Class registry (CreateObject) and running-object table (GetObject).
#include <gtest/gtest.h>

#include "automation/DispatchTable.h"
#include "automation/Error.h"
#include "automation/InProcessRuntime.h"
#include "support/ErrorNumber.h"

namespace zeltapj::automation {
namespace {

using zeltapj::testing::errorNumberOf;

class Thing : public Dispatchable<Thing> {
 public:
  static BStr className() { return u"Thing"; }
  static const DispatchTable<Thing>& dispatchTable() {
    static const DispatchTable<Thing> table;
    return table;
  }
};

TEST(ClassRegistry, CreatesByProgIdAndRefusesUnknownOrNonCreatableClasses) {
  InProcessRuntime runtime;
  int made = 0;
  runtime.classes().add({u"Zelta.Thing", u"{00000000-0000-0000-0000-000000000001}", true, [&] {
                           ++made;
                           return std::make_shared<Thing>();
                         }});
  runtime.classes().add({u"Zelta.Hidden", u"{00000000-0000-0000-0000-000000000002}", false,
                         [] { return std::make_shared<Thing>(); }});
  const ObjectPtr a = runtime.createObject(u"zelta.thing");
  const ObjectPtr b = runtime.createObject(u"Zelta.Thing");
  EXPECT_NE(a, b);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(errorNumberOf([&] { (void)runtime.createObject(u"Zelta.Nothing"); }), errc::CannotCreateObject);
  EXPECT_EQ(errorNumberOf([&] { (void)runtime.createObject(u"Zelta.Hidden"); }), errc::CannotCreateObject);
}

TEST(ClassRegistry, FindsAndCreatesByClsidAsAGuid) {
  InProcessRuntime runtime;
  runtime.classes().add({u"Zelta.Thing", u"{91493441-5a91-11cf-8700-00aa0060263b}", true,
                         [] { return std::make_shared<Thing>(); }});
  const Guid clsid{0x91493441, 0x5A91, 0x11CF, {0x87, 0x00, 0x00, 0xAA, 0x00, 0x60, 0x26, 0x3B}};
  const ClassInfo* found = runtime.classes().find(clsid);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->progId, u"Zelta.Thing");
  EXPECT_NE(runtime.classes().create(clsid), nullptr);
  Guid other = clsid;
  other.data4[7] ^= 1;  // the last byte decides as much as the first
  EXPECT_EQ(runtime.classes().find(other), nullptr);
  EXPECT_EQ(errorNumberOf([&] { (void)runtime.classes().create(other); }), errc::CannotCreateObject);

  // A second ProgID for the same CLSID replaces the first, so each CLSID names one class.
  runtime.classes().add({u"Zelta.Renamed", u"{91493441-5A91-11CF-8700-00AA0060263B}", true,
                         [] { return std::make_shared<Thing>(); }});
  EXPECT_EQ(runtime.classes().find(clsid)->progId, u"Zelta.Renamed");
  EXPECT_EQ(runtime.classes().find(u"Zelta.Thing"), nullptr);
  EXPECT_EQ(errorNumberOf([&] {
              runtime.classes().add({u"Zelta.Bad", u"91493441-5A91-11CF-8700-00AA0060263B", true, {}});
            }),
            errc::InvalidProcedureCall);
}

TEST(ClassRegistry, InitialisationErrorsReachTheCreator) {
  InProcessRuntime runtime;
  runtime.classes().add({u"Zelta.Broken", u"{00000000-0000-0000-0000-000000000003}", true,
                         []() -> ObjectPtr { throw Error(errc::PermissionDenied); }});
  EXPECT_EQ(errorNumberOf([&] { (void)runtime.createObject(u"Zelta.Broken"); }), errc::PermissionDenied);
}

TEST(RunningObjectTable, RegisterGetAndRevoke) {
  InProcessRuntime runtime;
  EXPECT_EQ(errorNumberOf([&] { (void)runtime.getObject(u"Lexaro.Application.5"); }), errc::CannotCreateObject);
  std::weak_ptr<Object> watch;
  RunningObjectTable::Cookie cookie = 0;
  {
    auto app = std::make_shared<Thing>();
    watch = app;
    cookie = runtime.running().registerActive(u"Lexaro.Application.5", app);
  }
  EXPECT_FALSE(watch.expired()) << "the registration keeps the running object alive";
  EXPECT_EQ(runtime.getObject(u"lexaro.application.5"), watch.lock());
  EXPECT_TRUE(runtime.running().isRunning(u"Lexaro.Application.5"));
  runtime.running().revoke(cookie);
  runtime.running().revoke(cookie);  // twice is harmless
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(errorNumberOf([&] { (void)runtime.getObject(u"Lexaro.Application.5"); }), errc::CannotCreateObject);
}

TEST(RunningObjectTable, TheNewestRegistrationWins) {
  InProcessRuntime runtime;
  auto first = std::make_shared<Thing>();
  auto second = std::make_shared<Thing>();
  const auto c1 = runtime.running().registerActive(u"PowerPoint.Application", first);
  const auto c2 = runtime.running().registerActive(u"PowerPoint.Application", second);
  EXPECT_EQ(runtime.getObject(u"PowerPoint.Application"), second);
  runtime.running().revoke(c2);
  EXPECT_EQ(runtime.getObject(u"PowerPoint.Application"), first);
  runtime.running().revoke(c1);
}

}  // namespace
}  // namespace zeltapj::automation
