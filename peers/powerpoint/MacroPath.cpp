// Splitting a macro path into project, module and procedure.
#include "powerpoint/MacroPath.h"

namespace zeltapj::peers::powerpoint {

// Cuts the text at the first "!" and then at the first "." after it, so a dot in the project part
// survives: "A.b!Mod.Run" gives "A.b", "Mod" and "Run".
std::optional<MacroPath> MacroPath::parse(automation::BStrView text) {
  const std::size_t bang = text.find(u'!');
  if (bang == automation::BStrView::npos) return std::nullopt;
  const automation::BStrView qualified = text.substr(bang + 1);
  const std::size_t dot = qualified.find(u'.');
  if (dot == automation::BStrView::npos) return std::nullopt;
  MacroPath path{automation::BStr(text.substr(0, bang)), automation::BStr(qualified.substr(0, dot)),
                 automation::BStr(qualified.substr(dot + 1))};
  // The module was cut at the first dot and cannot hold one, so it is checked only for "!";
  // "P!M.A.B" fails on the dot left in the procedure.
  const bool wellFormed = !path.project.empty() && !path.module.empty() && !path.procedure.empty() &&
                          path.module.find(u'!') == automation::BStr::npos &&
                          path.procedure.find_first_of(u"!.") == automation::BStr::npos;
  if (!wellFormed) return std::nullopt;
  return path;
}

}  // namespace zeltapj::peers::powerpoint
