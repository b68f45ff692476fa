// StopEvent: the named event by which a helper program of the Wine suites (the stand-in host,
// the message-box answerer) is told to end, by a second run of the same program.
#pragma once

#include <windows.h>

namespace zeltapj::wine_tests {

// The helper's own stop event, not signalled. A helper that has just ended may leave its
// signalled event behind for a moment (the system closes a process's handles after the process
// is gone); the next one must not take that for its own stop.
inline HANDLE createStopEvent(const wchar_t* name) {
  const HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, name);
  if (stop != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) ResetEvent(stop);
  return stop;
}

// The stop command: false when no helper of that name is running.
inline bool signalStopEvent(const wchar_t* name) {
  const HANDLE stop = OpenEventW(EVENT_MODIFY_STATE, FALSE, name);
  if (stop == nullptr) return false;
  const bool set = SetEvent(stop) != 0;
  CloseHandle(stop);
  return set;
}

// How long a helper runs at most without a stop, so that a runner that died leaves nothing behind.
inline constexpr DWORD kLongestHelperRunMs = 10 * 60 * 1000;

}  // namespace zeltapj::wine_tests
