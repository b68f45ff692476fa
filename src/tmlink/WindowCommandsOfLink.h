// WindowCommandsOfLink: the editor window's TM commands — match navigation and the refresh of
// the placeable and term buttons — run by the component's one TM link.
#pragma once

#include "core/Component.h"
#include "editor/WindowCommands.h"

namespace zeltapj::tmlink {

// Fills NavigateLeft, NavigateRight and UpdateLXRPlaceButtons. Each runs on the TM link the
// component holds when it is called (a bridge object's creation replaces it); with no link it
// raises 91, as a call on an unset object does. The component must outlive the commands.
void fillLinkCommands(editor::WindowCommands& commands, core::Component& component);

}  // namespace zeltapj::tmlink
