// StartUp: what creating an Application object does to install the component into PowerPoint —
// finding or starting PowerPoint, loading the add-in beside the component, building the
// button and menu — and the add-in that Quit takes out again.
#pragma once

#include "automation/BStr.h"
#include "host/PowerPointApplication.h"

namespace zeltapj::core {
class Component;
}
namespace zeltapj::ui {
class Desktop;
}

namespace zeltapj::host {

// How creation ended; an object stays in its state for good.
enum class ApplicationState {
  Attached,  // start-up ran to its end
  Detached,  // the add-in was loaded already; nothing was installed again
  Failed,    // start-up failed and told the user so
};

struct StartUpResult {
  ApplicationState state = ApplicationState::Failed;
  // The PowerPoint the object works through: the one start-up installed into, or for a
  // Detached object the running one it found the add-in loaded in; empty when Failed.
  PowerPointApplication powerPoint;
};

// The add-in's file: the component's folder, then "Templates\ZeltaJ.ppa".
[[nodiscard]] automation::BStr addinFilePath(const core::Component& component);

// Runs the start-up. Never raises an automation error: a failure is shown to the user as a
// message box (31 when PowerPoint can be neither found nor started, then 32 for every failure)
// and gives a Failed result, leaving in PowerPoint whatever the steps before it changed.
[[nodiscard]] StartUpResult StartUp(core::Component& component, ui::Desktop& desktop);

// Takes the add-in start-up loads ("ZeltaJ") out of PowerPoint: unloads it and removes it from
// the add-in list. An add-in list without it is left as it is. Errors of PowerPoint reach the
// caller, 91 when `powerPoint` is empty.
void RemoveAddin(const PowerPointApplication& powerPoint);

}  // namespace zeltapj::host
