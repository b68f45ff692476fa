// The Application object's members and its class registration.
#include "host/Application.h"

#include "automation/Conversions.h"
#include "core/Component.h"
#include "host/AddinMacros.h"
#include "host/CommandBarMenus.h"
#include "host/TranslationSequenceStore.h"
#include "typelib/DispatchBinding.h"
#include "typelib/LangIDs.h"
#include "typelib/ZeltaPjLibrary.h"

namespace zeltapj::host {

using automation::Arguments;
using automation::Variant;

std::shared_ptr<Application> Application::create(std::shared_ptr<core::Component> component, ui::Desktop& desktop) {
  // StartUp borrows the component, so it has to run before the next line hands the pointer over to
  // the new object.
  StartUpResult startUp = StartUp(*component, desktop);
  return std::make_shared<Application>(std::move(component), std::move(startUp));
}

Application::Application(std::shared_ptr<core::Component> component, StartUpResult startUp)
    : component_(std::move(component)), state_(startUp.state), PowerPointApp(std::move(startUp.powerPoint)) {}

const automation::DispatchTable<Application>& Application::dispatchTable() {
  // Built on the first call and then shared by every Application, so the handlers capture nothing
  // and reach their object through self.
  static const typelib::DispatchBinding<Application> binding = [] {
    typelib::DispatchBinding<Application> b(u"_Application");
    b.method(u"UILanguage", [](Application& self, Arguments& args) -> Variant {
      return self.UILanguage(automation::cStr(args[0]));
    });
    b.method(u"OpenPresentation", [](Application& self, Arguments&) -> Variant {
      self.OpenPresentation();
      return {};
    });
    b.method(u"OpenGetPresentation", [](Application& self, Arguments&) -> Variant {
      self.OpenGetPresentation();
      return {};
    });
    b.method(u"TranslationSequence", [](Application& self, Arguments& args) -> Variant {
      std::array<std::int16_t, 7> places{};
      // All seven places are converted before the call below, so an argument that cannot be
      // converted raises before anything is stored.
      for (std::size_t i = 0; i < places.size(); ++i) places[i] = automation::cInt(args[i]);
      self.TranslationSequence(places);
      return {};
    });
    b.method(u"Quit", [](Application& self, Arguments&) -> Variant {
      self.Quit();
      return {};
    });
    return b;
  }();
  return binding.table();
}

const typelib::CoClass& Application::coClass() {
  static const typelib::CoClass& entry = typelib::zeltaPjClass(u"Application");
  return entry;
}

automation::BStr Application::className() { return automation::BStr(coClass().name); }

// The old controls go first because BuildCommandBars leaves a tagged button or menu it finds with
// its captions. For "JP" the stored 3 decides which language item shows as pressed, while the
// loaded catalogue supplies the captions, so each branch has to update both.
bool Application::UILanguage(automation::BStrView strLanguage) {
  core::Component& c = *component_;
  RemoveCommandBars(c);
  bool known = true;
  if (strLanguage == u"EN") {
    c.settings().write(core::setting::PPWindow, core::setting::Options, core::setting::Lang, u"0");
    c.catalogue().LoadMessages(typelib::LANG_ENGLISH);
  } else if (strLanguage == u"JP") {
    c.settings().write(core::setting::PPWindow, core::setting::Options, core::setting::Lang, u"3");
    c.catalogue().LoadMessages(typelib::LANG_JAPANESE);
  } else {
    known = false;
  }
  // Runs for an unknown text too, since the controls are already gone by now: "en" in small
  // letters brings them back with the catalogue left as it was.
  BuildCommandBars(c);
  return known;
}

void Application::OpenPresentation() {
  // Holds the object until Run returns, even if the last outside reference is dropped meanwhile;
  // lock() gives null instead of throwing when no shared_ptr owns the object.
  const std::shared_ptr<automation::Object> keep = weak_from_this().lock();
  const PowerPointApplication app = PowerPointApp;
  (void)app.Run(AddinMacros::PPWinOpen);
}

void Application::OpenGetPresentation() {
  const std::shared_ptr<automation::Object> keep = weak_from_this().lock();
  const PowerPointApplication app = PowerPointApp;
  (void)app.Run(AddinMacros::PPWinOpenGet);
}

void Application::TranslationSequence(const std::array<std::int16_t, 7>& places) {
  writeSequence(component_->settings(), sequenceFromPlaces(places));
}

void Application::Quit() {
  // Looks up the running PowerPoint afresh, whereas the next step uses the reference kept since
  // start-up; an error here ends Quit before the add-in is touched.
  RemoveCommandBars(*component_);
  RemoveAddin(PowerPointApp);
}

void registerApplication(automation::InProcessRuntime& runtime, std::shared_ptr<core::Component> component,
                         ui::Desktop& desktop) {
  const typelib::CoClass& info = Application::coClass();
  // The factory's own copy of component keeps it alive with the registration, while desktop is
  // only referenced. Each creation goes through create and so runs StartUp again.
  runtime.classes().add({automation::BStr(info.progId), typelib::toString(info.clsid), info.creatable,
                         [component, &desktop] { return Application::create(component, desktop); }});
}

}  // namespace zeltapj::host
