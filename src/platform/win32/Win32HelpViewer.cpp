// WinHelpW for the help file and topic asked for.
#include "platform/win32/Win32HelpViewer.h"

#include <windows.h>

#include "automation/Error.h"
#include "platform/win32/WideText.h"

namespace zeltapj::platform::win32 {

// Picks the WinHelp command from the context number, after checking that the path names an
// existing file and not a folder, so that a bad path is reported before WinHelp is called.
void Win32HelpViewer::show(automation::BStrView helpFile, std::int32_t context) {
  const std::wstring path = wide(helpFile);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (path.empty() || attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    throw automation::Error(automation::errc::FileNotFound, u"Help file not found: " + automation::BStr(helpFile));
  const UINT command = context == 0 ? HELP_FINDER : HELP_CONTEXT;
  // Going through DWORD keeps a negative context at 32 bits: -1 is passed as 0xFFFFFFFF, not
  // sign-extended on a 64-bit build.
  if (!WinHelpW(GetActiveWindow(), path.c_str(), command, static_cast<ULONG_PTR>(static_cast<DWORD>(context))))
    throw automation::Error(automation::errc::InvalidProcedureCall,
                            u"The help file could not be opened: " + automation::BStr(helpFile));
}

}  // namespace zeltapj::platform::win32
