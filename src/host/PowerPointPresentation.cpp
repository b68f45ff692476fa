// Late-bound calls on one of PowerPoint's presentations.
#include "host/PowerPointPresentation.h"

#include "automation/Conversions.h"

namespace zeltapj::host {

using automation::Variant;

// Reads the path of one presentation, activates its windows, and saves or closes it, through
// late-bound calls on the object held. Order matters when closing: setSaved or Save has to come
// before Close, since Close itself says nothing about unsaved changes.
automation::BStr PowerPointPresentation::FullName() const {
  return automation::cStr(automation::get(object_, u"FullName"));
}

void PowerPointPresentation::ActivateWindow(std::int32_t index) const {
  // Each step needs the object from the one before, so an error at any of them leaves the window
  // unactivated.
  const automation::ObjectPtr windows = automation::cObj(automation::get(object_, u"Windows"));
  const automation::ObjectPtr window = automation::cObj(automation::call(windows, u"Item", {Variant(index)}));
  automation::call(window, u"Activate");
}

// PowerPoint's tri-state true is -1, as the automation Boolean's.
void PowerPointPresentation::setSaved(bool saved) const {
  automation::put(object_, u"Saved", static_cast<std::int32_t>(saved ? -1 : 0));
}

void PowerPointPresentation::Save() const { automation::call(object_, u"Save"); }

void PowerPointPresentation::Close() const { automation::call(object_, u"Close"); }

}  // namespace zeltapj::host
