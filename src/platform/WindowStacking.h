// WindowStacking: the place of a window in the stacking order of the screen's windows.
#pragma once

#include <cstdint>

namespace zeltapj::platform {

class WindowStacking {
 public:
  virtual ~WindowStacking() = default;

  // Puts the window with this handle above every window that is not topmost, to stay there,
  // neither moving nor resizing it.
  virtual void placeTopmost(std::int32_t hWnd) = 0;
};

}  // namespace zeltapj::platform
