// WindowCommandsOfBridge: every command of the editor window bound to what runs it — the TM
// link, the segment workflow and the add-in's macros through the macro bridge.
#pragma once

#include "core/Component.h"
#include "editor/WindowCommands.h"

namespace zeltapj::bridge {

// Fills every command. Each runs on the TM link and macro bridge the component holds when it
// is called; with none it raises 91. The component must outlive the commands.
void fillWindowCommands(editor::WindowCommands& commands, core::Component& component);

}  // namespace zeltapj::bridge
