// Win32WindowPlacement: a window made topmost or ordinary again with SetWindowPos.
#pragma once

#include "platform/WindowPlacement.h"

namespace zeltapj::platform::win32 {

class Win32WindowPlacement final : public WindowPlacement {
 public:
  // Raises automation::Error 5 for a handle that is not a window or a refused change.
  void setTopmost(WindowHandle window, bool topmost) override;
};

}  // namespace zeltapj::platform::win32
