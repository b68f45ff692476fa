// MacroPath: the parts of a macro path as Run reads it: project, "!", module, ".", procedure.
#pragma once

#include "automation/BStr.h"

#include <optional>

namespace zeltapj::peers::powerpoint {

struct MacroPath {
  automation::BStr project;
  automation::BStr module;
  automation::BStr procedure;

  // Nothing unless the text has a non-empty project, module and procedure in that form
  // ("ZeltaJ!modInterface.interNextSegment").
  [[nodiscard]] static std::optional<MacroPath> parse(automation::BStrView text);
};

}  // namespace zeltapj::peers::powerpoint
