// InProcessWindowStacking: the stacking order of the Linux build, which puts no window on a screen.
#pragma once

#include "platform/WindowStacking.h"

#include <cstdint>
#include <vector>

namespace zeltapj::platform {

// Keeps the handles made topmost, in order, for the headless toolkit and for tests.
class InProcessWindowStacking final : public WindowStacking {
 public:
  void placeTopmost(std::int32_t hWnd) override { topmost_.push_back(hWnd); }
  [[nodiscard]] const std::vector<std::int32_t>& topmost() const { return topmost_; }

 private:
  std::vector<std::int32_t> topmost_;
};

}  // namespace zeltapj::platform
