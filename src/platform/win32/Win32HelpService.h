// Win32HelpService: the component's help file opened with WinHelp.
#pragma once

#include "platform/HelpService.h"

namespace zeltapj::platform::win32 {

// The help files are WinHelp files (.hlp), opened at their contents and index (HELP_FINDER)
// for the active window. A file that does not exist raises automation::Error 53; WinHelp
// refusing the request, 5.
class Win32HelpService final : public HelpService {
 public:
  void showHelp(automation::BStrView helpFile) override;
};

}  // namespace zeltapj::platform::win32
