// Pause on the platform clock.
#include "core/Pause.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/fakes/FakeClock.h"

namespace zeltapj::core {
namespace {

TEST(Pause, WaitsAtLeastTheGivenTimeOnTheTickCount) {
  platform::fakes::FakeClock clock(1000);
  Pause(clock, 1.0f);
  EXPECT_GE(clock.tickCount() - 1000u, 1000u);
  EXPECT_GT(clock.sleepCount(), 0u) << "waits by sleeping, not by spinning";

  // The wait is Seconds × 1000 worked out in single precision, as the Single argument gives
  // it: 0.1 s is 100 ms, not the 100.0000015 ms its widened binary value would make (101).
  const std::pair<float, std::uint32_t> waits[] = {{0.0015f, 2u}, {0.1f, 100u}, {0.001f, 1u}, {2.5f, 2500u}};
  for (const auto& [seconds, ticks] : waits) {
    platform::fakes::FakeClock fractional;
    Pause(fractional, seconds);
    EXPECT_EQ(fractional.tickCount(), ticks) << seconds << " s";
  }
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
