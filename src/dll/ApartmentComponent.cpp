// One Component, one desktop and one editor window per apartment thread over COM and the
// Win32 services.
#include "dll/ApartmentComponent.h"

#include "automation/com/ApartmentState.h"
#include "automation/com/ComRuntime.h"
#include "bridge/WindowCommandsOfBridge.h"
#include "editor/EditorWindowSeat.h"
#include "segmatcher/SegmentMatcherControl.h"
#include "dll/Win32MessageBoxes.h"
#include "dll/WindowRealisation.h"
#include "platform/win32/Win32Services.h"

namespace zeltapj::dll {

Apartment::Apartment(automation::Runtime& runtime, const platform::Services& services)
    : desktop_(services.clock, makeRealisation()),
      component_(runtime, services, std::make_shared<Win32MessageBoxes>()) {
  // The window as the component is served natively: every command bound, the project's own
  // segment matcher hosted (nothing of the matcher's maker ships with the DLL), the toolbar
  // images from the folder beside the DLL.
  editor::WindowSetup setup;
  setup.createSegmentMatcher = [] { return automation::ObjectPtr(std::make_shared<segmatcher::SegmentMatcherControl>()); };
  setup.imageFolder = automation::toUtf8(services.fileSystem->componentFolder()) + "\\toolbar";
  bridge::fillWindowCommands(setup.commands, component_);
  (void)editor::installEditorWindow(desktop_, component_, std::move(setup));
}

Apartment::~Apartment() {
  // The component lets go of the window before the desktop it stands on goes.
  component_.setEditorWindow(nullptr);
}

std::shared_ptr<Apartment> apartment() {
  // Stateless: every apartment may share it.
  static automation::com::ComRuntime runtime;
  return std::static_pointer_cast<Apartment>(automation::com::apartmentState(
      [] { return std::make_shared<Apartment>(runtime, platform::win32::makeServices()); }));
}

std::shared_ptr<core::Component> apartmentComponent() { return Apartment::component(apartment()); }

}  // namespace zeltapj::dll
