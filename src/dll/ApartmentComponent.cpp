// One Component per apartment thread over COM and the Win32 services.
#include "dll/ApartmentComponent.h"

#include "automation/com/ApartmentState.h"
#include "automation/com/ComRuntime.h"
#include "dll/Win32MessageBoxes.h"
#include "platform/win32/Win32Services.h"

namespace zeltapj::dll {

std::shared_ptr<core::Component> apartmentComponent() {
  // Stateless: every apartment may share it.
  static automation::com::ComRuntime runtime;
  return std::static_pointer_cast<core::Component>(automation::com::apartmentState([] {
    return std::make_shared<core::Component>(runtime, platform::win32::makeServices(),
                                             std::make_shared<Win32MessageBoxes>());
  }));
}

}  // namespace zeltapj::dll
