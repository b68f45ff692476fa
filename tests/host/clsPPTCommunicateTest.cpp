// The macro bridge: finding PowerPoint, the four workflow macros and how their results read.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "automation/Error.h"
#include "automation/Object.h"
#include "host/clsPPTCommunicate.h"
#include "typelib/Guid.h"

#include <functional>
#include <vector>

namespace zeltapj::host {
namespace {

using automation::BStr;
using automation::Variant;
using peers::addin::ScriptedAddin;

// Runs the macro bridge's methods against a scripted add-in and checks what comes back and what
// side effects remain. Most tests start PowerPoint before creating the bridge, because the lookup
// happens at creation and is not repeated. They then script a macro's outcome on the add-in, call
// the bridge and compare its result with the recorded macro runs, message boxes and component
// error value. Results must read as plain booleans, and failures must end as false without an
// exception or a box.
class MacroBridgeTest : public HostFixture {};

// Pairs a bridge method with the macro behind it, so a loop can script the macro and then call the
// method through the member pointer. The name only labels failures.
struct WorkflowMethod {
  const char* name;
  bool (clsPPTCommunicate::*method)();
  automation::BStrView procedure;
};
// SavePresentation returns nothing and so does not fit the bool signature; tests that cover all
// four macros handle it separately.
const WorkflowMethod kBooleanMethods[] = {
    {"NextSegment", &clsPPTCommunicate::NextSegment, ScriptedAddin::kNextSegment},
    {"SaveSegment", &clsPPTCommunicate::SaveSegment, ScriptedAddin::kSaveSegment},
    {"ExpandSegment", &clsPPTCommunicate::ExpandSegment, ScriptedAddin::kExpandSegment},
};

TEST_F(MacroBridgeTest, WithoutARunningPowerPointCreationSetsErrorFourAndEveryMethodQuietlyFails) {
  // A creatable PowerPoint must not be started: the bridge only looks up the running one.
  int started = 0;
  // Registering the class as creatable makes the check meaningful: a bridge that tried to create
  // PowerPoint would succeed in reaching this factory and raise the counter.
  runtime.classes().add({u"PowerPoint.Application", u"{91493441-5A91-11CF-8700-00AA0060263B}", true, [&] {
                           ++started;
                           return automation::ObjectPtr();
                         }});
  const auto bridge = clsPPTCommunicate::create(component);
  EXPECT_EQ(component.errorValue(), 4);
  EXPECT_EQ(started, 0);
  EXPECT_TRUE(bridge->powerPointApp().empty());

  // A PowerPoint that starts afterwards is not looked up again.
  startPowerPointWithAddin();
  // Scripting True matters because an unscripted macro gives Empty, which also reads as false.
  // Only a bridge that still has no PowerPoint can return false from NextSegment here.
  addin.returns(ScriptedAddin::kNextSegment, Variant(u"True"));
  for (const WorkflowMethod& m : kBooleanMethods) EXPECT_FALSE(((*bridge).*m.method)()) << m.name;
  EXPECT_NO_THROW(bridge->SavePresentation());
  EXPECT_TRUE(powerPoint.macroRuns().empty());
  EXPECT_TRUE(boxes->shown().empty());
  // The later failing calls leave the value set at creation as it was.
  EXPECT_EQ(component.errorValue(), 4);
}

TEST_F(MacroBridgeTest, CreationBesideARunningPowerPointKeepsItAndLeavesTheErrorValue) {
  startPowerPointWithAddin();
  const auto bridge = clsPPTCommunicate::create(component);
  EXPECT_EQ(component.errorValue(), 0);
  EXPECT_EQ(bridge->powerPointApp().object(), powerPoint.application());
}

TEST_F(MacroBridgeTest, EachMethodRunsItsOwnMacroWithoutArguments) {
  startPowerPointWithAddin();
  const auto bridge = clsPPTCommunicate::create(component);
  // The wrappers give the bool methods and the void one a common type, in the order in which the
  // macros are expected to run.
  const std::vector<std::pair<std::function<void()>, automation::BStrView>> calls = {
      {[&] { (void)bridge->NextSegment(); }, ScriptedAddin::kNextSegment},
      {[&] { (void)bridge->SaveSegment(); }, ScriptedAddin::kSaveSegment},
      {[&] { (void)bridge->ExpandSegment(); }, ScriptedAddin::kExpandSegment},
      {[&] { bridge->SavePresentation(); }, ScriptedAddin::kSaveActivePresentation},
  };
  for (std::size_t i = 0; i < calls.size(); ++i) {
    calls[i].first();
    // Checking all four counts after each call catches a method that runs another one's macro.
    // After call 1, for example, the counts must be 1, 1, 0, 0.
    for (std::size_t j = 0; j < calls.size(); ++j)
      EXPECT_EQ(addin.calls(calls[j].second), j <= i ? 1 : 0) << "after call " << i << ", " << automation::toUtf8(calls[j].second);
  }
  // The counts above do not show order or the qualified name passed to PowerPoint, so the recorded
  // runs are compared as a whole.
  EXPECT_EQ(powerPoint.macroRuns(), (std::vector<BStr>{u"ZeltaJ!modInterface.interNextSegment",
                                                       u"ZeltaJ!modInterface.interSaveSegment",
                                                       u"ZeltaJ!modInterface.interExpandSegment",
                                                       u"ZeltaJ!modInterface.interSaveActivePresentation"}));
}

TEST_F(MacroBridgeTest, MacroResultsReadAsBooleans) {
  startPowerPointWithAddin();
  const auto bridge = clsPPTCommunicate::create(component);
  // Any nonzero number reads as true, including 0.5, which a conversion by way of an integer would
  // turn into 0. Values with no Boolean reading give false instead of a type error.
  const struct {
    Variant result;
    bool expected;
    const char* what;
  } cases[] = {
      {Variant(), false, "Empty"},
      {Variant(u"True"), true, "\"True\""},
      {Variant(u"TRUE"), true, "\"TRUE\", read as CBool reads words"},
      {Variant(std::int32_t{1}), true, "1"},
      {Variant(true), true, "True"},
      {Variant(std::int16_t{-1}), true, "-1"},
      {Variant(0.5), true, "0.5"},
      {Variant(u"False"), false, "\"False\""},
      {Variant(std::int32_t{0}), false, "0"},
      {Variant(false), false, "False"},
      {Variant(u"yes"), false, "a string that is not a Boolean"},
      {Variant(u""), false, "an empty string"},
      {Variant::null(), false, "Null"},
      {Variant(powerPoint.application()), false, "an object"},
  };
  for (const WorkflowMethod& m : kBooleanMethods)
    for (const auto& c : cases) {
      // Each pass replaces the macro's previous result, so one bridge meets every value and must
      // not remember an earlier answer.
      addin.returns(m.procedure, c.result);
      EXPECT_EQ(((*bridge).*m.method)(), c.expected) << m.name << " of " << c.what;
    }
  EXPECT_TRUE(boxes->shown().empty());
}

TEST_F(MacroBridgeTest, FailuresOnTheWayGiveFalseWithoutRaisingOrShowingAnything) {
  startPowerPointWithAddin();
  const auto bridge = clsPPTCommunicate::create(component);
  // The entries run in list order against the same bridge and PowerPoint, and only the boolean
  // macros' results are scripted again between them. Quitting therefore comes last.
  const std::vector<std::pair<const char*, std::function<void()>>> failures = {
      {"a raising macro", [&] {
         for (const WorkflowMethod& m : kBooleanMethods) addin.raises(m.procedure, automation::Error(50001, u"x", u"ZeltaJ"));
         addin.raises(ScriptedAddin::kSaveActivePresentation, automation::Error(50001));
       }},
      {"a missing macro", [&] {
         for (const WorkflowMethod& m : kBooleanMethods) addin.remove(m.procedure);
         addin.remove(ScriptedAddin::kSaveActivePresentation);
       }},
      {"Run refused by PowerPoint", [&] { powerPoint.knobs().failWith(u"Application.Run", automation::errc::PermissionDenied); }},
      {"a PowerPoint that has ended", [&] { powerPoint.quit(); }},
  };
  for (const auto& [what, arrange] : failures) {
    // Success is scripted before the failure is arranged, since the default Empty result would
    // read as false even without a failure.
    for (const WorkflowMethod& m : kBooleanMethods) addin.returns(m.procedure, Variant(u"True"));
    arrange();
    for (const WorkflowMethod& m : kBooleanMethods) EXPECT_FALSE(((*bridge).*m.method)()) << m.name << " with " << what;
    EXPECT_NO_THROW(bridge->SavePresentation()) << what;
  }
  EXPECT_TRUE(boxes->shown().empty());
  // Only a failed lookup at creation sets the error value; a macro that fails later leaves it at
  // 0.
  EXPECT_EQ(component.errorValue(), 0);
}

TEST_F(MacroBridgeTest, SavePresentationRunsItsMacroAndDropsTheResult) {
  startPowerPointWithAddin();
  const auto bridge = clsPPTCommunicate::create(component);
  // With a True result scripted, the Empty result below shows that the value is dropped, not that
  // the macro had none to give.
  addin.returns(ScriptedAddin::kSaveActivePresentation, Variant(u"True"));
  bridge->SavePresentation();
  EXPECT_EQ(addin.calls(ScriptedAddin::kSaveActivePresentation), 1);
  // Through automation it is a method without a result.
  EXPECT_TRUE(automation::call(bridge, u"SavePresentation").isEmpty());
  // The second run proves that the automation call reached the macro, so its Empty result does not
  // come from a call that went nowhere.
  EXPECT_EQ(addin.calls(ScriptedAddin::kSaveActivePresentation), 2);
}

TEST_F(MacroBridgeTest, IsAnAutomationObjectWithTheLibrarysIdentityAndDispatchIds) {
  startPowerPointWithAddin();
  const auto bridge = clsPPTCommunicate::create(component);
  EXPECT_EQ(bridge->typeName(), u"clsPPTCommunicate");
  EXPECT_EQ(typelib::toString(clsPPTCommunicate::coClass().clsid), u"{B6A79227-7661-11D3-9590-000000000000}");
  EXPECT_FALSE(clsPPTCommunicate::coClass().creatable);
  const std::pair<const char16_t*, automation::DispId> ids[] = {
      {u"NextSegment", 0x60030002}, {u"saveSegment", 0x60030003}, {u"ExpandSegment", 0x60030004}, {u"SavePresentation", 0x60030005}};
  for (const auto& [name, id] : ids) EXPECT_EQ(bridge->idOfName(name), id) << automation::toUtf8(name);

  addin.returns(ScriptedAddin::kNextSegment, Variant(std::int32_t{1}));
  // Calling by number ties the identifier to the behaviour as well as to the name. The macro's
  // integer 1 must arrive as Boolean True, not be passed through.
  const Variant result = automation::invoke(bridge, 0x60030002, automation::InvokeKind::Method);
  EXPECT_EQ(result, Variant(true)) << "an automation Boolean";
  // Nothing is scripted for this macro, so its Empty result must come out as Boolean False.
  EXPECT_EQ(automation::call(bridge, u"ExpandSegment"), Variant(false));
  EXPECT_THROW((void)bridge->idOfName(u"PowerPointApp"), automation::Error) << "the member is private";
}

TEST_F(MacroBridgeTest, SurvivesItsReleaseByTheMacroItRuns) {
  startPowerPointWithAddin();
  component.macroBridge = clsPPTCommunicate::create(component);
  // Watches the bridge without keeping it alive, so its end can be observed after the call.
  std::weak_ptr<clsPPTCommunicate> watched = component.macroBridge;
  // The add-in's macro ends the bridge object, which releases the component's macro bridge.
  addin.does(ScriptedAddin::kNextSegment, [&](std::span<Variant>) {
    // Drops the component's reference while NextSegment is still on the stack. The method must
    // keep its object alive until it has read the macro's result.
    component.macroBridge.reset();
    return Variant(u"True");
  });
  // A raw pointer is used on purpose: a shared pointer held here would keep the bridge alive and
  // the test would prove nothing.
  clsPPTCommunicate* raw = component.macroBridge.get();
  EXPECT_TRUE(raw->NextSegment());
  EXPECT_EQ(component.macroBridge, nullptr);
  // Whatever kept the bridge alive during the call must be gone once it returns, or the object
  // would leak.
  EXPECT_TRUE(watched.expired());
}

TEST_F(MacroBridgeTest, DestructionReleasesPowerPoint) {
  startPowerPointWithAddin();
  std::weak_ptr<automation::Object> app = powerPoint.application();
  auto bridge = clsPPTCommunicate::create(component);
  // After quitting, the bridge's reference is what keeps the application object alive, so the
  // reset below must be what ends it.
  powerPoint.quit();
  EXPECT_FALSE(app.expired()) << "the bridge still holds it";
  bridge.reset();
  EXPECT_TRUE(app.expired());
}

}  // namespace
}  // namespace zeltapj::host
