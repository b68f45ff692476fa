// InProcessWindowPlacement: which windows are topmost, for the Linux build's headless windows.
#pragma once

#include "platform/WindowPlacement.h"

#include <set>

namespace zeltapj::platform {

// The headless toolkit has no z-order of its own; the topmost windows are remembered here so
// that a scripted user or a test can ask. Tests use it as their fake as well.
class InProcessWindowPlacement final : public WindowPlacement {
 public:
  void setTopmost(WindowHandle window, bool topmost) override {
    if (topmost) topmost_.insert(window);
    else topmost_.erase(window);
  }

  [[nodiscard]] bool isTopmost(WindowHandle window) const { return topmost_.count(window) != 0; }

 private:
  std::set<WindowHandle> topmost_;
};

}  // namespace zeltapj::platform
