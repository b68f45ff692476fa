// ZeltaJAddin: the add-in "ZeltaJ" as PowerPoint loads it from Templates\ZeltaJ.ppa — the
// editing macros of modMain, the interface macros the editor runs through modInterface, the
// menu commands, and modPresentationStatsMR.PresentationStats.
#pragma once

#include "addin/MacroProject.h"
#include "addin/zeltaj/AddinServices.h"

#include <memory>

namespace zeltapj::peers::addin::zeltaj {

class ZeltaJAddin {
 public:
  static constexpr automation::BStrView kProjectName = u"ZeltaJ";
  static constexpr automation::BStrView kMainModule = u"modMain";
  static constexpr automation::BStrView kInterfaceModule = u"modInterface";
  static constexpr automation::BStrView kStatisticsModule = u"modPresentationStatsMR";

  // The services must hold a runtime, the active presentation and every service; the macros
  // keep them as long as PowerPoint keeps the project.
  explicit ZeltaJAddin(AddinServices services);

  // The project to place behind the add-in file, for PowerPoint to load.
  [[nodiscard]] const std::shared_ptr<MacroProject>& project() const { return project_; }

 private:
  struct State;
  std::shared_ptr<State> state_;
  std::shared_ptr<MacroProject> project_;
};

}  // namespace zeltapj::peers::addin::zeltaj
