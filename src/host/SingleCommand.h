// SingleCommand: one add-in command run on one presentation, named by its file or the active one.
#pragma once

#include "automation/BStr.h"
#include "host/PowerPointApplication.h"
#include "host/PresentationCommands.h"
#include "platform/FileSystem.h"

#include <cstdint>

namespace zeltapj::host {

// The number and text of the error for a presentation that PowerPoint handed back no object for.
inline constexpr std::int32_t kErrorFindingPresentation = -2147218504;  // vbObjectError + 3000
inline constexpr automation::BStrView kErrorFindingPresentationText = u"Error Finding Presentation";

struct SingleCommandArguments {
  // Empty: the active presentation.
  automation::BStrView fileName{};
  bool suppressMessages = false;
  // The statistics command's: empty for the presentation's own report file (ReportFile.h).
  automation::BStrView reportFile{};
  bool clearReportFile = false;
};

// Takes the active presentation when no file name is given; else raises 53 for a name that is
// no normal file, takes the open presentation of that name (compared without regard to case)
// or opens it with a window. Runs the command's macro with messages or silent as asked, with
// no window activated first; a presentation it opened it then finishes as the command says,
// one open already stays open and unsaved.
//
// Every error, its own and PowerPoint's and the add-in's, reaches the caller with its number,
// description and help reference under the source "Zelta"; a presentation it opened stays
// open then.
void runSingleCommand(const platform::FileSystem& files, const PowerPointApplication& app,
                      const PresentationCommand& command, const SingleCommandArguments& arguments);

}  // namespace zeltapj::host
