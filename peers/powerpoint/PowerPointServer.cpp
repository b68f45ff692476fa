// Starting the PowerPoint stand-in by its class registration.
#include "powerpoint/PowerPointServer.h"

namespace zeltapj::peers::powerpoint {

// Adds one class entry whose factory first starts `powerPoint` and then hands out its application
// object. The factory captures both arguments by reference, so both must stay alive while it can
// be called.
void registerPowerPointServer(automation::InProcessRuntime& runtime, PowerPoint& powerPoint) {
  runtime.classes().add({automation::BStr(PowerPoint::kProgId), automation::BStr(kPowerPointClassId), true,
                         [&runtime, &powerPoint]() -> automation::ObjectPtr {
                           powerPoint.start(runtime);
                           return powerPoint.application();
                         }});
}

}  // namespace zeltapj::peers::powerpoint
