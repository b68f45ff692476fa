// UiFixture: a headless toolkit on a fake clock with an in-process keyboard, for the ui tests.
#pragma once

#include "platform/InProcessKeyboard.h"
#include "platform/fakes/FakeClock.h"
#include "ui/HeadlessUi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zeltapj::ui::testing {

class UiTest : public ::testing::Test {
 protected:
  std::shared_ptr<platform::fakes::FakeClock> clock = std::make_shared<platform::fakes::FakeClock>(1000);
  std::shared_ptr<platform::InProcessKeyboard> keyboard = std::make_shared<platform::InProcessKeyboard>();
  HeadlessUi ui{clock, keyboard};
  Script& script = *ui.script;
  // What the handlers of a test saw, in order.
  std::vector<std::string> events;

  auto note(std::string what) {
    return [this, what = std::move(what)] { events.push_back(what); };
  }
};

}  // namespace zeltapj::ui::testing
