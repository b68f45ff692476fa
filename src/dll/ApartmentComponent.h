// ApartmentComponent: the component-wide state of the calling apartment thread in the DLL —
// the Component, the desktop its windows stand on and its editor window with every command
// bound — made on its first object and gone with its last, so that the DLL can unload.
#pragma once

#include <memory>

#include "automation/Runtime.h"
#include "core/Component.h"
#include "platform/Services.h"
#include "ui/Desktop.h"

namespace zeltapj::dll {

class Apartment {
 public:
  Apartment(automation::Runtime& runtime, const platform::Services& services);
  ~Apartment();
  Apartment(const Apartment&) = delete;
  Apartment& operator=(const Apartment&) = delete;

  // A pointer to the Component that keeps the whole apartment state, desktop included, alive:
  // an object holding it may use the desktop for as long as it lives.
  [[nodiscard]] static std::shared_ptr<core::Component> component(const std::shared_ptr<Apartment>& apartment) {
    return {apartment, &apartment->component_};
  }
  [[nodiscard]] ui::Desktop& desktop() { return desktop_; }

 private:
  // The desktop goes last: windows the component holds stand on it.
  ui::Desktop desktop_;
  core::Component component_;
};

// The calling apartment thread's state, made when the thread has none alive.
[[nodiscard]] std::shared_ptr<Apartment> apartment();

// The calling apartment thread's Component (Apartment::component of apartment()).
[[nodiscard]] std::shared_ptr<core::Component> apartmentComponent();

}  // namespace zeltapj::dll
