// clsLXRCommunicate's connection: creation in each state of Lexaro, the open checks,
// GetLexaro, AssignLXRObjects' partial assignment, destruction, objects shared by instances,
// and the automation interface.
#include "LinkFixture.h"
#include "automation/Conversions.h"
#include "automation/Error.h"
#include "automation/Object.h"
#include "lexaro/LexaroErrors.h"
#include "tmlink/ClientNumber.h"
#include "typelib/ZLTError.h"
#include "typelib/ZeltaPjLibrary.h"
#include "support/AnyException.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace zeltapj::tmlink::testing {
namespace {

using zeltapj::testing::errorNumberOf;

using automation::ObjectPtr;
using automation::Variant;

// The cases drive a link against an in-process Lexaro and compare the component's shared
// connection with what Lexaro hands out at that moment. A link made by clsLXRCommunicate::create
// connects at once and may set the error value, while std::make_shared only builds the object, so
// cases about a single step use the latter. Cases that loop over states of Lexaro build their own
// runtime, Lexaro and component for each state.
class ConnectionTest : public LinkFixture {
 protected:
  // Reads the property anew on each call, so after another openMemory the result differs from the
  // object stored in the connection.
  [[nodiscard]] ObjectPtr runningMemory() const {
    return automation::cObj(automation::get(lexaro.application(), u"TranslationMemory"));
  }
  [[nodiscard]] ObjectPtr runningUnit() const {
    return automation::cObj(automation::get(runningMemory(), u"TranslationUnit"));
  }
  // True only when all four objects are empty; a partly filled connection does not count as
  // disconnected.
  [[nodiscard]] bool disconnected() const {
    const core::LexaroConnection& c = component.connection;
    return !c.LXApp && !c.TranslationMemory && !c.TranslationUnit && !c.TermList;
  }
};

TEST_F(ConnectionTest, CreationWithLexaroAbsentReportsNoLexaroAndTouchesNothing) {
  const auto link = clsLXRCommunicate::create(component);
  EXPECT_EQ(component.errorValue(), typelib::ZLT_Err_NoLexaro);
  EXPECT_TRUE(user->shown().empty());
  EXPECT_EQ(pausedMs(), 0u);
  EXPECT_TRUE(disconnected());
  // Starting Lexaro while the link is still alive shows that creation leaves nothing behind that
  // would register later.
  lexaro.start(runtime);  // a Lexaro started later was never registered with
  EXPECT_TRUE(lexaro.registeredClients().empty());
}

TEST_F(ConnectionTest, CreationWithoutMemoryReportsNoMemoryAndDoesNotConnect) {
  lexaro.start(runtime);
  const auto link = clsLXRCommunicate::create(component);
  EXPECT_EQ(component.errorValue(), typelib::ZLT_Err_NoMemoryOpen);
  EXPECT_TRUE(user->shown().empty());
  // The memory is checked before registering, so a Lexaro without one never hears of the client.
  EXPECT_EQ(lexaro.knobs().calls(u"RegisterClient"), 0);
  EXPECT_TRUE(lexaro.enableInteractionHistory().empty());
  EXPECT_EQ(pausedMs(), 0u);
  EXPECT_TRUE(disconnected());
}

TEST_F(ConnectionTest, CreationWithLexaroReadyRegistersPausesAndTakesInteraction) {
  startLexaroWithMemory();
  const auto link = clsLXRCommunicate::create(component);
  EXPECT_EQ(component.errorValue(), typelib::ZLT_Err_OK);
  EXPECT_EQ(lexaro.registeredClients(), std::vector<std::int32_t>{ClientNumber});
  // The fake clock adds up the requested sleeps, so one connection shows as 1000 ms without the
  // test waiting.
  EXPECT_EQ(pausedMs(), 1000u);
  // The single false is creation switching Lexaro's interaction off; the matching true comes only
  // when the link is destroyed.
  EXPECT_EQ(lexaro.enableInteractionHistory(), std::vector<bool>{false});
  EXPECT_TRUE(user->shown().empty());

  const core::LexaroConnection& c = component.connection;
  EXPECT_EQ(c.LXApp, lexaro.application());
  EXPECT_EQ(c.TranslationMemory, runningMemory());
  EXPECT_EQ(c.TranslationUnit, runningUnit());
  EXPECT_EQ(c.TermList, automation::cObj(automation::get(runningUnit(), u"TermList")));
  EXPECT_EQ(link->LXApp(), c.LXApp);
  EXPECT_EQ(link->TranslationMemory(), c.TranslationMemory);
}

// IsMemoryOpen depends on the file name being readable, not on its text: an empty name gives true,
// a read that fails gives false. IsLXROpen stays true in both cases.
TEST_F(ConnectionTest, OpenChecksInEachStateOfLexaro) {
  struct Case {
    const char* state;
    std::function<void(peers::lexaro::Lexaro&, automation::InProcessRuntime&)> arrange;
    bool lexaroOpen;
    bool memoryOpen;
  } cases[] = {
      {"not running", [](auto&, auto&) {}, false, false},
      {"no memory", [](auto& lx, auto& rt) { lx.start(rt); }, true, false},
      {"memory without a file name",
       [](auto& lx, auto& rt) {
         lx.start(rt);
         lx.openMemory(u"");
       },
       true, true},
      {"file name unreadable",
       [](auto& lx, auto& rt) {
         lx.start(rt);
         lx.openMemory(u"a.tm");
         lx.knobs().failWith(u"FileName", automation::errc::AutomationError);
       },
       true, false},
      {"memory unreadable",
       [](auto& lx, auto& rt) {
         lx.start(rt);
         lx.openMemory(u"a.tm");
         // Fails one step earlier than the case above: the memory object itself cannot be fetched,
         // yet Lexaro still counts as open.
         lx.knobs().failWith(u"TranslationMemory", automation::errc::AutomationError);
       },
       true, false},
      {"ready",
       [](auto& lx, auto& rt) {
         lx.start(rt);
         lx.openMemory(u"a.tm");
       },
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // A new runtime for each state keeps a Lexaro started by one case from being found by the
    // next. The component is declared last, so it goes before the Lexaro and the runtime it uses.
    automation::InProcessRuntime rt;
    peers::lexaro::Lexaro lx;
    core::Component comp(rt, fakes.services(), user);
    c.arrange(lx, rt);
    // Built without create, which would already have set the error value for the closed states and
    // spoiled the check below.
    const auto link = std::make_shared<clsLXRCommunicate>(comp);
    const ObjectPtr object = link;
    EXPECT_EQ(automation::call(object, u"IsLXROpen"), Variant(c.lexaroOpen));
    EXPECT_EQ(automation::call(object, u"IsMemoryOpen"), Variant(c.memoryOpen));
    EXPECT_EQ(comp.errorValue(), typelib::ZLT_Err_OK);  // checks report, they set nothing
    // A memory without a file name is a memory: creation connects.
    if (c.memoryOpen) {
      const auto created = clsLXRCommunicate::create(comp);
      EXPECT_EQ(comp.errorValue(), typelib::ZLT_Err_OK);
      EXPECT_TRUE(comp.connection.TermList);
    }
  }
}

TEST_F(ConnectionTest, GetLexaroRegistersOrReportsNoLexaro) {
  const auto link = std::make_shared<clsLXRCommunicate>(component);
  const ObjectPtr object = link;
  // Failure comes back as an empty object reference together with the error value; no automation
  // error is raised.
  EXPECT_EQ(automation::call(object, u"GetLexaro"), Variant(nullptr));
  EXPECT_EQ(component.errorValue(), typelib::ZLT_Err_NoLexaro);

  // The error value stays until someone resets it, so without this line the check after the
  // successful call would still see NoLexaro.
  component.setErrorValue(typelib::ZLT_Err_OK);
  lexaro.start(runtime);
  EXPECT_EQ(automation::call(object, u"GetLexaro"), Variant(lexaro.application()));
  EXPECT_EQ(component.errorValue(), typelib::ZLT_Err_OK);
  EXPECT_EQ(lexaro.registeredClients(), std::vector<std::int32_t>{ClientNumber});

  // A Lexaro that runs but refuses the registration is reported just like one that is absent.
  lexaro.knobs().failWith(u"RegisterClient", automation::errc::AutomationError);
  EXPECT_EQ(automation::call(object, u"GetLexaro"), Variant(nullptr));
  EXPECT_EQ(component.errorValue(), typelib::ZLT_Err_NoLexaro);
}

// The error value is looked at after the application object is stored and before the pause. That
// is why LXApp is set while the memory is empty, no time has passed and interaction was not
// touched.
TEST_F(ConnectionTest, CreationWithAnErrorValueAlreadySetStopsAfterRegistering) {
  startLexaroWithMemory();
  component.setErrorValue(typelib::ZLT_EndOfSequence);
  const auto link = clsLXRCommunicate::create(component);
  EXPECT_EQ(component.errorValue(), typelib::ZLT_EndOfSequence);
  EXPECT_EQ(component.connection.LXApp, lexaro.application());
  EXPECT_FALSE(component.connection.TranslationMemory);
  EXPECT_EQ(pausedMs(), 0u);
  EXPECT_TRUE(lexaro.enableInteractionHistory().empty());
}

// Assignment replaces the objects one by one, in the order application, memory, unit, term list,
// and does not roll back. A failure at the unit therefore leaves the new memory beside the unit
// and term list of the old one.
TEST_F(ConnectionTest, AssignmentThatFailsKeepsWhatItAlreadyReplaced) {
  startLexaroWithMemory();
  const auto link = clsLXRCommunicate::create(component);
  // These copies keep the old objects alive, so the comparisons below cannot be fooled by a new
  // object at a reused address.
  const ObjectPtr oldMemory = component.connection.TranslationMemory;
  const ObjectPtr oldUnit = component.connection.TranslationUnit;
  const ObjectPtr oldTerms = component.connection.TermList;

  lexaro.openMemory(u"other.tm");
  lexaro.knobs().failWith(u"TranslationUnit", automation::errc::AutomationError);
  automation::call(link, u"AssignLXRObjects");  // no error escapes
  EXPECT_EQ(component.connection.LXApp, lexaro.application());
  EXPECT_EQ(component.connection.TranslationMemory, runningMemory());
  EXPECT_NE(component.connection.TranslationMemory, oldMemory);
  EXPECT_EQ(component.connection.TranslationUnit, oldUnit);
  EXPECT_EQ(component.connection.TermList, oldTerms);
  EXPECT_EQ(component.errorValue(), typelib::ZLT_Err_OK);
  // 1000 ms from creation plus 1000 ms from this assignment: the pause comes before the read that
  // fails.
  EXPECT_EQ(pausedMs(), 2000u);

  // With the memory closed the memory itself cannot be read: the old one stays.
  lexaro.knobs().stopAllFailures();
  const ObjectPtr current = component.connection.TranslationMemory;
  lexaro.closeMemory();
  link->AssignLXRObjects();
  EXPECT_EQ(component.connection.TranslationMemory, current);
  // Creation and both assignments each registered, the last one too although no memory was open: 1
  // + 1 + 1 = 3.
  EXPECT_EQ(lexaro.registeredClients().size(), 3u);
}

// The history lists only the calls Lexaro accepted, the call counter also those it refused. With
// interaction refused, the history stays at creation's false while the counter still shows one
// attempt.
TEST_F(ConnectionTest, DestructionHandsBackInteractionClearsAndReleasesWhateverFails) {
  struct Case {
    const char* what;
    std::function<void(peers::lexaro::Lexaro&)> before;
    std::vector<bool> history;
  } cases[] = {
      {"Lexaro still there", [](auto&) {}, {false, true}},
      {"interaction refused",
       [](auto& lx) { lx.knobs().failWith(u"EnableInteraction", automation::errc::AutomationError); },
       {false}},
      {"Lexaro gone", [](auto& lx) { lx.quit(); }, {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    automation::InProcessRuntime rt;
    peers::lexaro::Lexaro lx;
    core::Component comp(rt, fakes.services(), user);
    lx.start(rt);
    lx.openMemory(u"a.tm");
    auto link = clsLXRCommunicate::create(comp);
    // Drops the calls made by creation, so the counts below belong to destruction alone; the
    // interaction history is not reset and still begins with creation's false.
    lx.knobs().resetCalls();
    // Trouble is arranged only after the link has connected; otherwise creation itself would meet
    // it.
    c.before(lx);
    // This is the last reference, so the destructor runs inside the reset.
    EXPECT_NO_THROW(link.reset());
    EXPECT_EQ(lx.enableInteractionHistory(), c.history);
    // Each step is tried even when the one before it failed.
    EXPECT_EQ(lx.knobs().calls(u"EnableInteraction"), 1);
    EXPECT_EQ(lx.knobs().calls(u"Clear"), 1);
    const core::LexaroConnection& conn = comp.connection;
    EXPECT_TRUE(!conn.LXApp && !conn.TranslationMemory && !conn.TranslationUnit && !conn.TermList);
  }
}

// An application object every member of which throws what the test chose.
class ThrowingObject final : public automation::Object {
 public:
  explicit ThrowingObject(std::function<void()> raise) : raise_(std::move(raise)) {}
  // Every name resolves to the same number, so a lookup never fails and each call gets as far as
  // invoke, where the chosen exception is thrown.
  [[nodiscard]] automation::DispId idOfName(automation::BStrView) const override { return 1; }
  Variant invoke(automation::DispId, automation::InvokeKind, std::span<Variant>) override {
    raise_();
    return {};
  }
  [[nodiscard]] automation::BStr typeName() const override { return u"Application"; }

 private:
  std::function<void()> raise_;
};

TEST_F(ConnectionTest, DestructionSurvivesAnyExceptionFromLexaroAndLogsIt) {
  fakes.settings->preset(u"PPWindow", u"Log", u"Log", u"True");
  component.log().open();
  // Grows across the loop because the log file is appended to: two entries for each kind of
  // exception, eight after the fourth.
  std::string expectedLog;
  for (const auto& thrown : zeltapj::testing::anyExceptions()) {
    SCOPED_TRACE(thrown.kind);
    // Not connected through create; the connection is filled by hand below so that the destructor
    // meets objects that throw.
    auto link = std::make_shared<clsLXRCommunicate>(component);
    component.connection.LXApp = std::make_shared<ThrowingObject>(thrown.raise);
    component.connection.TermList = std::make_shared<ThrowingObject>(thrown.raise);
    // Marks this link as the one the connection belongs to. Without it the destructor would leave
    // the connection alone, as it does for an older link once a newer one has connected.
    component.connection.owner = link.get();

    link.reset();  // an exception leaving here would end the host's process
    EXPECT_FALSE(component.connection.LXApp);
    EXPECT_FALSE(component.connection.TermList);
    // Both steps appear for each exception, in this order, which proves that clearing is tried
    // after handing back failed. The term list throws as well but adds no entry, since it is
    // merely released.
    for (const char* step : {"Handing interaction back to Lexaro", "Clearing Lexaro"})
      expectedLog += std::string("\r\n") + step + " failed : \r\n" + thrown.logged + "\r\n\r\n";
    EXPECT_EQ(fakes.textFiles->contents(u"/opt/zeltapj/LogFile.txt"), expectedLog);
  }
}

// The log is opened first so that a failed step would leave a trace; an empty file then shows that
// no step failed.
TEST_F(ConnectionTest, DestructionOfAnUnconnectedLinkRaisesNothing) {
  fakes.settings->preset(u"PPWindow", u"Log", u"Log", u"True");
  component.log().open();
  auto link = clsLXRCommunicate::create(component);  // Lexaro absent: nothing to hand back
  EXPECT_NO_THROW(link.reset());
  EXPECT_EQ(fakes.textFiles->contents(u"/opt/zeltapj/LogFile.txt"), "") << "no failure to note";
}

TEST_F(ConnectionTest, ConnectionObjectsAreSharedByEveryInstance) {
  startLexaroWithMemory();
  auto first = clsLXRCommunicate::create(component);
  const ObjectPtr unit = component.connection.TranslationUnit;
  auto second = clsLXRCommunicate::create(component);
  EXPECT_EQ(second->LXApp(), first->LXApp());
  EXPECT_EQ(component.connection.TranslationUnit, unit);
  // Each creation registers again, even when the component is already connected.
  EXPECT_EQ(lexaro.registeredClients().size(), 2u);

  // The older instance going, as the bridge's re-creation makes it go after the newer one has
  // connected, leaves the newer connection in place; the newer one's end disconnects.
  component.tmLink = second;
  // Destroys the older link. Since the connection now belongs to the newer one, no true joins the
  // interaction history and Clear is not called.
  first.reset();
  EXPECT_EQ(second->LXApp(), lexaro.application());
  EXPECT_TRUE(second->TranslationMemory());
  EXPECT_TRUE(component.connection.TermList);
  EXPECT_EQ(lexaro.enableInteractionHistory(), (std::vector<bool>{false, false}));
  EXPECT_EQ(lexaro.knobs().calls(u"Clear"), 0);

  // The component and the local variable both hold the newer link, so its destructor runs only at
  // the second reset.
  component.tmLink.reset();
  second.reset();
  EXPECT_FALSE(component.connection.LXApp);
  EXPECT_FALSE(component.connection.TermList);
  EXPECT_EQ(lexaro.enableInteractionHistory(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(lexaro.knobs().calls(u"Clear"), 1);
}

TEST_F(ConnectionTest, AutomationInterfaceComesFromTheTypeLibrary) {
  startLexaroWithMemory();
  const ObjectPtr link = clsLXRCommunicate::create(component);
  // The expected members come from the type library itself, so a member added there is checked
  // here without touching this test.
  const typelib::Interface& iface = *typelib::zeltaPj().findClass(u"clsLXRCommunicate")->defaultInterface;
  EXPECT_EQ(link->typeName(), u"clsLXRCommunicate");
  for (const typelib::Member& member : iface.members)
    EXPECT_EQ(link->idOfName(member.name), member.dispId) << automation::toUtf8(member.name);

  EXPECT_EQ(automation::get(link, u"LXApp"), Variant(lexaro.application()));
  EXPECT_EQ(automation::get(link, u"TranslationMemory"), Variant(runningMemory()));
  // Reached through the table without an editor window: the box operations say so, the rest run.
  EXPECT_EQ(errorNumberOf([&] { (void)automation::call(link, u"Search"); }), automation::errc::ActionNotSupported);
  // Before any search the score is a 16-bit zero, not an empty value or an error.
  EXPECT_EQ(automation::get(link, u"CurrentScore"), Variant(std::int16_t{0}));
  EXPECT_EQ(automation::get(link, u"CanAddAsNewTranslation"), Variant(false)) << "nothing searched yet";
  // The properties are read-only.
  EXPECT_EQ(errorNumberOf([&] { automation::put(link, u"LXApp", Variant(1)); }),
            automation::errc::MemberNotFound);
}

}  // namespace
}  // namespace zeltapj::tmlink::testing
