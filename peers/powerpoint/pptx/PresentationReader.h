// PresentationReader: a .pptx package read into the presentation model — the presentation
// part's slides, notes pages, slide masters with their layouts, notes and handout masters,
// their shapes' text and the tags parts of the presentation, slides and shapes.
#pragma once

#include "powerpoint/presentation/Presentation.h"
#include "powerpoint/pptx/Package.h"

#include <memory>

namespace zeltapj::peers::powerpoint::pptx {

// Raises PackageError when a part the presentation needs is missing or broken.
[[nodiscard]] std::shared_ptr<presentation::Presentation> readPresentation(std::shared_ptr<Package> package);

// The tags of a tags part (p:tagLst of p:tag name/val).
[[nodiscard]] std::vector<presentation::Tags::Entry> readTagsPart(const Package& package, const std::string& partName);

}  // namespace zeltapj::peers::powerpoint::pptx
