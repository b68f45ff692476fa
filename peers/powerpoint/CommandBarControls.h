// CommandBarControls: the control list of a command bar or of a popup — Count, Item by index
// or caption, and Add for a new button or popup.
#pragma once

#include "automation/DispatchTable.h"
#include "powerpoint/CommandBarContext.h"
#include "powerpoint/CommandBarTree.h"

#include <memory>
#include <vector>

namespace zeltapj::peers::powerpoint {

class CommandBarControls final : public automation::Dispatchable<CommandBarControls> {
 public:
  // The list of `bar`, or of `popup` when that is set.
  CommandBarControls(CommandBarContext context, std::shared_ptr<CommandBarNode> bar,
                     std::shared_ptr<ControlNode> popup)
      : context_(std::move(context)), bar_(std::move(bar)), popup_(std::move(popup)) {}

  [[nodiscard]] static const automation::DispatchTable<CommandBarControls>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"CommandBarControls"; }

 private:
  // Begins a member call; the list of a deleted bar or popup refuses it.
  std::vector<std::shared_ptr<ControlNode>>& enter(automation::BStrView member) const;

  CommandBarContext context_;
  std::shared_ptr<CommandBarNode> bar_;
  std::shared_ptr<ControlNode> popup_;
};

}  // namespace zeltapj::peers::powerpoint
