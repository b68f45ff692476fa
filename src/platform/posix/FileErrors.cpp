// FileErrors: the errno to VB error number table.
#include "platform/posix/FileErrors.h"

#include <cerrno>

namespace zeltapj::platform::posix {

// Sorts errno values into four VB errors, with a fallback so that an unlisted value still gives an
// error. settingsFileError runs the same table and then changes one result.
automation::Error fileError(int errnoValue) {
  namespace errc = automation::errc;
  switch (errnoValue) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return automation::Error(errc::DiskFull);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return automation::Error(errc::PermissionDenied);
    case ENOENT:
    case ENOTDIR:
      return automation::Error(errc::PathNotFound);
    default:
      return automation::Error(errc::PathFileAccessError);
  }
}

automation::Error settingsFileError(int errnoValue) {
  automation::Error error = fileError(errnoValue);
  // Only ENOENT and ENOTDIR get here as 76 and leave as 75; ENOSPC, for one, passes through as 61.
  if (error.number() == automation::errc::PathNotFound) return automation::Error(automation::errc::PathFileAccessError);
  return error;
}

}  // namespace zeltapj::platform::posix
