// BatchJob: one add-in command run over every presentation a job file lists.
#pragma once

#include "automation/BStr.h"
#include "host/PowerPointApplication.h"
#include "host/PresentationCommands.h"
#include "platform/Services.h"

namespace zeltapj::host {

// The job file's keys besides the list of presentations (JobFile.h), in the statistics section.
inline constexpr automation::BStrView kReportFileKey = u"ReportFile";
inline constexpr automation::BStrView kClearReportFilesKey = u"ClearReportFiles";

// Reads the command's section of the job file and, for each listed presentation in order,
// takes it from the open ones (its full name compared without regard to case) or opens it
// with a window, activates its window 1, runs the command's silent macro and, if the job
// opened it, finishes it as the command says; one open already stays open and unsaved.
//
// The statistics macro gets the "ReportFile" value, or each presentation's own report file
// (ReportFile.h) when that is empty, the "ClearReportFiles" flag ("YES" in any case, spaces
// around it ignored) and true for suppressing messages. The report file and the flag are the
// job's own variables, passed by reference: what the macro writes into them is what the next
// presentation gets (a macro that clears a shared report can so make the later ones add to it).
// A presentation with a report of its own gets its own report file and the job's flag again.
//
// Errors: a job file that is not there ends the job quietly. An error whose source is "Zelta"
// (the add-in's own, say) is dropped and the job goes on with the next step, so a presentation
// whose macro raised one is finished all the same. Any other error ends the job and reaches
// the caller with its number, description and help reference, under the source "Zelta";
// presentations done stay done, one the job opened for the failing entry stays open.
void runBatchJob(const platform::Services& services, const PowerPointApplication& app,
                 const PresentationCommand& command, automation::BStrView jobFileName);

}  // namespace zeltapj::host
