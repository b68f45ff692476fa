// CommandBarButton and CommandBarPopup: the two kinds of Office command-bar control. Both have
// Tag, Caption, OnAction, BeginGroup, Visible, Enabled, TooltipText, Execute and Delete; a
// button also has Style, State and PasteFace, a popup its item list Controls.
#pragma once

#include "automation/DispatchTable.h"
#include "automation/Object.h"
#include "automation/Variant.h"
#include "powerpoint/CommandBarContext.h"
#include "powerpoint/CommandBarTree.h"

#include <memory>

namespace zeltapj::peers::powerpoint {

class CommandBarButton final : public automation::Dispatchable<CommandBarButton> {
 public:
  CommandBarButton(CommandBarContext context, std::shared_ptr<ControlNode> node)
      : context_(std::move(context)), node_(std::move(node)) {}

  [[nodiscard]] static const automation::DispatchTable<CommandBarButton>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"CommandBarButton"; }

  [[nodiscard]] const CommandBarContext& context() const { return context_; }
  [[nodiscard]] const std::shared_ptr<ControlNode>& node() const { return node_; }

 private:
  CommandBarContext context_;
  std::shared_ptr<ControlNode> node_;
};

class CommandBarPopup final : public automation::Dispatchable<CommandBarPopup> {
 public:
  CommandBarPopup(CommandBarContext context, std::shared_ptr<ControlNode> node)
      : context_(std::move(context)), node_(std::move(node)) {}

  [[nodiscard]] static const automation::DispatchTable<CommandBarPopup>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"CommandBarPopup"; }

  [[nodiscard]] const CommandBarContext& context() const { return context_; }
  [[nodiscard]] const std::shared_ptr<ControlNode>& node() const { return node_; }

 private:
  CommandBarContext context_;
  std::shared_ptr<ControlNode> node_;
};

// The automation object of a control: a CommandBarPopup for a popup, else a CommandBarButton.
[[nodiscard]] automation::ObjectPtr controlObject(const CommandBarContext& context,
                                                  std::shared_ptr<ControlNode> node);

// What clicking or executing a control does: runs its OnAction macro, when it has one, through
// `runMacro`, and yields the macro's result. A popup runs nothing: it opens its items.
automation::Variant runOnAction(const ControlNode& control, const MacroRunner& runMacro);

}  // namespace zeltapj::peers::powerpoint
