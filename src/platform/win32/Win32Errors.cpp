// Mapping Win32 error codes onto VB's file errors.
#include "platform/win32/Win32Errors.h"

#include <windows.h>

namespace zeltapj::platform::win32 {

// Folds many Win32 codes into five VB file errors, so the exact code is lost to whoever receives
// the result. The error is returned, not thrown, which leaves the throw to the caller.
automation::Error fileError(std::uint32_t win32Error) {
  namespace errc = automation::errc;
  switch (win32Error) {
    case ERROR_FILE_NOT_FOUND: return automation::Error(errc::FileNotFound);
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH: return automation::Error(errc::PathNotFound);
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT: return automation::Error(errc::PermissionDenied);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return automation::Error(errc::DiskFull);
    // Unlisted codes, even ERROR_SUCCESS, become 75, so call this only after a failure.
    default: return automation::Error(errc::PathFileAccessError);
  }
}

}  // namespace zeltapj::platform::win32
