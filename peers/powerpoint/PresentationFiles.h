// PresentationFiles: opening a presentation file into a PowerPoint and saving one, with the
// package's faults turned into PowerPoint's automation errors.
#pragma once

#include "automation/BStr.h"
#include "powerpoint/PowerPointState.h"

#include <memory>

namespace zeltapj::peers::powerpoint {

// Presentations.Open: reads the .pptx at `path`, adds it to the open presentations and, with a
// window, makes it the active one. Opening a file that is open already gives the open one.
std::shared_ptr<presentation::Presentation> openPresentationFile(PowerPointState& state, automation::BStrView path,
                                                                 bool readOnly, bool withWindow);

// Save (into its own file) and SaveAs (into `path`, which becomes its file).
void savePresentationFile(PowerPointState& state, presentation::Presentation& presentation);
void savePresentationFileAs(PowerPointState& state, presentation::Presentation& presentation, automation::BStrView path);

}  // namespace zeltapj::peers::powerpoint
