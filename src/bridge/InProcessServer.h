// InProcessServer: the component served to callers in its own process, as PowerPoint's add-in
// and outside tools find it natively — the editor window installed with every command bound, and
// the creatable classes ZeltaPj.clsInCommunicate, ZeltaPj.Application and ZeltaPj.OtherUtils
// registered with the runtime.
#pragma once

#include "automation/InProcessRuntime.h"
#include "core/Component.h"
#include "editor/EditorWindowSeat.h"
#include "editor/WindowCommands.h"
#include "ui/Desktop.h"

#include <memory>

namespace zeltapj::bridge {

// `setup`'s commands are filled here. The desktop must outlive the component's reference to the
// window (let go of it with component->setEditorWindow(nullptr) before the desktop goes).
std::shared_ptr<editor::EditorWindowSeat> serveInProcess(automation::InProcessRuntime& runtime,
                                                         const std::shared_ptr<core::Component>& component,
                                                         ui::Desktop& desktop, editor::WindowSetup setup);

}  // namespace zeltapj::bridge
