// The component's typed view of PowerPoint's command bars, driven against the stand-in: a
// control is taken as a button or a popup only when it is one.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "automation/Error.h"
#include "host/PowerPointApplication.h"
#include "host/PowerPointCommandBars.h"
#include "support/ErrorNumber.h"

namespace zeltapj::host {
namespace {

using zeltapj::testing::errorNumberOf;

// Walks from the application to its menu bar, adds a popup and a button there, and converts
// controls between the general and the specific types. A conversion looks at what the control
// really is and raises a type mismatch for the wrong kind, while a call on a default-constructed
// object raises error 91.
class PowerPointCommandBarsTest : public HostFixture {};

TEST_F(PowerPointCommandBarsTest, ControlsAreTakenAsTheKindTheyAreAndAnEmptyReferenceRaisesNinetyOne) {
  powerPoint.start(runtime);
  const PowerPointCommandBars bars = PowerPointApplication(powerPoint.application()).CommandBars();
  const PowerPointCommandBar menuBar = bars.Item(1);
  EXPECT_EQ(menuBar.Name(), u"Menu Bar");

  const PowerPointCommandBarPopup popup = menuBar.Controls().AddPopup(true);
  popup.setTag(u"mine");
  const PowerPointCommandBarControls controls = menuBar.Controls();
  // Positions start at 1, so Count is the position of the last control. The tag set on the new
  // popup proves that it was added at the end.
  const PowerPointCommandBarControl last = controls.Item(controls.Count());
  EXPECT_EQ(last.Tag(), u"mine");
  EXPECT_NO_THROW((void)PowerPointCommandBarPopup(last));
  EXPECT_EQ(errorNumberOf([&] { (void)PowerPointCommandBarButton(last); }), automation::errc::TypeMismatch);
  const PowerPointCommandBarButton item = popup.Controls().AddButton(true);
  // The check also holds between the two specific types, not just when starting from a general
  // control.
  EXPECT_EQ(errorNumberOf([&] { (void)PowerPointCommandBarPopup(item); }), automation::errc::TypeMismatch);

  const PowerPointCommandBarButton none;
  EXPECT_EQ(errorNumberOf([&] { none.PasteFace(); }), automation::errc::ObjectNotSet);
  EXPECT_EQ(errorNumberOf([&] { (void)PowerPointCommandBars().Count(); }), automation::errc::ObjectNotSet);
}

}  // namespace
}  // namespace zeltapj::host
