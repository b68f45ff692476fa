// WindowCommandsOfLink: the window's TM commands bound to the component's TM link.
#include "tmlink/WindowCommandsOfLink.h"

#include "tmlink/clsLXRCommunicate.h"

#include <memory>

namespace zeltapj::tmlink {

namespace {

std::function<void()> onLink(core::Component& component, void (clsLXRCommunicate::*member)()) {
  return [&component, member] {
    // Held across the call: the command may end the bridge object that holds the link.
    const std::shared_ptr<clsLXRCommunicate> link = component.tmLink;
    if (!link)
      throw automation::Error(automation::errc::ObjectNotSet, u"There is no link to Lexaro.", u"frmPPWindow");
    ((*link).*member)();
  };
}

}  // namespace

void fillLinkCommands(editor::WindowCommands& commands, core::Component& component) {
  commands.NavigateLeft = onLink(component, &clsLXRCommunicate::NavigateLeft);
  commands.NavigateRight = onLink(component, &clsLXRCommunicate::NavigateRight);
  commands.UpdateLXRPlaceButtons = onLink(component, &clsLXRCommunicate::UpdateLXRPlaceButtons);
}

}  // namespace zeltapj::tmlink
