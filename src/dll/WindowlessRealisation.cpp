// Forms without windows: nothing to draw, no input to wait for.
#include "dll/WindowlessRealisation.h"

#include "automation/Error.h"

namespace zeltapj::dll {

void WindowlessRealisation::runOneIteration(ui::Desktop&) {
  throw automation::Error(automation::errc::ActionNotSupported, u"Dialog windows are not available in this build.");
}

}  // namespace zeltapj::dll
