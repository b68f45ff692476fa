// The add-in list and the file table of one PowerPoint.
#include "powerpoint/PowerPointState.h"

#include "automation/Conversions.h"
#include "powerpoint/AddIn.h"
#include "powerpoint/PowerPointErrors.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zeltapj::peers::powerpoint {

using automation::BStr;
using automation::BStrView;
using automation::equalsIgnoringCase;

// Keeps add-in items, add-in files and open presentations as plain lists searched from front to
// back. A member call comes through enter first, which compares the run its object was made in
// with the current one: an object of run 1 is refused once the run is 2, or while nothing runs,
// and then the knobs never see the call. Paths and names are compared without regard to case,
// while a presentation passed in is matched by its address.
void PowerPointState::enter(int objectRun, BStrView member) {
  if (!running || objectRun != run) throw errors::disconnected();
  knobs.enter(member);
}

std::shared_ptr<addin::MacroProject> PowerPointState::projectOfFile(BStrView path) const {
  for (const AddinFile& file : addinFiles_)
    if (equalsIgnoringCase(file.path, path)) return file.project;
  return nullptr;
}

void PowerPointState::placeAddinFile(BStrView path, std::shared_ptr<addin::MacroProject> project) {
  // Dropping an entry of the same path first keeps one project per path: placing Tools.ppam after
  // tools.ppam replaces the earlier project.
  std::erase_if(addinFiles_, [&](const AddinFile& file) { return equalsIgnoringCase(file.path, path); });
  addinFiles_.push_back({BStr(path), std::move(project)});
}

std::shared_ptr<AddIn> PowerPointState::addAddin(BStrView path) {
  // The list is searched before the file system is asked, so adding a listed file again gives its
  // existing item, even if the file has gone since.
  for (const std::shared_ptr<AddIn>& addIn : addIns)
    if (equalsIgnoringCase(addIn->fullName(), path)) return addIn;
  if (!files->isNormalFile(path)) throw errors::addinFileNotFound(path);
  // The item holds the state weakly, as the state holds the item.
  addIns.push_back(std::make_shared<AddIn>(weak_from_this(), run, BStr(path)));
  return addIns.back();
}

std::shared_ptr<AddIn> PowerPointState::findAddin(const automation::Variant& index) const {
  if (index.isNumeric()) {
    const double number = automation::cDbl(index);
    // The range and whole-number tests come before the cast: with three items, 3 gives element 2,
    // while 0, 4 and 1.5 give null.
    if (number >= 1 && number <= static_cast<double>(addIns.size()) && std::floor(number) == number)
      return addIns[static_cast<std::size_t>(number) - 1];
    return nullptr;
  }
  const BStr key = automation::cStr(index);
  for (const std::shared_ptr<AddIn>& addIn : addIns)
    if (equalsIgnoringCase(addIn->name(), key) || equalsIgnoringCase(addIn->fullName(), key)) return addIn;
  return nullptr;
}

void PowerPointState::removeAddin(const std::shared_ptr<AddIn>& addIn) {
  // Unloading comes before the removal, so an item whose unloading throws stays on the list.
  addIn->setLoaded(false);
  std::erase(addIns, addIn);
}

std::shared_ptr<presentation::Presentation> PowerPointState::findPresentation(const automation::Variant& index) const {
  // A numeric index is never tried as a name; out of range it ends in null.
  if (index.isNumeric()) {
    const double number = automation::cDbl(index);
    if (number >= 1 && number <= static_cast<double>(presentations.size()) && std::floor(number) == number)
      return presentations[static_cast<std::size_t>(number) - 1].presentation;
    return nullptr;
  }
  const BStr key = automation::cStr(index);
  for (const OpenPresentation& open : presentations)
    if (equalsIgnoringCase(open.presentation->name(), key) || equalsIgnoringCase(open.presentation->fullName(), key))
      return open.presentation;
  return nullptr;
}

bool PowerPointState::isOpen(const presentation::Presentation& p) const {
  return std::any_of(presentations.begin(), presentations.end(),
                     [&](const OpenPresentation& open) { return open.presentation.get() == &p; });
}

// The pointer goes into the vector itself, so it holds only until a presentation is opened or
// closed.
const OpenPresentation* PowerPointState::openEntry(const presentation::Presentation& p) const {
  for (const OpenPresentation& open : presentations)
    if (open.presentation.get() == &p) return &open;
  return nullptr;
}

void PowerPointState::closePresentation(const presentation::Presentation& p) {
  std::erase_if(presentations, [&](const OpenPresentation& open) { return open.presentation.get() == &p; });
  // The erase may have released the last owner of `p`, so only its address is used here. Closing
  // an inactive presentation leaves the active one alone. With A, B (no window) and C open and C
  // active, closing C makes A active; with no window left, `active` stays null.
  if (active.get() != &p) return;
  active.reset();
  for (auto it = presentations.rbegin(); it != presentations.rend(); ++it)
    if (it->hasWindow) {
      active = it->presentation;
      break;
    }
}

}  // namespace zeltapj::peers::powerpoint
