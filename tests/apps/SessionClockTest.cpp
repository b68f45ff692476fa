// The main job's clock: waits pass at once and move the session's time on by what they asked,
// while the machine's time still passes under it.
#include <gtest/gtest.h>

#include <memory>

#include "SessionClock.h"
#include "core/Pause.h"
#include "platform/fakes/FakeClock.h"

namespace zeltapj::apps {
namespace {

TEST(SessionClock, WaitsPassAtOnceAndTheMachinesTimeStillCounts) {
  const auto machine = std::make_shared<platform::fakes::FakeClock>(0xFFFFF000u);  // wraps during the test
  SessionClock clock(machine);
  const std::uint32_t start = clock.tickCount();
  core::Pause(clock, 1);
  core::Pause(clock, 1);
  EXPECT_EQ(machine->sleepCount(), 0u) << "no wait reached the machine";
  EXPECT_EQ(static_cast<std::uint32_t>(clock.tickCount() - start), 2000u);
  machine->advance(250);  // the session's own work takes time
  EXPECT_EQ(static_cast<std::uint32_t>(clock.tickCount() - start), 2250u);
}

}  // namespace
}  // namespace zeltapj::apps
