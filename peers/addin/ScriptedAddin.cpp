// The scriptable interface macros of the add-in.
#include "addin/ScriptedAddin.h"

namespace zeltapj::peers::addin {

using automation::BStrView;
using automation::Variant;

// Scripts an add-in's interface macros by turning each wanted behaviour into a Macro body. The
// constructor, returns and raises all end in does, which defines the procedure in the shared
// project, so whoever holds that project sees a new script at once.
ScriptedAddin::ScriptedAddin() : project_(std::make_shared<MacroProject>(automation::BStr(kProjectName))) {
  for (BStrView procedure : {kNextSegment, kSaveSegment, kExpandSegment, kSaveActivePresentation})
    returns(procedure, Variant());
}

void ScriptedAddin::returns(BStrView procedure, Variant result) {
  // The result is captured by copy, so it outlives this call and serves every later run.
  does(procedure, [result](std::span<Variant>) { return result; });
}

void ScriptedAddin::raises(BStrView procedure, automation::Error error) {
  does(procedure, [error](std::span<Variant>) -> Variant { throw error; });
}

void ScriptedAddin::does(BStrView procedure, Macro body) {
  project_->define(kInterfaceModule, procedure, 0, std::move(body));
}

void ScriptedAddin::remove(BStrView procedure) { project_->remove(kInterfaceModule, procedure); }

int ScriptedAddin::calls(BStrView procedure) const { return project_->calls(kInterfaceModule, procedure); }

}  // namespace zeltapj::peers::addin
