// Opening and saving presentation files.
#include "powerpoint/PresentationFiles.h"

#include "powerpoint/PowerPointErrors.h"
#include "powerpoint/PresentationPackages.h"
#include "powerpoint/pptx/PackageError.h"

#include <filesystem>
#include <system_error>

namespace zeltapj::peers::powerpoint {

using automation::BStr;
using automation::BStrView;

namespace {

// Turns a path into an absolute, normalised one, so that x/../b.pptx and b.pptx compare as the
// same file, then reads or writes the package and keeps the open list in step. Opening adds an
// entry, Save refuses a read-only one, and SaveAs gives the presentation its new name. Package
// errors are rethrown as automation errors carrying the path and the reason. If no absolute path
// can be formed, the given one is normalised instead.
std::filesystem::path fileOf(BStrView path) {
  std::error_code ignored;
  const std::filesystem::path file(automation::toUtf8(path));
  const std::filesystem::path absolute = std::filesystem::absolute(file, ignored);
  return (absolute.empty() ? file : absolute).lexically_normal();
}

BStr fullNameOf(const std::filesystem::path& file) { return automation::fromUtf8(file.string()); }

}  // namespace

std::shared_ptr<presentation::Presentation> openPresentationFile(PowerPointState& state, BStrView path, bool readOnly,
                                                                 bool withWindow) {
  const std::filesystem::path file = fileOf(path);
  const BStr fullName = fullNameOf(file);
  // A file that is open already is not read again, and its entry keeps the read-only and window
  // settings of its first opening.
  for (const OpenPresentation& open : state.presentations)
    if (automation::equalsIgnoringCase(open.presentation->fullName(), fullName)) return open.presentation;
  std::error_code error;
  // With the error code passed in, a failing file query does not throw; it counts as a missing
  // file.
  if (!std::filesystem::is_regular_file(file, error)) throw errors::cannotOpen(path, u"there is no such file");
  std::shared_ptr<presentation::Presentation> presentation;
  try {
    presentation = readPresentationPackage(file);
  } catch (const pptx::PackageError& e) {
    throw errors::cannotOpen(path, automation::fromUtf8(e.what()));
  }
  // The name and the list entry come after the read has succeeded, so a failed opening leaves the
  // state as it was.
  presentation->setFullName(fullName);
  state.presentations.push_back({presentation, withWindow, readOnly});
  if (withWindow) state.active = presentation;
  return presentation;
}

void savePresentationFile(PowerPointState& state, presentation::Presentation& presentation) {
  const OpenPresentation* open = state.openEntry(presentation);
  // A presentation that is not on the list has no read-only mark to refuse it.
  if (open != nullptr && open->readOnly) throw errors::cannotSave(u"Save", presentation.fullName(), u"it is read-only");
  try {
    writePresentationPackage(presentation, fileOf(presentation.fullName()));
  } catch (const pptx::PackageError& e) {
    throw errors::cannotSave(u"Save", presentation.fullName(), automation::fromUtf8(e.what()));
  }
}

void savePresentationFileAs(PowerPointState& state, presentation::Presentation& presentation, BStrView path) {
  const std::filesystem::path file = fileOf(path);
  try {
    // The package is written before anything is renamed: if writing fails, the presentation keeps
    // its old name and its read-only mark.
    writePresentationPackage(presentation, file);
  } catch (const pptx::PackageError& e) {
    throw errors::cannotSave(u"SaveAs", path, automation::fromUtf8(e.what()));
  }
  presentation.setFullName(fullNameOf(file));
  // The mark belonged to the file it was opened from. Once saved elsewhere, the presentation can
  // be written by a plain Save.
  for (OpenPresentation& open : state.presentations)
    if (open.presentation.get() == &presentation) open.readOnly = false;
}

}  // namespace zeltapj::peers::powerpoint
