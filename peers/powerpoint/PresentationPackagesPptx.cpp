// Presentation files as .pptx packages (libzip and pugixml).
#include "powerpoint/PresentationPackages.h"

#include "powerpoint/pptx/PresentationReader.h"
#include "powerpoint/pptx/PresentationWriter.h"

namespace zeltapj::peers::powerpoint {

// Hands reading and writing straight to the .pptx code: a file is first loaded as a package, from
// which the reader builds the presentation, while the writer takes the path directly.
std::shared_ptr<presentation::Presentation> readPresentationPackage(const std::filesystem::path& file) {
  return pptx::readPresentation(pptx::Package::fromFile(file));
}

void writePresentationPackage(presentation::Presentation& presentation, const std::filesystem::path& file) {
  pptx::writePresentation(presentation, file);
}

}  // namespace zeltapj::peers::powerpoint
