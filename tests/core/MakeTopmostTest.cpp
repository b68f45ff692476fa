// MakeTopmost through the component's window stacking service.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "automation/Error.h"
#include "automation/InProcessRuntime.h"
#include "core/Component.h"
#include "platform/fakes/FakeServices.h"
#include "ui/HeadlessMessageBoxes.h"

namespace zeltapj::core {
namespace {

// Runs MakeTopmost against a fake stacking service that records the handles it receives, and then
// with no service at all, where the call must raise an error and not pass silently.
TEST(MakeTopmost, PlacesTheGivenWindowAndLeavesItsHandleAlone) {
  automation::InProcessRuntime runtime;
  platform::fakes::FakeServices fakes;
  Component component(runtime, fakes.services(), std::make_shared<ui::HeadlessMessageBoxes>());
  std::int32_t hWnd = 0x000A0312;
  component.MakeTopmost(hWnd);
  EXPECT_EQ(fakes.windows->topmost(), std::vector<std::int32_t>{0x000A0312});
  EXPECT_EQ(hWnd, 0x000A0312);
}

TEST(MakeTopmost, WithoutAStackingServiceRaises445) {
  automation::InProcessRuntime runtime;
  platform::fakes::FakeServices fakes;
  platform::Services services = fakes.services();
  // Cleared in a local copy before the component is built from it, so the other services stay
  // available.
  services.windows = nullptr;
  Component component(runtime, services, std::make_shared<ui::HeadlessMessageBoxes>());
  try {
    component.MakeTopmost(42);
    // FAIL returns from the test without throwing, so the handler below does not see it.
    FAIL() << "no error";
  } catch (const automation::Error& e) {
    EXPECT_EQ(e.number(), automation::errc::ActionNotSupported);
  }
}

}  // namespace
}  // namespace zeltapj::core
