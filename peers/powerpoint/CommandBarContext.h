// CommandBarContext: what every command-bar object of one PowerPoint run shares — the
// PowerPoint it belongs to, the run it was made in, and the way to run a control's macro.
#pragma once

#include "automation/BStr.h"
#include "automation/Variant.h"
#include "powerpoint/PowerPointState.h"

#include <functional>
#include <memory>

namespace zeltapj::peers::powerpoint {

// Runs a macro path as Application.Run does, without macro arguments.
using MacroRunner = std::function<automation::Variant(automation::BStrView macroPath)>;

struct CommandBarContext {
  std::shared_ptr<PowerPointState> state;
  int run = 0;
  MacroRunner runMacro;

  // Begins a member call: refused once the run has ended, then counted and failed as the
  // knobs say.
  void enter(automation::BStrView member) const { state->enter(run, member); }
  [[nodiscard]] CommandBarTree& tree() const { return *state->commandBars; }
};

}  // namespace zeltapj::peers::powerpoint
