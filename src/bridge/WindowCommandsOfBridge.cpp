// WindowCommandsOfBridge: the editor window's commands bound to the workflow and the macro bridge.
#include "bridge/WindowCommandsOfBridge.h"

#include "automation/Error.h"
#include "bridge/WorkflowCommands.h"
#include "host/clsPPTCommunicate.h"
#include "tmlink/WindowCommandsOfLink.h"

#include <memory>

namespace zeltapj::bridge {

namespace {

// Makes the parameterless callbacks that the editor window's commands hold. A workflow callback
// keeps a reference to the component and builds a new WorkflowCommands for each call, which costs
// little as that object holds nothing but the reference. A macro callback looks up the component's
// macro bridge when it runs and calls one of its members directly. Neither kind stores the link or
// the bridge, so a callback made once goes on working after either has been replaced.
std::function<void()> workflow(core::Component& component, void (WorkflowCommands::*command)()) {
  return [&component, command] {
    WorkflowCommands commands(component);
    (commands.*command)();
  };
}

// The window drops what the macro returns.
template <class Result>
std::function<void()> macro(core::Component& component, Result (host::clsPPTCommunicate::*member)()) {
  return [&component, member] {
    // Held across the call: the macro may release the bridge object that holds the bridge.
    const std::shared_ptr<host::clsPPTCommunicate> macros = component.macroBridge;
    // The bridge may come or go after the callback was made, so the test belongs here and not
    // where the command is filled.
    if (!macros)
      throw automation::Error(automation::errc::ObjectNotSet, u"There is no link to the add-in.", u"frmPPWindow");
    (void)((*macros).*member)();
  };
}

}  // namespace

void fillWindowCommands(editor::WindowCommands& commands, core::Component& component) {
  // Runs first, so the assignments below win for a command that both would set.
  tmlink::fillLinkCommands(commands, component);
  commands.OpenNextSegment = workflow(component, &WorkflowCommands::OpenNextSegment);
  commands.OpenGetNextSegment = workflow(component, &WorkflowCommands::OpenGetNextSegment);
  commands.SetCloseOpenGet = workflow(component, &WorkflowCommands::SetCloseOpenGet);
  commands.SetCloseSegment = workflow(component, &WorkflowCommands::SetCloseSegment);
  commands.PreviewSegment = workflow(component, &WorkflowCommands::PreviewSegment);
  commands.RestoreSource = workflow(component, &WorkflowCommands::RestoreSource);
  commands.TranslateToFuzzy = workflow(component, &WorkflowCommands::TranslateToFuzzy);
  commands.AddNewTranslation = workflow(component, &WorkflowCommands::AddNewTranslation);
  commands.SaveSegment = macro(component, &host::clsPPTCommunicate::SaveSegment);
  commands.ExpandSegment = macro(component, &host::clsPPTCommunicate::ExpandSegment);
  commands.SavePresentation = macro(component, &host::clsPPTCommunicate::SavePresentation);
}

}  // namespace zeltapj::bridge
