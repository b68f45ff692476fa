// CommandBars: PowerPoint's collection of Office command bars — Count, Item by index or name
// (the menu bar is item 1), and Add for a new bar.
#pragma once

#include "automation/DispatchTable.h"
#include "powerpoint/CommandBarContext.h"

namespace zeltapj::peers::powerpoint {

class CommandBars final : public automation::Dispatchable<CommandBars> {
 public:
  explicit CommandBars(CommandBarContext context) : context_(std::move(context)) {}

  [[nodiscard]] static const automation::DispatchTable<CommandBars>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"CommandBars"; }

 private:
  CommandBarContext context_;
};

}  // namespace zeltapj::peers::powerpoint
