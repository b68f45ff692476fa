// The add-in's macro registry and its scriptable interface macros.
#include <gtest/gtest.h>

#include "addin/MacroProject.h"
#include "addin/ScriptedAddin.h"
#include "automation/Error.h"

#include <vector>

namespace zeltapj::peers::addin {
namespace {

using automation::Variant;

// Tests the registry that finds macros by module and procedure name, and the scripted add-in built
// on it. A body given to define is reached through find and executed by run, while the project
// keeps the call count under the macro's name. The add-in's returns, raises and remove change what
// the same lookup yields afterwards, without resetting the count.
TEST(MacroProject, FindsProceduresRegardlessOfCaseAndCountsEveryRunEvenAFailingOne) {
  MacroProject project(u"ZeltaJ");
  project.define(u"modMain", u"PPWinOpen", 0, [](std::span<Variant>) -> Variant { throw automation::Error(5); });
  ASSERT_NE(project.find(u"MODMAIN", u"ppwinopen"), nullptr);
  EXPECT_EQ(project.find(u"modMain", u"PPWinOpenGet"), nullptr);
  EXPECT_EQ(project.find(u"modInterface", u"PPWinOpen"), nullptr) << "the module is part of the name";

  EXPECT_THROW(project.find(u"modMain", u"PPWinOpen")->run({}), automation::Error);
  EXPECT_EQ(project.calls(u"modMain", u"PPWinOpen"), 1);
  // Asking for the count of a name that was never defined gives 0, not an error.
  EXPECT_EQ(project.calls(u"modMain", u"Undefined"), 0);

  project.remove(u"modmain", u"PPWINOPEN");
  EXPECT_EQ(project.find(u"modMain", u"PPWinOpen"), nullptr);
}

TEST(MacroProject, RedefiningKeepsTheCountAndARunningBodyFinishesSafely) {
  MacroProject project(u"ZeltaJ");
  std::vector<int> trace;
  project.define(u"m", u"p", 0, [&](std::span<Variant>) -> Variant {
    // Replace this very body while it runs; its captures must still be usable afterwards.
    project.define(u"m", u"p", 1, [&](std::span<Variant>) -> Variant { trace.push_back(2); return {}; });
    // Touches a capture after the replacement, which works only if run keeps the old body alive
    // until it returns.
    trace.push_back(1);
    return Variant(std::int32_t{7});
  });
  // This one handle is used for both runs. Redefining changes the procedure it points to, so its
  // parameter count goes from 0 to 1 and its next run uses the new body.
  const std::shared_ptr<Procedure> procedure = project.find(u"m", u"p");
  EXPECT_EQ(procedure->run({}), Variant(std::int32_t{7}));
  EXPECT_EQ(procedure->parameterCount(), 1u);
  Variant arg;
  // The argument refers to the variable above, which must outlive the list. One element matches
  // the new parameter count.
  std::vector<Variant> args{Variant::byRef(arg)};
  procedure->run(args);
  EXPECT_EQ(trace, (std::vector<int>{1, 2}));
  EXPECT_EQ(project.calls(u"m", u"p"), 2);
}

TEST(ScriptedAddin, InterfaceMacrosReturnEmptyUntilScripted) {
  ScriptedAddin addin;
  const MacroProject& project = *addin.project();
  EXPECT_EQ(project.name(), u"ZeltaJ");
  for (const auto* procedure : {u"interNextSegment", u"interSaveSegment", u"interExpandSegment",
                                u"interSaveActivePresentation"}) {
    const std::shared_ptr<Procedure> p = project.find(u"modInterface", procedure);
    ASSERT_NE(p, nullptr) << automation::toUtf8(procedure);
    EXPECT_EQ(p->parameterCount(), 0u);
    // This default run is counted too, which is why the totals further down are 2 after a single
    // scripted run.
    EXPECT_TRUE(p->run({}).isEmpty());
  }

  addin.returns(ScriptedAddin::kNextSegment, Variant(u"True"));
  EXPECT_EQ(project.find(u"modInterface", u"interNextSegment")->run({}), Variant(u"True"));
  addin.raises(ScriptedAddin::kSaveSegment, automation::Error(50001, u"no segment", u"ZeltaJ"));
  try {
    project.find(u"modInterface", u"interSaveSegment")->run({});
    ADD_FAILURE() << "the scripted error was not raised";
  } catch (const automation::Error& e) {
    EXPECT_EQ(e.number(), 50001);
    EXPECT_EQ(e.description(), u"no segment");
  }
  EXPECT_EQ(addin.calls(ScriptedAddin::kNextSegment), 2);
  EXPECT_EQ(addin.calls(ScriptedAddin::kSaveSegment), 2) << "the default run and the raising one";

  // Removal makes the lookup itself fail, unlike a scripted error, where the macro is found and
  // then raises.
  addin.remove(ScriptedAddin::kExpandSegment);
  EXPECT_EQ(project.find(u"modInterface", u"interExpandSegment"), nullptr);
}

}  // namespace
}  // namespace zeltapj::peers::addin
