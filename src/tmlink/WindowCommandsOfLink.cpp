// WindowCommandsOfLink: the window's TM commands bound to the component's TM link.
#include "tmlink/WindowCommandsOfLink.h"

#include "tmlink/clsLXRCommunicate.h"

#include <memory>

namespace zeltapj::tmlink {

namespace {

// The window drops what a member returns.
template <class Result>
std::function<void()> onLink(core::Component& component, Result (clsLXRCommunicate::*member)()) {
  return [&component, member] {
    // Held across the call: the command may end the bridge object that holds the link.
    const std::shared_ptr<clsLXRCommunicate> link = component.tmLink;
    if (!link)
      throw automation::Error(automation::errc::ObjectNotSet, u"There is no link to Lexaro.", u"frmPPWindow");
    (void)((*link).*member)();
  };
}

}  // namespace

void fillLinkCommands(editor::WindowCommands& commands, core::Component& component) {
  commands.NavigateLeft = onLink(component, &clsLXRCommunicate::NavigateLeft);
  commands.NavigateRight = onLink(component, &clsLXRCommunicate::NavigateRight);
  commands.UpdateLXRPlaceButtons = onLink(component, &clsLXRCommunicate::UpdateLXRPlaceButtons);
  commands.GetTranslation = onLink(component, &clsLXRCommunicate::GetTranslation);
  commands.Search = onLink(component, &clsLXRCommunicate::Search);
  commands.Concordance = onLink(component, &clsLXRCommunicate::Concordance);
  commands.GetPrevPlaceable = onLink(component, &clsLXRCommunicate::GetPrevPlaceable);
  commands.GetPlaceable = onLink(component, &clsLXRCommunicate::GetPlaceable);
  commands.GetNextPlaceable = onLink(component, &clsLXRCommunicate::GetNextPlaceable);
  commands.GetPreviousTerm = onLink(component, &clsLXRCommunicate::GetPreviousTerm);
  commands.GetTerm = onLink(component, &clsLXRCommunicate::GetTerm);
  commands.GetNextTerm = onLink(component, &clsLXRCommunicate::GetNextTerm);
}

}  // namespace zeltapj::tmlink
