// EventGuard: runs one piece of the user's input through the toolkit so that its failure ends
// that event only — reported in a message box, never unwinding through a window procedure.
#pragma once

#include <windows.h>

#include <functional>

namespace zeltapj::ui::win32 {

// Runs `event`; an exception it lets out is shown to the user in a message box owned by
// `owner` (the window in front) and swallowed here. Returns whether the event completed.
bool runGuarded(HWND owner, const std::function<void()>& event) noexcept;

}  // namespace zeltapj::ui::win32
