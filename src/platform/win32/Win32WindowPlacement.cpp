// SetWindowPos with HWND_TOPMOST or HWND_NOTOPMOST, the window's place and size kept.
#include "platform/win32/Win32WindowPlacement.h"

#include <windows.h>

#include "automation/Error.h"

namespace zeltapj::platform::win32 {

// Turns the handle back into an HWND, checks that it names a window and then moves it only in the
// stacking order, with either failure raised as an error.
void Win32WindowPlacement::setTopmost(WindowHandle window, bool topmost) {
  const HWND handle = reinterpret_cast<HWND>(window);
  if (!IsWindow(handle))
    throw automation::Error(automation::errc::InvalidProcedureCall, u"There is no window with this handle.");
  // The four zeros are placeholders: SWP_NOMOVE and SWP_NOSIZE make the call ignore them.
  if (!SetWindowPos(handle, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE))
    throw automation::Error(automation::errc::InvalidProcedureCall, u"The window's place above others cannot be changed.");
}

}  // namespace zeltapj::platform::win32
