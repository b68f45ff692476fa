// Late-bound calls on PowerPoint's application object.
#include "host/PowerPointApplication.h"

#include "automation/Conversions.h"

namespace zeltapj::host {

using automation::Variant;

// Turns typed calls into late-bound gets, puts and calls on the one application object held. The
// getters for lists and command bars wrap what PowerPoint returns in their own views and keep no
// copy, so each call fetches the object again. A macro run goes through the same path, its
// by-reference arguments travelling inside the Variants.
Variant PowerPointApplication::Run(automation::BStrView macroPath, std::vector<Variant> args) const {
  // Run takes the macro path as its first positional argument, so {a, b} goes out as {macroPath,
  // a, b}.
  args.insert(args.begin(), Variant(macroPath));
  return automation::call(object_, u"Run", std::move(args));
}

// PowerPoint's tri-state true is -1, as the automation Boolean's.
void PowerPointApplication::setVisible(bool visible) const {
  automation::put(object_, u"Visible", static_cast<std::int32_t>(visible ? -1 : 0));
}

std::int16_t PowerPointApplication::WindowState() const {
  return automation::cInt(automation::get(object_, u"WindowState"));
}

void PowerPointApplication::setWindowState(std::int16_t windowState) const {
  automation::put(object_, u"WindowState", windowState);
}

PowerPointAddIns PowerPointApplication::AddIns() const {
  return PowerPointAddIns(automation::cObj(automation::get(object_, u"AddIns")));
}

PowerPointPresentations PowerPointApplication::Presentations() const {
  return PowerPointPresentations(automation::cObj(automation::get(object_, u"Presentations")));
}

// Goes through presentationOf, not cObj alone, so a result without an object becomes an empty view
// that the caller has to test with empty().
PowerPointPresentation PowerPointApplication::ActivePresentation() const {
  return presentationOf(automation::get(object_, u"ActivePresentation"));
}

PowerPointCommandBars PowerPointApplication::CommandBars() const {
  return PowerPointCommandBars(automation::cObj(automation::get(object_, u"CommandBars")));
}

}  // namespace zeltapj::host
