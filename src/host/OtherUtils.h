// OtherUtils: the public, creatable object "ZeltaPj.OtherUtils" — the translation sequence
// dialog and the rebuild of the button and menu in the stored language.
#pragma once

#include "automation/BStr.h"
#include "automation/DispatchTable.h"
#include "automation/InProcessRuntime.h"
#include "typelib/CoClass.h"

#include <memory>

namespace zeltapj::core {
class Component;
}
namespace zeltapj::ui {
class Desktop;
}

namespace zeltapj::host {

class OtherUtils final : public automation::Dispatchable<OtherUtils> {
 public:
  // `desktop` must outlive the object.
  OtherUtils(std::shared_ptr<core::Component> component, ui::Desktop& desktop)
      : component_(std::move(component)), desktop_(desktop) {}

  [[nodiscard]] static const automation::DispatchTable<OtherUtils>& dispatchTable();
  [[nodiscard]] static automation::BStr className();
  [[nodiscard]] static const typelib::CoClass& coClass();

  // Shows the translation sequence dialog modally; returns once it is closed.
  void ShowTSForm();
  // Removes the button and menu, loads the catalogue in the stored language and builds them
  // again, for instance after another program changed the language setting. Errors of
  // PowerPoint reach the caller (429 when it is not running).
  void UpdateToolbar();

 private:
  std::shared_ptr<core::Component> component_;
  ui::Desktop& desktop_;
};

// Registers "ZeltaPj.OtherUtils" in the runtime's class registry, creating its objects over
// `component` and `desktop`, which must outlive the registration.
void registerOtherUtils(automation::InProcessRuntime& runtime, std::shared_ptr<core::Component> component,
                        ui::Desktop& desktop);

}  // namespace zeltapj::host
