// The PowerPoint stand-in: running, the add-in list, Run over loaded add-ins, test knobs.
#include <gtest/gtest.h>

#include "addin/MacroProject.h"
#include "addin/ScriptedAddin.h"
#include "automation/Conversions.h"
#include "automation/Error.h"
#include "automation/Object.h"
#include "automation/InProcessRuntime.h"
#include "platform/fakes/FakeFileSystem.h"
#include "powerpoint/PowerPoint.h"
#include "powerpoint/PowerPointErrors.h"

#include <functional>
#include <memory>
#include <vector>

namespace zeltapj::peers::powerpoint {
namespace {

using automation::BStr;
using automation::ObjectPtr;
using automation::Variant;

// The part before the ! in a macro path is this file's name without folder and extension: ZeltaJ.
constexpr const char16_t* kAddinPath = u"C:\\Zelta\\Templates\\ZeltaJ.ppa";
constexpr const char16_t* kStatsPath = u"ZeltaJ!modPresentationStatsMR.PresentationStats";

// When nothing is thrown, the result has number 0 and the text "no error", so a test that expects
// a refusal fails on the comparison instead of passing unnoticed. Exceptions of other types go
// through.
automation::Error errorOf(auto&& f) {
  try {
    f();
  } catch (const automation::Error& e) {
    return e;
  }
  return automation::Error(0, u"no error");
}

// Each test starts with a running PowerPoint whose add-in file exists and has macros, but is
// neither listed nor loaded. Tests that run macros call installAddin first.
class PowerPointTest : public ::testing::Test {
 protected:
  PowerPointTest() {
    files->addFile(kAddinPath);
    powerPoint.placeAddinFile(kAddinPath, addin.project());
    powerPoint.start(runtime);
  }

  // Asks the runtime each time instead of keeping the object, so after a quit this throws and
  // after a restart it gives the new instance.
  [[nodiscard]] ObjectPtr app() const { return runtime.getObject(u"PowerPoint.Application"); }
  [[nodiscard]] ObjectPtr addIns() const { return automation::cObj(automation::get(app(), u"AddIns")); }
  Variant run(std::vector<Variant> args) { return automation::call(app(), u"Run", std::move(args)); }

  // The order of the members matters: files must come before powerPoint, which is built from it.
  // Since members are destroyed in reverse, PowerPoint goes first, while the runtime it was
  // started in and the add-in still exist.
  automation::InProcessRuntime runtime;
  std::shared_ptr<platform::fakes::FakeFileSystem> files = std::make_shared<platform::fakes::FakeFileSystem>();
  addin::ScriptedAddin addin;
  PowerPoint powerPoint{files};
};

TEST_F(PowerPointTest, RunPassesThreeByReferenceArgumentsThatTheMacroWritesBack) {
  powerPoint.installAddin(kAddinPath);
  // The 3 is the number of parameters; Run passes the macro what follows the path, so the call
  // below gives four values in all.
  addin.project()->define(u"modPresentationStatsMR", u"PresentationStats", 3, [](std::span<Variant> args) {
    EXPECT_EQ(args[0].value(), Variant(u"report.txt"));
    // assign writes through the reference into the caller's variable, whereas value reads through
    // it.
    args[0].assign(Variant(u"C:\\out\\report.txt"));
    args[1].assign(Variant(false));
    // A number goes into a variable that held a Boolean, which shows that the type is carried back
    // along with the value.
    args[2].assign(Variant(std::int32_t{42}));
    return Variant(u"done");
  });
  Variant report(u"report.txt");
  Variant clear(true);
  Variant suppress(true);
  const Variant result = run({Variant(kStatsPath), Variant::byRef(report), Variant::byRef(clear), Variant::byRef(suppress)});
  EXPECT_EQ(result, Variant(u"done"));
  EXPECT_EQ(report, Variant(u"C:\\out\\report.txt"));
  EXPECT_EQ(clear, Variant(false));
  EXPECT_EQ(suppress, Variant(std::int32_t{42}));
  // The path is recorded just as the caller wrote it.
  EXPECT_EQ(powerPoint.macroRuns(), std::vector<BStr>{kStatsPath});
}

TEST_F(PowerPointTest, RunFindsTheMacroRegardlessOfCaseAndPassesTheMacrosErrorsUnchanged) {
  powerPoint.installAddin(kAddinPath);
  addin.returns(addin::ScriptedAddin::kNextSegment, Variant(std::int32_t{1}));
  EXPECT_EQ(run({Variant(u"zeltaj!MODINTERFACE.internextsegment")}), Variant(std::int32_t{1}));

  // All five fields are set to distinct values, so that losing or swapping one on the way through
  // Run would show below.
  addin.raises(addin::ScriptedAddin::kSaveSegment, automation::Error(50001, u"Slide locked", u"ZeltaJ", u"h.hlp", 7));
  const automation::Error e = errorOf([&] { run({Variant(u"ZeltaJ!modInterface.interSaveSegment")}); });
  EXPECT_EQ(e.number(), 50001);
  EXPECT_EQ(e.description(), u"Slide locked");
  EXPECT_EQ(e.source(), u"ZeltaJ");
  EXPECT_EQ(e.helpFile(), u"h.hlp");
  EXPECT_EQ(e.helpContext(), 7);
}

TEST_F(PowerPointTest, RunRefusesPathsThatReachNoMacroOfALoadedAddin) {
  const BStr notDefined = u"Application.Run : Invalid request.  Sub or Function not defined.";
  // Puts the path in front of the arguments, as Run expects, and gives back the error.
  const auto refusal = [&](const char16_t* path, std::vector<Variant> extra = {}) {
    extra.insert(extra.begin(), Variant(path));
    return errorOf([&] { run(extra); });
  };
  // In the list but not loaded yet.
  automation::call(addIns(), u"Add", {Variant(kAddinPath)});
  EXPECT_EQ(refusal(u"ZeltaJ!modInterface.interNextSegment").description(), notDefined);

  powerPoint.installAddin(kAddinPath);
  Variant a;
  // Each path misses in one way: an unknown macro, add-in or module, a dot in place of the !, no
  // module, no add-in name, nothing at all. The last path is right, but the macro takes no
  // argument and gets one.
  const struct {
    const char16_t* path;
    std::size_t args;
    BStr description;
  } cases[] = {
      {u"ZeltaJ!modInterface.interMissing", 0, notDefined},
      {u"Other!modInterface.interNextSegment", 0, notDefined},
      {u"ZeltaJ!modMain.interNextSegment", 0, notDefined},
      {u"ZeltaJ.modInterface.interNextSegment", 0, notDefined},
      {u"ZeltaJ!interNextSegment", 0, notDefined},
      {u"!modInterface.interNextSegment", 0, notDefined},
      {u"", 0, notDefined},
      {u"ZeltaJ!modInterface.interNextSegment", 1,
       u"Application.Run : Invalid request.  Wrong number of arguments for ZeltaJ!modInterface.interNextSegment."},
  };
  for (const auto& c : cases) {
    // Parentheses make this a count and a value: 0 gives an empty list and 1 gives a single
    // reference to a. Braces would make a list of two elements.
    std::vector<Variant> extra(c.args, Variant::byRef(a));
    const automation::Error e = refusal(c.path, extra);
    EXPECT_EQ(e.number(), errors::kRefused) << automation::toUtf8(c.path);
    EXPECT_EQ(e.description(), c.description) << automation::toUtf8(c.path);
    EXPECT_EQ(e.source(), u"PowerPoint");
  }
  // The call with one argument too many was refused before the macro ran.
  EXPECT_EQ(addin.calls(addin::ScriptedAddin::kNextSegment), 0);

  // Unloading takes the macros away again.
  automation::put(automation::cObj(automation::call(addIns(), u"Item", {Variant(u"ZeltaJ")})), u"Loaded", std::int32_t{0});
  EXPECT_EQ(refusal(u"ZeltaJ!modInterface.interNextSegment").description(), notDefined);
}

TEST_F(PowerPointTest, AddInsAddsExistingFilesOnceFindsItemsAndRemovesThem) {
  const automation::Error missing = errorOf([&] { automation::call(addIns(), u"Add", {Variant(u"C:\\none\\X.ppa")}); });
  EXPECT_EQ(missing.number(), errors::kRefused);
  EXPECT_EQ(missing.description(), u"AddIns.Add : PowerPoint could not find the file C:\\none\\X.ppa.");

  const ObjectPtr added = automation::cObj(automation::call(addIns(), u"Add", {Variant(kAddinPath)}));
  // Adding the same path again gives back the object already there, and the count below stays at
  // 1.
  EXPECT_EQ(automation::call(addIns(), u"Add", {Variant(kAddinPath)}).object(), added) << "added once";
  EXPECT_EQ(automation::get(addIns(), u"Count"), Variant(std::int32_t{1}));
  EXPECT_EQ(automation::get(added, u"Name"), Variant(u"ZeltaJ"));
  // Add only lists the file; loading it is a separate step, done by writing Loaded.
  EXPECT_EQ(automation::get(added, u"Loaded"), Variant(std::int32_t{0}));
  // An item can be found by its name in any case, by its full path, or by its position counted
  // from 1.
  for (const Variant& index : {Variant(u"ZeltaJ"), Variant(u"zeltaj"), Variant(kAddinPath), Variant(std::int32_t{1})})
    EXPECT_EQ(automation::call(addIns(), u"Item", {index}).object(), added);

  // -1 is True in automation, and reading the property gives -1 as well.
  automation::put(added, u"Loaded", std::int32_t{-1});
  EXPECT_EQ(automation::get(added, u"Loaded"), Variant(std::int32_t{-1}));
  EXPECT_TRUE(powerPoint.addIns().at(0).loaded);

  // Zelta is only the beginning of ZeltaJ, so this shows that a name must match as a whole.
  const automation::Error absent = errorOf([&] { automation::call(addIns(), u"Item", {Variant(u"Zelta")}); });
  EXPECT_EQ(absent.number(), errors::kRefused);
  EXPECT_EQ(absent.description(), u"AddIns.Item : Item Zelta not found in the AddIns collection.");
  // The list has one item, so 2 is the first position past its end.
  EXPECT_EQ(errorOf([&] { automation::call(addIns(), u"Item", {Variant(std::int32_t{2})}); }).number(), errors::kRefused);
  EXPECT_EQ(errorOf([&] { automation::call(addIns(), u"Remove", {Variant(u"C:\\Zelta\\Templates\\Zelta.ppa")}); })
                .description(),
            u"AddIns.Remove : Item C:\\Zelta\\Templates\\Zelta.ppa not found in the AddIns collection.");

  automation::call(addIns(), u"Remove", {Variant(kAddinPath)});
  EXPECT_TRUE(powerPoint.addIns().empty());
  EXPECT_EQ(errorOf([&] { run({Variant(u"ZeltaJ!modInterface.interNextSegment")}); }).number(), errors::kRefused)
      << "a removed add-in's macros are gone";
}

// The file exists, but placeAddinFile was never called for it. Loading still succeeds, and only
// running a macro is refused.
TEST_F(PowerPointTest, AnAddinFileWithoutPlacedMacrosLoadsWithNone) {
  files->addFile(u"/addins/Empty.ppa");
  const ObjectPtr added = automation::cObj(automation::call(addIns(), u"Add", {Variant(u"/addins/Empty.ppa")}));
  // Written as a Boolean here, yet read back as the number -1.
  automation::put(added, u"Loaded", true);
  EXPECT_EQ(automation::get(added, u"Loaded"), Variant(std::int32_t{-1}));
  EXPECT_EQ(errorOf([&] { run({Variant(u"Empty!modMain.Anything")}); }).number(), errors::kRefused);
}

TEST_F(PowerPointTest, WindowMembersKeepWhatIsWrittenAndRefuseAnUnknownWindowState) {
  // A started PowerPoint stays hidden until Visible is written.
  EXPECT_EQ(automation::get(app(), u"Visible"), Variant(std::int32_t{0}));
  EXPECT_EQ(automation::get(app(), u"WindowState"), Variant(kWindowNormal));
  automation::put(app(), u"Visible", std::int32_t{-1});
  // A 16-bit value is accepted too, and 3 reads back as the maximized state.
  automation::put(app(), u"WindowState", std::int16_t{3});
  EXPECT_TRUE(powerPoint.visible());
  EXPECT_EQ(automation::get(app(), u"Visible"), Variant(std::int32_t{-1}));
  EXPECT_EQ(automation::get(app(), u"WindowState"), Variant(kWindowMaximized));

  const automation::Error e = errorOf([&] { automation::put(app(), u"WindowState", std::int32_t{4}); });
  EXPECT_EQ(e.number(), errors::kRefused);
  EXPECT_EQ(e.description(), u"Application.WindowState : Integer out of range. 4 is not in the valid range of 1 to 3.");
  // The refused value 4 left the state written before it in place.
  EXPECT_EQ(powerPoint.windowState(), kWindowMaximized);
}

TEST_F(PowerPointTest, KnobsCountCallsAndMakeAMemberFail) {
  powerPoint.installAddin(kAddinPath);
  // From here on Run fails with this error before it reaches the macro, as the count of 0 below
  // shows.
  powerPoint.knobs().failWith(u"Application.Run", automation::errc::PermissionDenied);
  const automation::Error e = errorOf([&] { run({Variant(u"ZeltaJ!modInterface.interNextSegment")}); });
  EXPECT_EQ(e.number(), automation::errc::PermissionDenied);
  EXPECT_EQ(addin.calls(addin::ScriptedAddin::kNextSegment), 0);
  powerPoint.knobs().stopFailing(u"Application.Run");
  run({Variant(u"ZeltaJ!modInterface.interNextSegment")});
  // The call that was made to fail counts as well, so Run has 2 calls while the macro ran once.
  EXPECT_EQ(powerPoint.knobs().calls(u"Application.Run"), 2);
  EXPECT_EQ(addin.calls(addin::ScriptedAddin::kNextSegment), 1);

  // A whole error can be given instead of just a number. The knob covers the one property, so
  // finding the item still works.
  powerPoint.knobs().failWith(u"AddIn.Loaded", automation::Error(-2147467259, u"Unspecified"));
  const ObjectPtr item = automation::cObj(automation::call(addIns(), u"Item", {Variant(u"ZeltaJ")}));
  EXPECT_EQ(errorOf([&] { (void)automation::get(item, u"Loaded"); }).description(), u"Unspecified");
}

TEST_F(PowerPointTest, QuitRevokesTheRunningInstanceAndDisconnectsItsObjects) {
  powerPoint.installAddin(kAddinPath);
  // The three objects are fetched before the quit, as a client would hold them, since they could
  // not be reached afterwards.
  const ObjectPtr application = app();
  const ObjectPtr list = addIns();
  const ObjectPtr item = automation::cObj(automation::call(list, u"Item", {Variant(std::int32_t{1})}));
  powerPoint.quit();
  EXPECT_EQ(errorOf([&] { (void)app(); }).number(), automation::errc::CannotCreateObject);
  // The collection, an item in it and the application itself must each report the lost connection,
  // not only the object that quit.
  for (const auto& call : std::vector<std::function<void()>>{
           [&] { automation::call(application, u"Run", {Variant(u"ZeltaJ!modInterface.interNextSegment")}); },
           [&] { (void)automation::get(list, u"Count"); },
           [&] { (void)automation::get(item, u"Loaded"); }})
    EXPECT_EQ(errorOf(call).number(), errors::kDisconnected);

  powerPoint.start(runtime);
  EXPECT_NE(app(), application);
  EXPECT_TRUE(powerPoint.addIns().empty()) << "a new run starts without add-ins";
  // Objects of the earlier run stay disconnected; the restart doesn't attach them to the new one.
  EXPECT_EQ(errorOf([&] { (void)automation::get(list, u"Count"); }).number(), errors::kDisconnected);
}

// Run is entered again from inside a macro, and the add-in is then taken from the list while its
// macro is still on the call stack. The running macro must outlive that removal.
TEST_F(PowerPointTest, AMacroMayRunAnotherAndRemoveItsOwnAddinWhileItRuns) {
  powerPoint.installAddin(kAddinPath);
  addin.returns(addin::ScriptedAddin::kSaveSegment, Variant(u"saved"));
  addin.does(addin::ScriptedAddin::kNextSegment, [&](std::span<Variant>) {
    // The inner macro has to run before the removal, because afterwards its path would be refused.
    const Variant inner = run({Variant(u"ZeltaJ!modInterface.interSaveSegment")});
    automation::call(addIns(), u"Remove", {Variant(u"ZeltaJ")});
    return inner;
  });
  // The inner result comes back through the outer macro, although its add-in was gone by the time
  // it returned.
  EXPECT_EQ(run({Variant(u"ZeltaJ!modInterface.interNextSegment")}), Variant(u"saved"));
  EXPECT_TRUE(powerPoint.addIns().empty());
}

}  // namespace
}  // namespace zeltapj::peers::powerpoint
