// PowerPointServer: the class registration through which CreateObject("PowerPoint.Application")
// starts the stand-in, as the system's registry starts an installed PowerPoint.
#pragma once

#include "automation/InProcessRuntime.h"
#include "powerpoint/PowerPoint.h"

namespace zeltapj::peers::powerpoint {

// PowerPoint's class id, under which the registration stands.
inline constexpr automation::BStrView kPowerPointClassId = u"{91493441-5A91-11CF-8700-00AA0060263B}";

// Makes `powerPoint` creatable in `runtime`: creating an object starts it when it is not
// running and yields its application object; a running one is handed out again, as
// PowerPoint runs one instance only. `powerPoint` must outlive the registration; a machine
// without PowerPoint installed is a runtime without it.
void registerPowerPointServer(automation::InProcessRuntime& runtime, PowerPoint& powerPoint);

}  // namespace zeltapj::peers::powerpoint
