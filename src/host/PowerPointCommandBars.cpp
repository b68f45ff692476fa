// Late-bound calls on PowerPoint's command bars.
#include "host/PowerPointCommandBars.h"

#include "automation/Conversions.h"
#include "automation/Variant.h"

namespace zeltapj::host {

using automation::BStrView;
using automation::Variant;

// Late-bound access to the collection of command bars and to a single bar. The collection hands
// out bars by index or as newly added ones, and a bar hands out its control list, through which
// buttons and popups are then reached. Both views hold just an object reference, so setters act
// directly on the bar in PowerPoint.
automation::BStr PowerPointCommandBar::Name() const { return automation::cStr(automation::get(object_, u"Name")); }

void PowerPointCommandBar::setName(BStrView name) const { automation::put(object_, u"Name", Variant(name)); }

PowerPointCommandBarControls PowerPointCommandBar::Controls() const {
  return PowerPointCommandBarControls(automation::cObj(automation::get(object_, u"Controls")));
}

// Takes an Office bar position such as msoBarTop (1) or msoBarFloating (4), passed on without a
// range check.
void PowerPointCommandBar::setPosition(std::int32_t position) const { automation::put(object_, u"Position", position); }

void PowerPointCommandBar::setVisible(bool visible) const { automation::put(object_, u"Visible", Variant(visible)); }

std::int32_t PowerPointCommandBars::Count() const { return automation::cLng(automation::get(object_, u"Count")); }

PowerPointCommandBar PowerPointCommandBars::Item(std::int32_t index) const {
  return PowerPointCommandBar(automation::cObj(automation::call(object_, u"Item", {Variant(index)})));
}

PowerPointCommandBar PowerPointCommandBars::Add(BStrView name, std::int32_t position, bool menuBar,
                                                bool temporary) const {
  // The order Name, Position, MenuBar, Temporary is Office's own; the two flags are both Booleans,
  // so swapping them would go unnoticed by the compiler.
  return PowerPointCommandBar(automation::cObj(
      automation::call(object_, u"Add", {Variant(name), Variant(position), Variant(menuBar), Variant(temporary)})));
}

}  // namespace zeltapj::host
