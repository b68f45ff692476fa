// PresentationCommands: the add-in commands that work on one whole presentation — extracting its
// text, removing its source segments, its statistics — with what the batch and single
// commands of the Application object share: the macros, the presentation looked up among the
// open ones, the macro run and the finishing of a presentation the command opened itself.
#pragma once

#include "automation/BStr.h"
#include "automation/Variant.h"
#include "host/AddinMacros.h"
#include "host/PowerPointApplication.h"
#include "host/PowerPointPresentation.h"

namespace zeltapj::host {

// The source of every error the batch and single commands raise, their own and those passed on.
inline constexpr automation::BStrView kCommandErrorSource = u"Zelta";

// What becomes of a presentation that a command opened itself once its macro has run.
enum class Finish {
  DiscardChanges,  // marked as saved, then closed: what the macro changed is dropped
  Save,            // saved into its file, then closed
};

struct PresentationCommand {
  // The command's section in a job file.
  automation::BStrView jobSection;
  automation::BStrView macroWithMessages;
  automation::BStrView silentMacro;
  // The statistics macro takes the report file, the clear-report flag and the
  // suppress-messages flag, all three by reference; the others take no arguments.
  bool takesReportArguments;
  Finish finish;
};

namespace commands {
inline constexpr PresentationCommand ExtractText{u"ExtractText", AddinMacros::PPWinExtractText,
                                                 AddinMacros::PPWinExtractTextSilent, false, Finish::DiscardChanges};
inline constexpr PresentationCommand RemoveSourceSegments{u"RemoveSourceSegments", AddinMacros::PPWinCleanUp,
                                                          AddinMacros::PPWinCleanupSilent, false, Finish::Save};
inline constexpr PresentationCommand PresentationStatistics{u"PresentationStatistics", AddinMacros::PresentationStats,
                                                            AddinMacros::PresentationStats, true,
                                                            Finish::DiscardChanges};
}  // namespace commands

// The open presentation whose full name is `fileName` in upper case as in lower (UCase of
// both compared); empty when none is.
[[nodiscard]] PowerPointPresentation findOpenPresentation(const PowerPointApplication& app,
                                                          automation::BStrView fileName);

// The statistics macro's arguments: the caller's own variables, which the macro may write to.
struct ReportArguments {
  automation::Variant& reportFile;  // String
  automation::Variant& clearReport;  // Boolean
};

// Runs the command's macro, the silent one when `suppressMessages`, the result dropped. The
// statistics command passes `report` and a suppress flag of its own, by reference; `report`
// must be given for it and only for it.
void runCommandMacro(const PowerPointApplication& app, const PresentationCommand& command, bool suppressMessages,
                     const ReportArguments* report);

// Finishes a presentation the command opened, as its Finish says.
void finishOpenedPresentation(const PowerPointPresentation& presentation, const PresentationCommand& command);

}  // namespace zeltapj::host
