// FakeBeeper: counts beeps.
#pragma once

#include "platform/Beeper.h"

namespace zeltapj::platform::fakes {

// Makes no sound: each beep raises a counter, starting at zero, that count() reports.
class FakeBeeper final : public Beeper {
 public:
  void beep() override { ++count_; }
  [[nodiscard]] int count() const { return count_; }

 private:
  int count_ = 0;
};

}  // namespace zeltapj::platform::fakes
