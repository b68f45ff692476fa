// Win32HelpViewer: the component's help file opened with WinHelp.
#pragma once

#include "platform/HelpViewer.h"

namespace zeltapj::platform::win32 {

// The help files are WinHelp files (.hlp): context 0 opens the help's contents and index
// (HELP_FINDER), any other context that topic (HELP_CONTEXT), for the active window. A file
// that does not exist raises automation::Error 53; WinHelp refusing the request, 5.
class Win32HelpViewer final : public HelpViewer {
 public:
  void show(automation::BStrView helpFile, std::int32_t context) override;
};

}  // namespace zeltapj::platform::win32
