// ScriptedAddin: an add-in "ZeltaJ" whose interface macros do what a test scripts — return a
// value, raise an error, or run any body — and count their calls.
#pragma once

#include "addin/MacroProject.h"
#include "automation/BStr.h"
#include "automation/Error.h"
#include "automation/Variant.h"

#include <memory>

namespace zeltapj::peers::addin {

class ScriptedAddin {
 public:
  static constexpr automation::BStrView kProjectName = u"ZeltaJ";
  static constexpr automation::BStrView kInterfaceModule = u"modInterface";
  // The procedures of kInterfaceModule that the editing workflow runs; none takes arguments.
  static constexpr automation::BStrView kNextSegment = u"interNextSegment";
  static constexpr automation::BStrView kSaveSegment = u"interSaveSegment";
  static constexpr automation::BStrView kExpandSegment = u"interExpandSegment";
  static constexpr automation::BStrView kSaveActivePresentation = u"interSaveActivePresentation";

  // Defines the four interface procedures, each returning Empty until scripted otherwise.
  ScriptedAddin();

  // The project to place behind an add-in file, for PowerPoint to load.
  [[nodiscard]] const std::shared_ptr<MacroProject>& project() const { return project_; }

  // What a procedure of kInterfaceModule does from now on; each defines the procedure anew.
  void returns(automation::BStrView procedure, automation::Variant result);
  void raises(automation::BStrView procedure, automation::Error error);
  void does(automation::BStrView procedure, Macro body);
  // Takes the procedure out, so that running it finds no macro.
  void remove(automation::BStrView procedure);

  [[nodiscard]] int calls(automation::BStrView procedure) const;

 private:
  std::shared_ptr<MacroProject> project_;
};

}  // namespace zeltapj::peers::addin
