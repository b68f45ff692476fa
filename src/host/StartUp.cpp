// Start-up of an Application object: the running or a new PowerPoint, the add-in, the button
// and menu, and the two messages of a failed start.
#include "host/StartUp.h"

#include "automation/Error.h"
#include "core/Component.h"
#include "core/IgnoreErrors.h"
#include "host/AddinMacros.h"
#include "host/CommandBarMenus.h"
#include "host/frmSplash.h"
#include "typelib/LangIDs.h"
#include "ui/MsgBoxStyle.h"

#include <cstdint>
#include <optional>

namespace zeltapj::host {

using automation::BStr;

namespace {

constexpr BStr::value_type kAddinFile[] = u"Templates\\ZeltaJ.ppa";
constexpr std::int16_t kWindowMaximised = 3;
constexpr std::int32_t kPowerPointAddinLoaded = -1;

constexpr int kErrorTitle = 0;         // "Error"
constexpr int kFatalErrorTitle = 30;   // "Fatal Error"
constexpr int kNoPowerPoint = 31;      // "... error finding PowerPoint!" CR "Unable to Continue"
constexpr int kUnableToContinue = 32;  // "Unable to Continue"

void showError(core::Component& component, int prompt, int title) {
  ui::MsgBoxStyle style;
  style.icon = ui::MsgBoxIcon::vbCritical;
  style.setForeground = true;
  (void)component.messageBoxes().show(component.Messages(prompt), style, component.Messages(title));
}

PowerPointApplication runningPowerPoint(core::Component& component) {
  return PowerPointApplication(component.runtime().getObject(PowerPointApplication::kProgId));
}

// Whether the running PowerPoint has the add-in loaded; no PowerPoint, no such add-in or any
// other error on the way means it has not.
bool IsAddInLoaded(core::Component& component) {
  bool loaded = false;
  (void)core::ignoreErrors([&] {
    loaded = runningPowerPoint(component).AddIns().Item(AddinMacros::project).Loaded() == kPowerPointAddinLoaded;
  });
  return loaded;
}

// The running PowerPoint, else a new one; when neither can be had the user is told with
// message 31 and the result is empty.
PowerPointApplication GetPowerPoint(core::Component& component, frmSplash& splash) {
  std::optional<std::int32_t> failure;
  try {
    return runningPowerPoint(component);
  } catch (const automation::Error& e) {
    failure = e.number();
  }
  if (failure == automation::errc::CannotCreateObject) {
    try {
      return PowerPointApplication(component.runtime().createObject(PowerPointApplication::kProgId));
    } catch (const automation::Error&) {
      // Told below, as a lookup that failed otherwise.
    }
  }
  splash.unload();
  showError(component, kNoPowerPoint, kErrorTitle);
  return {};
}

StartUpResult install(core::Component& component, frmSplash& splash) {
  splash.showDuringStartUp();
  component.catalogue().LoadMessages(component.settings().GetLanguage());
  PowerPointApplication powerPoint = GetPowerPoint(component, splash);
  powerPoint.setVisible(true);
  const std::int16_t windowState = powerPoint.WindowState();
  powerPoint.setWindowState(kWindowMaximised);
  const PowerPointAddIns addIns = powerPoint.AddIns();
  (void)addIns.Add(addinFilePath(component));
  addIns.Item(AddinMacros::project).setLoaded(kPowerPointAddinLoaded);
  BuildCommandBars(component);
  powerPoint.setWindowState(windowState);
  splash.unload();
  return {ApplicationState::Attached, std::move(powerPoint)};
}

}  // namespace

BStr addinFilePath(const core::Component& component) {
  const platform::FileSystem& files = *component.services().fileSystem;
  return files.joinPath(files.componentFolder(), kAddinFile);
}

StartUpResult StartUp(core::Component& component, ui::Desktop& desktop) {
  if (IsAddInLoaded(component)) {
    // Nothing is installed again, but the object can still drive the PowerPoint the add-in
    // runs in, so that its commands work as they do on the object that installed it.
    StartUpResult detached{ApplicationState::Detached, {}};
    (void)core::ignoreErrors([&] { detached.powerPoint = runningPowerPoint(component); });
    return detached;
  }
  frmSplash splash(desktop);
  try {
    return install(component, splash);
  } catch (const automation::Error&) {
    // From here on errors are ignored; what the steps changed in PowerPoint stays.
    (void)core::ignoreErrors([&] { splash.unload(); });
    // A failure before the catalogue was first loaded (an unreadable language setting) would
    // otherwise show an empty box; English is what every unknown language shows.
    if (component.Messages(kUnableToContinue).empty()) component.catalogue().LoadMessages(typelib::LANG_ENGLISH);
    (void)core::ignoreErrors([&] { showError(component, kUnableToContinue, kFatalErrorTitle); });
    return {ApplicationState::Failed, {}};
  }
}

void RemoveAddin(const PowerPointApplication& powerPoint) {
  const PowerPointAddIns addIns = powerPoint.AddIns();
  const std::int32_t count = addIns.Count();
  for (std::int32_t i = 1; i <= count; ++i) {
    const PowerPointAddIn addIn = addIns.Item(i);
    if (!automation::equalsIgnoringCase(addIn.Name(), AddinMacros::project)) continue;
    addIn.setLoaded(0);
    addIns.Remove(addIn.FullName());
    return;
  }
}

}  // namespace zeltapj::host
