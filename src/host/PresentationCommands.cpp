// Looking a presentation up, running a command's macro and finishing what a command opened.
#include "host/PresentationCommands.h"

#include "core/TextUtils.h"

#include <stdexcept>
#include <vector>

namespace zeltapj::host {

using automation::BStr;
using automation::BStrView;
using automation::Variant;

// Supplies the shared steps of a presentation command: find the presentation among the open ones
// by full name, run the command's macro, then save or discard and close. The PresentationCommand
// passed in selects the macro, its arguments and the ending.
PowerPointPresentation findOpenPresentation(const PowerPointApplication& app, BStrView fileName) {
  const BStr wanted = core::UCase(fileName);
  const PowerPointPresentations presentations = app.Presentations();
  const std::int32_t count = presentations.Count();
  for (std::int32_t i = 1; i <= count; ++i) {
    const PowerPointPresentation presentation = presentations.Item(i);
    if (core::UCase(presentation.FullName()) == wanted) return presentation;
  }
  return PowerPointPresentation();
}

void runCommandMacro(const PowerPointApplication& app, const PresentationCommand& command, bool suppressMessages,
                     const ReportArguments* report) {
  // Both must agree: a report for a command without arguments, or none for the statistics command,
  // throws before any macro runs.
  if ((report != nullptr) != command.takesReportArguments)
    throw std::logic_error("the statistics macro and only it takes the report arguments");
  const BStrView macro = suppressMessages ? command.silentMacro : command.macroWithMessages;
  if (report == nullptr) {
    (void)app.Run(macro);
    return;
  }
  // The macro takes this flag by reference, so it needs a variable that lives through the call;
  // anything written to it is dropped, unlike the two report Variants.
  Variant suppress = suppressMessages;
  (void)app.Run(macro, {Variant::byRef(report->reportFile), Variant::byRef(report->clearReport),
                        Variant::byRef(suppress)});
}

void finishOpenedPresentation(const PowerPointPresentation& presentation, const PresentationCommand& command) {
  switch (command.finish) {
    // Must precede Close, as PowerPoint would otherwise still see the presentation as changed.
    case Finish::DiscardChanges: presentation.setSaved(true); break;
    case Finish::Save: presentation.Save(); break;
  }
  presentation.Close();
}

}  // namespace zeltapj::host
