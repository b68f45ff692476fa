// The steps of a single-presentation command.
#include "host/SingleCommand.h"

#include "automation/Error.h"
#include "host/ReportFile.h"

namespace zeltapj::host {

using automation::BStr;
using automation::Variant;

namespace {

// Runs one command on one presentation: choose it, run the macro, finish it if it was opened here.
// openedHere carries ownership from the choice to the end, so a presentation the user already had
// open is left open. Automation errors from any step leave under the common source.
struct ChosenPresentation {
  PowerPointPresentation presentation;
  bool openedHere = false;
};

ChosenPresentation choosePresentation(const platform::FileSystem& files, const PowerPointApplication& app,
                                      automation::BStrView fileName) {
  if (fileName.empty()) return {app.ActivePresentation(), false};
  // Checked before the open presentations are searched, so one that is open but has no file under
  // that name raises FileNotFound too.
  if (!files.isNormalFile(fileName))
    throw automation::Error(automation::errc::FileNotFound, {}, BStr(kCommandErrorSource));
  if (PowerPointPresentation open = findOpenPresentation(app, fileName); !open.empty()) return {open, false};
  PowerPointPresentation opened = app.Presentations().Open(fileName, false, false, true);
  // Read before the move below takes the reference out of `opened`.
  const bool openedHere = !opened.empty();
  return {std::move(opened), openedHere};
}

}  // namespace

void runSingleCommand(const platform::FileSystem& files, const PowerPointApplication& app,
                      const PresentationCommand& command, const SingleCommandArguments& arguments) {
  try {
    const ChosenPresentation chosen = choosePresentation(files, app, arguments.fileName);
    if (chosen.presentation.empty())
      throw automation::Error(kErrorFindingPresentation, BStr(kErrorFindingPresentationText),
                              BStr(kCommandErrorSource));
    if (command.takesReportArguments) {
      // These Variants are locals that the macro writes to by reference; its changes end with this
      // block and do not reach the caller's arguments.
      Variant reportFile = arguments.reportFile.empty() ? reportFileOf(chosen.presentation.FullName())
                                                        : BStr(arguments.reportFile);
      Variant clearReport = arguments.clearReportFile;
      const ReportArguments report{reportFile, clearReport};
      runCommandMacro(app, command, arguments.suppressMessages, &report);
    } else {
      runCommandMacro(app, command, arguments.suppressMessages, nullptr);
    }
    // Reached only when the macro raised nothing; after an error the presentation is neither saved
    // nor closed.
    if (chosen.openedHere) finishOpenedPresentation(chosen.presentation, command);
  } catch (const automation::Error& e) {
    // Only automation errors are given the source; the logic_error from runCommandMacro passes
    // through unchanged.
    throw e.withSource(BStr(kCommandErrorSource));
  }
}

}  // namespace zeltapj::host
