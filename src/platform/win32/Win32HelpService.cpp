// WinHelpW for the help file's contents.
#include "platform/win32/Win32HelpService.h"

#include <windows.h>

#include "automation/Error.h"
#include "platform/win32/WideText.h"

namespace zeltapj::platform::win32 {

// Checks that the help file exists before handing it to WinHelp, so that a missing file and a
// refused request raise different errors.
void Win32HelpService::showHelp(automation::BStrView helpFile) {
  const std::wstring path = wide(helpFile);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // A folder has valid attributes too, so its bit is tested separately to make it count as not
  // found.
  if (path.empty() || attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    throw automation::Error(automation::errc::FileNotFound, u"Help file not found: " + automation::BStr(helpFile));
  if (!WinHelpW(GetActiveWindow(), path.c_str(), HELP_FINDER, 0))
    throw automation::Error(automation::errc::InvalidProcedureCall,
                            u"The help file could not be opened: " + automation::BStr(helpFile));
}

}  // namespace zeltapj::platform::win32
