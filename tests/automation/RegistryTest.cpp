// Class registry (CreateObject) and running-object table (GetObject).
#include <gtest/gtest.h>

#include "automation/DispatchTable.h"
#include "automation/Error.h"
#include "automation/InProcessRuntime.h"
#include "support/ErrorNumber.h"

namespace zeltapj::automation {
namespace {

using zeltapj::testing::errorNumberOf;

// Checks the two ways a runtime hands out objects: creating a new one from a registered class, and
// finding one that is already running. Creation goes by ProgId to the factory registered for it,
// while the running-object table returns the very object that was registered under a name. A
// registration owns its object until its cookie is revoked. The class here has no members, because
// the tests look only at identity, lifetime and errors.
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
  // The flag before the factory says whether the class may be created from outside; the hidden
  // class below has a working factory and is still refused.
  runtime.classes().add({u"Zelta.Thing", u"{00000000-0000-0000-0000-000000000001}", true, [&] {
                           ++made;
                           return std::make_shared<Thing>();
                         }});
  runtime.classes().add({u"Zelta.Hidden", u"{00000000-0000-0000-0000-000000000002}", false,
                         [] { return std::make_shared<Thing>(); }});
  // ProgIds are matched without regard to case, so both spellings reach the same factory, which
  // runs once per request.
  const ObjectPtr a = runtime.createObject(u"zelta.thing");
  const ObjectPtr b = runtime.createObject(u"Zelta.Thing");
  EXPECT_NE(a, b);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(errorNumberOf([&] { (void)runtime.createObject(u"Zelta.Nothing"); }), errc::CannotCreateObject);
  EXPECT_EQ(errorNumberOf([&] { (void)runtime.createObject(u"Zelta.Hidden"); }), errc::CannotCreateObject);
}

TEST(ClassRegistry, InitialisationErrorsReachTheCreator) {
  InProcessRuntime runtime;
  // The return type must be spelled out: a lambda that only throws would be deduced to return void
  // and would not fit a factory.
  runtime.classes().add({u"Zelta.Broken", u"{00000000-0000-0000-0000-000000000003}", true,
                         []() -> ObjectPtr { throw Error(errc::PermissionDenied); }});
  // The factory's own error arrives unchanged and is not replaced by CannotCreateObject.
  EXPECT_EQ(errorNumberOf([&] { (void)runtime.createObject(u"Zelta.Broken"); }), errc::PermissionDenied);
}

TEST(RunningObjectTable, RegisterGetAndRevoke) {
  InProcessRuntime runtime;
  EXPECT_EQ(errorNumberOf([&] { (void)runtime.getObject(u"Lexaro.Application.5"); }), errc::CannotCreateObject);
  // A weak pointer watches the object without owning it, so it can tell whether the table's
  // reference is the last one left.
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
  // Revoking the newer registration uncovers the older one, which was kept behind it and not
  // overwritten.
  EXPECT_EQ(runtime.getObject(u"PowerPoint.Application"), first);
  runtime.running().revoke(c1);
}

}  // namespace
}  // namespace zeltapj::automation
