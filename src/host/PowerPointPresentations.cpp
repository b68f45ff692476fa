// Late-bound calls on PowerPoint's list of open presentations.
#include "host/PowerPointPresentations.h"

#include "automation/Conversions.h"

namespace zeltapj::host {

using automation::Variant;

namespace {
// Looks up and opens presentations in PowerPoint's list, passing flags as tri-state numbers. Items
// and opened files both pass through presentationOf, which turns a result without an object into
// an empty view.
Variant triState(bool value) { return static_cast<std::int32_t>(value ? -1 : 0); }
}  // namespace

PowerPointPresentation presentationOf(const Variant& result) {
  // Tested before cObj so that nothing returned yields an empty view the caller can check.
  if (result.value().isEmpty()) return PowerPointPresentation();
  return PowerPointPresentation(automation::cObj(result));
}

std::int32_t PowerPointPresentations::Count() const { return automation::cLng(automation::get(object_, u"Count")); }

PowerPointPresentation PowerPointPresentations::Item(std::int32_t index) const {
  return presentationOf(automation::call(object_, u"Item", {Variant(index)}));
}

PowerPointPresentation PowerPointPresentations::Open(automation::BStrView fileName, bool readOnly, bool untitled,
                                                     bool withWindow) const {
  // The arguments are positional; false, false, true for the flags goes out as 0, 0, -1.
  return presentationOf(automation::call(
      object_, u"Open", {Variant(fileName), triState(readOnly), triState(untitled), triState(withWindow)}));
}

}  // namespace zeltapj::host
