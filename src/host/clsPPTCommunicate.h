// clsPPTCommunicate: the macro bridge through which the editing workflow asks the add-in to
// save the segment, move to the next one, expand the current one and save the presentation.
#pragma once

#include "automation/BStr.h"
#include "automation/DispatchTable.h"
#include "host/PowerPointApplication.h"
#include "typelib/CoClass.h"

#include <memory>

namespace zeltapj::core {
class Component;
}

namespace zeltapj::host {

// Public but not creatable: the bridge object's creation makes the component's one instance.
// No member raises or shows anything; every failure ends in false.
class clsPPTCommunicate final : public automation::Dispatchable<clsPPTCommunicate> {
 public:
  // Finds the running PowerPoint, never starting one. When there is none the component's
  // error value becomes ZLT_Err_NoPowerPoint and the instance stays without PowerPoint for
  // good: a PowerPoint that starts later is not looked up again.
  explicit clsPPTCommunicate(core::Component& component);

  [[nodiscard]] static std::shared_ptr<clsPPTCommunicate> create(core::Component& component) {
    return std::make_shared<clsPPTCommunicate>(component);
  }

  [[nodiscard]] static const automation::DispatchTable<clsPPTCommunicate>& dispatchTable();
  [[nodiscard]] static automation::BStr className();
  [[nodiscard]] static const typelib::CoClass& coClass();

  // Each runs its add-in macro and yields the macro's result read as a Boolean: true for a
  // non-zero number or a "True"; false for anything else and for any failure.
  bool NextSegment();
  bool SaveSegment();
  bool ExpandSegment();
  // Runs the add-in's save macro; its result and its failures are dropped.
  void SavePresentation();

  [[nodiscard]] const PowerPointApplication& powerPointApp() const { return PowerPointApp; }

 private:
  bool runForBoolean(automation::BStrView macroPath);

  // Released with the instance.
  PowerPointApplication PowerPointApp;
};

}  // namespace zeltapj::host
