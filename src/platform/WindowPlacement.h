// WindowPlacement: keeping a window above the others (the splash window at start-up).
#pragma once

#include <cstdint>

namespace zeltapj::platform {

// A window as the system knows it: its handle, which VB code holds as a 32-bit number.
using WindowHandle = std::intptr_t;

class WindowPlacement {
 public:
  virtual ~WindowPlacement() = default;

  // Puts the window above every window that is not topmost and keeps it there (true), or
  // back among the ordinary windows (false), neither moving nor resizing it. A handle the
  // system knows no window by raises automation::Error.
  virtual void setTopmost(WindowHandle window, bool topmost) = 0;
};

}  // namespace zeltapj::platform
