// PowerPointApplication: the component's typed view of PowerPoint's application object, the
// members it uses, called late-bound by name as on the real PowerPoint.
#pragma once

#include "automation/BStr.h"
#include "automation/Object.h"
#include "automation/Variant.h"
#include "host/PowerPointAddIns.h"
#include "host/PowerPointCommandBars.h"
#include "host/PowerPointPresentation.h"
#include "host/PowerPointPresentations.h"

#include <cstdint>
#include <vector>

namespace zeltapj::host {

// An empty reference is a valid value (no PowerPoint was found); every member then raises 91,
// and otherwise the automation error PowerPoint raises.
class PowerPointApplication {
 public:
  // The name the running PowerPoint is registered under.
  static constexpr automation::BStrView kProgId = u"PowerPoint.Application";

  PowerPointApplication() = default;
  explicit PowerPointApplication(automation::ObjectPtr application) : object_(std::move(application)) {}

  [[nodiscard]] bool empty() const { return object_ == nullptr; }
  [[nodiscard]] const automation::ObjectPtr& object() const { return object_; }

  // Runs an add-in macro synchronously. `args` are the macro arguments; pass
  // automation::Variant::byRef(variable) for the macro to write back into `variable`.
  automation::Variant Run(automation::BStrView macroPath, std::vector<automation::Variant> args = {}) const;

  void setVisible(bool visible) const;
  // PowerPoint's window-state enumeration: 3 maximised.
  [[nodiscard]] std::int16_t WindowState() const;
  void setWindowState(std::int16_t windowState) const;

  [[nodiscard]] PowerPointAddIns AddIns() const;
  // The open presentations.
  [[nodiscard]] PowerPointPresentations Presentations() const;
  // The presentation of the active window; fails when none is open.
  [[nodiscard]] PowerPointPresentation ActivePresentation() const;

  // The Office command bars; item 1 is the menu bar.
  [[nodiscard]] PowerPointCommandBars CommandBars() const;

 private:
  automation::ObjectPtr object_;
};

}  // namespace zeltapj::host
