// Application: the public, creatable object "ZeltaPj.Application" through which outside tools
// install the component into PowerPoint, switch its language, open presentations through the
// add-in, store the translation sequence and take the component out of PowerPoint again.
#pragma once

#include "automation/BStr.h"
#include "automation/DispatchTable.h"
#include "automation/InProcessRuntime.h"
#include "host/PowerPointApplication.h"
#include "host/StartUp.h"
#include "typelib/CoClass.h"

#include <array>
#include <cstdint>
#include <memory>

namespace zeltapj::core {
class Component;
}
namespace zeltapj::ui {
class Desktop;
}

namespace zeltapj::host {

class Application final : public automation::Dispatchable<Application> {
 public:
  // Creation runs the start-up (StartUp.h) and never fails towards the creator.
  [[nodiscard]] static std::shared_ptr<Application> create(std::shared_ptr<core::Component> component,
                                                           ui::Desktop& desktop);
  Application(std::shared_ptr<core::Component> component, StartUpResult startUp);

  [[nodiscard]] static const automation::DispatchTable<Application>& dispatchTable();
  [[nodiscard]] static automation::BStr className();
  [[nodiscard]] static const typelib::CoClass& coClass();

  // Removes the button and menu, stores "EN" as language 0 or "JP" as 3 (exact letters) and
  // loads the catalogue in it, then builds the button and menu again in the language now
  // loaded. Any other text stores nothing and gives false; the rebuild happens all the same.
  bool UILanguage(automation::BStrView strLanguage);
  // Run the add-in's Open and Open/Get commands; synchronous, the result dropped.
  void OpenPresentation();
  void OpenGetPresentation();
  // Stores the sequence given as the place (1 to 7) of each section in section order:
  // Slides, Notes, Slide Master, Title Master, Notes Master, HandOut Master, Slides/Notes.
  // A place outside 1 to 7 leaves its section out. The sections are stored in the order of
  // their places with the gaps between places closed, so the stored count always matches the
  // items written: places 1 and 3 store two items, at indices 0 and 1.
  void TranslationSequence(const std::array<std::int16_t, 7>& places);
  // Removes the button and menu, then unloads the add-in "ZeltaJ" and takes it off
  // PowerPoint's add-in list; a list without it is no error. PowerPoint keeps running.
  void Quit();

  [[nodiscard]] ApplicationState state() const { return state_; }
  [[nodiscard]] const PowerPointApplication& powerPointApp() const { return PowerPointApp; }

 private:
  std::shared_ptr<core::Component> component_;
  ApplicationState state_;
  // Released with the object; nothing else is undone then.
  PowerPointApplication PowerPointApp;
};

// Registers "ZeltaPj.Application" in the runtime's class registry, creating its objects over
// `component`; the splash window stands on `desktop`, which must outlive the registration.
void registerApplication(automation::InProcessRuntime& runtime, std::shared_ptr<core::Component> component,
                         ui::Desktop& desktop);

}  // namespace zeltapj::host
