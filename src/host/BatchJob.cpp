// The steps of a batch job and its one error handler.
#include "host/BatchJob.h"

#include "automation/Error.h"
#include "core/TextUtils.h"
#include "host/JobFile.h"
#include "host/ReportFile.h"

#include <utility>
#include <vector>

namespace zeltapj::host {

using automation::BStr;
using automation::BStrView;
using automation::Variant;

namespace {

// One step under the job's error handler: an error of the command's own source is dropped and
// reported as false, so the job goes on with the next step; any other ends the job under that
// source.
template <class Step>
bool jobStep(Step&& step) {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (const automation::Error& e) {
    if (e.source() == kCommandErrorSource) return false;
    throw e.withSource(BStr(kCommandErrorSource));
  }
}

}  // namespace

void runBatchJob(const platform::Services& services, const PowerPointApplication& app,
                 const PresentationCommand& command, BStrView jobFileName) {
  const bool jobFileThere = jobStep([&] {
    if (!services.fileSystem->isNormalFile(jobFileName))
      throw automation::Error(automation::errc::FileNotFound, {}, BStr(kCommandErrorSource));
  });
  if (!jobFileThere) return;

  const JobFile job(*services.profiles, jobFileName);
  const BStrView section = command.jobSection;
  std::int32_t count = 0;
  jobStep([&] { count = job.fileCount(section); });

  Variant reportFile = BStr();
  Variant clearReport = false;
  bool reportFileGiven = false;
  bool clearReportFiles = false;
  if (command.takesReportArguments) {
    jobStep([&] {
      BStr given = job.value(section, kReportFileKey);
      reportFileGiven = !given.empty();
      reportFile = std::move(given);
    });
    jobStep([&] { clearReportFiles = core::UCase(core::Trim(job.value(section, kClearReportFilesKey))) == u"YES"; });
    clearReport = clearReportFiles;
  }
  const ReportArguments report{reportFile, clearReport};

  std::vector<BStr> entries;
  jobStep([&] { entries = job.files(section, count); });

  for (const BStr& entry : entries) {
    PowerPointPresentation presentation;
    bool openAlready = false;
    jobStep([&] {
      presentation = findOpenPresentation(app, entry);
      openAlready = !presentation.empty();
    });
    if (!openAlready) jobStep([&] { presentation = app.Presentations().Open(entry, false, false, true); });
    if (presentation.empty()) continue;

    if (command.takesReportArguments && !reportFileGiven) {
      // A report of its own: cleared as the job says, whatever the last deck's macro wrote back.
      clearReport = clearReportFiles;
      jobStep([&] { reportFile = reportFileOf(presentation.FullName()); });
    }
    jobStep([&] { presentation.ActivateWindow(1); });
    jobStep([&] { runCommandMacro(app, command, true, command.takesReportArguments ? &report : nullptr); });
    if (!openAlready) jobStep([&] { finishOpenedPresentation(presentation, command); });
  }
}

}  // namespace zeltapj::host
