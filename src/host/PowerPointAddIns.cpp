// Late-bound calls on PowerPoint's add-in list.
#include "host/PowerPointAddIns.h"

#include "automation/Conversions.h"

namespace zeltapj::host {

using automation::BStrView;
using automation::Variant;

// Forwards the list's operations by name to the one automation object held, packing arguments as
// Variants and turning results back into typed values through cObj and cLng. No list state is kept
// here, so a count or an item is asked of PowerPoint again at each call.
PowerPointAddIn PowerPointAddIns::Add(BStrView path) const {
  return PowerPointAddIn(automation::cObj(automation::call(object_, u"Add", {Variant(path)})));
}

PowerPointAddIn PowerPointAddIns::Item(BStrView name) const {
  return PowerPointAddIn(automation::cObj(automation::call(object_, u"Item", {Variant(name)})));
}

std::int32_t PowerPointAddIns::Count() const { return automation::cLng(automation::get(object_, u"Count")); }

// Calls the same Item member as the name overload; the Variant's type, number or string, tells
// PowerPoint which lookup is meant.
PowerPointAddIn PowerPointAddIns::Item(std::int32_t index) const {
  return PowerPointAddIn(automation::cObj(automation::call(object_, u"Item", {Variant(index)})));
}

void PowerPointAddIns::Remove(BStrView index) const { automation::call(object_, u"Remove", {Variant(index)}); }

}  // namespace zeltapj::host
