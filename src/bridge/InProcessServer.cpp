// Serving the component in-process.
#include "bridge/InProcessServer.h"

#include "bridge/WindowCommandsOfBridge.h"
#include "bridge/clsInCommunicate.h"
#include "host/Application.h"
#include "host/OtherUtils.h"

#include <utility>

namespace zeltapj::bridge {

// Puts the component into service in a fixed order: commands are bound, the window is installed
// with them, and the creatable classes are registered last, each with the same shared component.
std::shared_ptr<editor::EditorWindowSeat> serveInProcess(automation::InProcessRuntime& runtime,
                                                         const std::shared_ptr<core::Component>& component,
                                                         ui::Desktop& desktop, editor::WindowSetup setup) {
  fillWindowCommands(setup.commands, *component);
  // Moves setup away, so its commands must be filled before this line.
  auto seat = editor::installEditorWindow(desktop, *component, std::move(setup));
  registerInCommunicate(runtime, component);
  host::registerApplication(runtime, component, desktop);
  host::registerOtherUtils(runtime, component, desktop);
  return seat;
}

}  // namespace zeltapj::bridge
