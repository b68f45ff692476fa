// The Windows stand-in host serves PowerPoint without presentation files: Debian has no libzip
// or pugixml for mingw-w64. Opening or saving a file is refused with a reason, never faked.
#include "powerpoint/PresentationPackages.h"

#include "powerpoint/pptx/PackageError.h"

namespace zeltapj::peers::powerpoint {

namespace {
constexpr const char* kNoFiles = "this build of PowerPoint reads and writes no presentation files";
}

std::shared_ptr<presentation::Presentation> readPresentationPackage(const std::filesystem::path&) {
  throw pptx::PackageError(kNoFiles);
}

void writePresentationPackage(presentation::Presentation&, const std::filesystem::path&) {
  throw pptx::PackageError(kNoFiles);
}

}  // namespace zeltapj::peers::powerpoint
