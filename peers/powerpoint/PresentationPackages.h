// PresentationPackages: reading a presentation from its file and writing it back, in the file
// format this build of the stand-in knows. Faults are pptx::PackageError, in words a user can
// act on.
#pragma once

#include "powerpoint/presentation/Presentation.h"

#include <filesystem>
#include <memory>

namespace zeltapj::peers::powerpoint {

[[nodiscard]] std::shared_ptr<presentation::Presentation> readPresentationPackage(const std::filesystem::path& file);
void writePresentationPackage(presentation::Presentation& presentation, const std::filesystem::path& file);

}  // namespace zeltapj::peers::powerpoint
