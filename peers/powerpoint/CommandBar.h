// CommandBar: one Office command bar — its name, kind, position, visibility, its controls,
// and Delete for a bar that is not PowerPoint's own.
#pragma once

#include "automation/DispatchTable.h"
#include "powerpoint/CommandBarContext.h"
#include "powerpoint/CommandBarTree.h"

#include <memory>

namespace zeltapj::peers::powerpoint {

class CommandBar final : public automation::Dispatchable<CommandBar> {
 public:
  CommandBar(CommandBarContext context, std::shared_ptr<CommandBarNode> node)
      : context_(std::move(context)), node_(std::move(node)) {}

  [[nodiscard]] static const automation::DispatchTable<CommandBar>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"CommandBar"; }

 private:
  // Begins a member call; a deleted bar refuses it.
  CommandBarNode& enter(automation::BStrView member) const;

  CommandBarContext context_;
  std::shared_ptr<CommandBarNode> node_;
};

}  // namespace zeltapj::peers::powerpoint
