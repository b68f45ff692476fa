// Late-bound calls on a PowerPoint add-in list item.
#include "host/PowerPointAddIn.h"

#include "automation/Conversions.h"

namespace zeltapj::host {

automation::BStr PowerPointAddIn::Name() const { return automation::cStr(automation::get(object_, u"Name")); }

automation::BStr PowerPointAddIn::FullName() const { return automation::cStr(automation::get(object_, u"FullName")); }

// Kept as a number because Office's true is -1, not 1: callers should test for nonzero. The
// property is looked up by name on each call, so the answer is current.
std::int32_t PowerPointAddIn::Loaded() const { return automation::cLng(automation::get(object_, u"Loaded")); }

void PowerPointAddIn::setLoaded(std::int32_t loaded) const { automation::put(object_, u"Loaded", loaded); }

}  // namespace zeltapj::host
