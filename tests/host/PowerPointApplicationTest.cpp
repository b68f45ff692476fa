// The component's typed view of PowerPoint, driven against the stand-in.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "automation/Error.h"
#include "host/AddinMacros.h"
#include "host/PowerPointApplication.h"
#include "support/ErrorNumber.h"

namespace zeltapj::host {
namespace {

using zeltapj::testing::errorNumberOf;

using automation::Variant;

class PowerPointSurfaceTest : public HostFixture {};

TEST_F(PowerPointSurfaceTest, InstallsTheAddinAndRunsAMacroWithThreeByReferenceArguments) {
  powerPoint.start(runtime);
  const PowerPointApplication app(runtime.getObject(u"PowerPoint.Application"));
  app.setVisible(true);
  const std::int16_t kept = app.WindowState();
  app.setWindowState(3);
  EXPECT_TRUE(powerPoint.visible());
  EXPECT_EQ(powerPoint.windowState(), 3);

  (void)app.AddIns().Add(kAddinPath);
  // The add-in is added by its path but found by its project name. Adding does not load it, so
  // Loaded is 0 until it is set.
  const PowerPointAddIn item = app.AddIns().Item(AddinMacros::project);
  EXPECT_EQ(item.Loaded(), 0);
  item.setLoaded(-1);
  EXPECT_EQ(item.Loaded(), -1);
  app.setWindowState(kept);
  EXPECT_EQ(powerPoint.windowState(), 1);

  // The macro assigns to its first argument, which changes the caller's variable only if the
  // reference survived the whole way through Run.
  addin.project()->define(u"modPresentationStatsMR", u"PresentationStats", 3, [](std::span<Variant> args) {
    args[0].assign(Variant(u"written"));
    return Variant();
  });
  // These are named variables because Run gets references to them; they have to live until the
  // call is over, and report is read again afterwards.
  Variant report(u"/tmp/a_Report.txt");
  Variant clear(true);
  Variant suppress(false);
  (void)app.Run(AddinMacros::PresentationStats, {Variant::byRef(report), Variant::byRef(clear), Variant::byRef(suppress)});
  EXPECT_EQ(report, Variant(u"written"));
  EXPECT_EQ(addin.project()->calls(u"modPresentationStatsMR", u"PresentationStats"), 1);

  app.AddIns().Remove(kAddinPath);
  EXPECT_TRUE(powerPoint.addIns().empty());
}

TEST_F(PowerPointSurfaceTest, FailuresReachTheCallerAndAnEmptyReferenceRaisesNinetyOne) {
  powerPoint.start(runtime);
  const PowerPointApplication app(powerPoint.application());
  // No add-in has been added in this test, so the lookup and the macro run below have nothing to
  // find. The exact numbers are left open; it matters only that an error arrives.
  EXPECT_NE(errorNumberOf([&] { (void)app.AddIns().Add(u"/nowhere/ZeltaJ.ppa"); }), 0);
  EXPECT_NE(errorNumberOf([&] { (void)app.AddIns().Item(u"ZeltaJ"); }), 0);
  EXPECT_NE(errorNumberOf([&] { (void)app.Run(AddinMacros::PPWinOpen); }), 0);

  const PowerPointApplication none;
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(errorNumberOf([&] { (void)none.Run(AddinMacros::PPWinOpen); }), automation::errc::ObjectNotSet);
  EXPECT_EQ(errorNumberOf([&] { none.setVisible(true); }), automation::errc::ObjectNotSet);
}

}  // namespace
}  // namespace zeltapj::host
