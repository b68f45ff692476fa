// PresentationWriter: saving the model into its package — the text bodies that differ from the
// file and the tags that changed are written into their parts; every other part and every other
// byte of an edited part stays as the file had it.
#pragma once

#include "powerpoint/presentation/Presentation.h"

#include <filesystem>

namespace zeltapj::peers::powerpoint::pptx {

// Writes the presentation to `file` (beside it, then renamed over it) and takes the written
// package as the presentation's new base. Raises PackageError and leaves the model and the old
// file as they were when anything fails.
void writePresentation(presentation::Presentation& presentation, const std::filesystem::path& file);

}  // namespace zeltapj::peers::powerpoint::pptx
