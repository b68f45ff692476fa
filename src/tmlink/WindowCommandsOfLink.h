// WindowCommandsOfLink: the editor window's TM commands — match navigation, retrieval, search,
// concordance, terms and placeables and the refresh of their buttons — run by the component's
// one TM link.
#pragma once

#include "core/Component.h"
#include "editor/WindowCommands.h"

namespace zeltapj::tmlink {

// Fills the commands of the TM link: NavigateLeft to GetNextTerm. Each runs on the TM link the
// component holds when it is called (a bridge object's creation replaces it); with no link it
// raises 91, as a call on an unset object does. The component must outlive the commands.
void fillLinkCommands(editor::WindowCommands& commands, core::Component& component);

}  // namespace zeltapj::tmlink
