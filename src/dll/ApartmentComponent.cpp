// One Component and one desktop per apartment thread over COM and the Win32 services.
#include "dll/ApartmentComponent.h"

#include "automation/com/ApartmentState.h"
#include "automation/com/ComRuntime.h"
#include "dll/Win32MessageBoxes.h"
#include "dll/WindowlessRealisation.h"
#include "platform/win32/Win32Services.h"

namespace zeltapj::dll {

Apartment::Apartment(automation::Runtime& runtime, const platform::Services& services)
    : desktop_(services.clock, std::make_shared<WindowlessRealisation>()),
      component_(runtime, services, std::make_shared<Win32MessageBoxes>()) {}

std::shared_ptr<Apartment> apartment() {
  // Stateless: every apartment may share it.
  static automation::com::ComRuntime runtime;
  return std::static_pointer_cast<Apartment>(automation::com::apartmentState(
      [] { return std::make_shared<Apartment>(runtime, platform::win32::makeServices()); }));
}

std::shared_ptr<core::Component> apartmentComponent() { return Apartment::component(apartment()); }

}  // namespace zeltapj::dll
