// Application: PowerPoint's application object — its window (Visible, WindowState), its add-in
// list (AddIns), its Office command bars (CommandBars), Run, which calls the macros of loaded
// add-ins by macro path, and the open presentations (Presentations, ActivePresentation,
// ActiveWindow, Windows).
#pragma once

#include "automation/BStr.h"
#include "automation/DispatchTable.h"
#include "automation/Variant.h"

#include <memory>
#include <span>

namespace zeltapj::peers::powerpoint {

struct PowerPointState;
class AddIns;

class Application final : public automation::Dispatchable<Application> {
 public:
  Application(std::shared_ptr<PowerPointState> state, int run);

  [[nodiscard]] static const automation::DispatchTable<Application>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"Application"; }

  // Run: the macro of the first loaded add-in whose project the path names, with `args` passed
  // on as by-references to the caller's variables. Synchronous; the macro's errors pass
  // through unchanged. A path that finds no macro, or an argument count the macro does not
  // take, is refused.
  automation::Variant run(automation::BStrView macroPath, std::span<automation::Variant> args);
  // Runs a macro without arguments, for a command-bar control's OnAction.
  automation::Variant runWithoutArguments(automation::BStrView macroPath);

 private:
  std::shared_ptr<PowerPointState> state_;
  int run_;
  std::shared_ptr<AddIns> addIns_;
};

}  // namespace zeltapj::peers::powerpoint
