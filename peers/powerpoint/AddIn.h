// AddIn: one item of PowerPoint's add-in list — its name, full path and loaded state; loading
// it makes the macros of its file reachable by Run.
#pragma once

#include "addin/MacroProject.h"
#include "automation/BStr.h"
#include "automation/DispatchTable.h"

#include <memory>

namespace zeltapj::peers::powerpoint {

struct PowerPointState;

class AddIn final : public automation::Dispatchable<AddIn> {
 public:
  // The state is held weakly: the add-in list holds its items.
  AddIn(std::weak_ptr<PowerPointState> state, int run, automation::BStr fullName);

  [[nodiscard]] static const automation::DispatchTable<AddIn>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"AddIn"; }

  // The file name without folder and extension ("ZeltaJ" for "...\Templates\ZeltaJ.ppa").
  [[nodiscard]] const automation::BStr& name() const { return name_; }
  [[nodiscard]] const automation::BStr& fullName() const { return fullName_; }
  [[nodiscard]] bool loaded() const { return project_ != nullptr; }
  // The loaded project, null while not loaded.
  [[nodiscard]] const std::shared_ptr<addin::MacroProject>& project() const { return project_; }

  // Loading takes the macros placed behind the file, or none when the file has no project;
  // loading a loaded add-in and unloading an unloaded one change nothing.
  void setLoaded(bool loaded);

 private:
  void enter(automation::BStrView member) const;

  std::weak_ptr<PowerPointState> state_;
  int run_;
  automation::BStr fullName_;
  automation::BStr name_;
  std::shared_ptr<addin::MacroProject> project_;
};

}  // namespace zeltapj::peers::powerpoint
