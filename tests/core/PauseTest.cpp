// Pause on the platform clock.
#include "core/Pause.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/fakes/FakeClock.h"

namespace zeltapj::core {
namespace {

TEST(Pause, WaitsAtLeastTheGivenTimeOnTheTickCount) {
  platform::fakes::FakeClock clock(1000);
  Pause(clock, 1.0f);
  EXPECT_GE(clock.tickCount() - 1000u, 1000u);
  EXPECT_GT(clock.sleepCount(), 0u) << "waits by sleeping, not by spinning";

  platform::fakes::FakeClock fractional;
  Pause(fractional, 0.0015f);  // 1.5 ms: the tick count must reach 2
  EXPECT_EQ(fractional.tickCount(), 2u);
}

TEST(Pause, SurvivesTheTickCountWrapping) {
  platform::fakes::FakeClock clock(0xFFFFFF00u);
  Pause(clock, 1.0f);
  EXPECT_GE(static_cast<std::uint32_t>(clock.tickCount() - 0xFFFFFF00u), 1000u);
  EXPECT_LT(clock.sleptMs(), 2000u);
}

TEST(Pause, NonPositiveOrNanWaitsReturnAtOnce) {
  platform::fakes::FakeClock clock;
  Pause(clock, 0.0f);
  Pause(clock, -5.0f);
  Pause(clock, std::nanf(""));
  EXPECT_EQ(clock.sleepCount(), 0u);
}

}  // namespace
}  // namespace zeltapj::core
