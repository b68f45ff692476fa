// Running and quitting the PowerPoint stand-in.
#include "powerpoint/PowerPoint.h"

#include "platform/InProcessClipboard.h"
#include "powerpoint/AddIn.h"
#include "powerpoint/CommandBarControl.h"
#include "powerpoint/PresentationFiles.h"

#include <algorithm>
#include <stdexcept>

namespace zeltapj::peers::powerpoint {

// The state is made once here and outlives each single run: quitting empties parts of it, while
// the placed add-in files and the lasting command bars carry over to the next start.
PowerPoint::PowerPoint(std::shared_ptr<const platform::FileSystem> fileSystem,
                       std::shared_ptr<platform::Clipboard> clipboard)
    : state_(std::make_shared<PowerPointState>(
          std::move(fileSystem), clipboard ? std::move(clipboard) : std::make_shared<platform::InProcessClipboard>())) {}

PowerPoint::~PowerPoint() {
  quit();
  // The placed macros may hold objects that hold this state; let the last of them go.
  state_->forgetAddinFiles();
}

void PowerPoint::start(automation::InProcessRuntime& runtime) {
  if (state_->running) return;
  // Raised before the application object is made, so that object carries the new number. Objects
  // from an earlier run still pass their old number to the state's enter, which is how they are
  // told apart after a restart.
  ++state_->run;
  state_->running = true;
  state_->visible = false;
  state_->windowState = kWindowNormal;
  // Cleared on starting and not on quitting, so the macro paths of a finished run can still be
  // read after it has ended.
  state_->macroRuns.clear();
  application_ = std::make_shared<Application>(state_, state_->run);
  runtime_ = &runtime;
  cookie_ = runtime.running().registerActive(kProgId, application_);
}

void PowerPoint::quit() {
  if (!state_->running) return;
  // Cleared before the teardown, so a quit reached again from an unloading add-in returns at once.
  state_->running = false;
  // Add-ins unload as PowerPoint ends; their macros may hold PowerPoint's own objects.
  for (const std::shared_ptr<AddIn>& addIn : state_->addIns) addIn->setLoaded(false);
  state_->addIns.clear();
  state_->commandBars->dropTemporary();
  // Its presentations close with it, unsaved changes and all.
  state_->presentations.clear();
  // This is a second owning pointer; emptying the list alone would keep the active presentation
  // alive.
  state_->active.reset();
  // The cookie is valid only in the table that issued it, so the runtime pointer is dropped after
  // this call.
  runtime_->running().revoke(cookie_);
  runtime_ = nullptr;
  application_.reset();
}

void PowerPoint::placeAddinFile(automation::BStrView path, std::shared_ptr<addin::MacroProject> project) {
  state_->placeAddinFile(path, std::move(project));
}

void PowerPoint::installAddin(automation::BStrView path) {
  // A test arranging a PowerPoint that is not there has a mistake in it, not a condition.
  if (!state_->running) throw std::logic_error("installAddin needs a running PowerPoint");
  state_->addAddin(path)->setLoaded(true);
}

std::shared_ptr<presentation::Presentation> PowerPoint::openPresentation(automation::BStrView path, bool withWindow) {
  if (!state_->running) throw std::logic_error("openPresentation needs a running PowerPoint");
  return openPresentationFile(*state_, path, false, withWindow);
}

void PowerPoint::addPresentation(std::shared_ptr<presentation::Presentation> presentation, bool withWindow) {
  if (!state_->running) throw std::logic_error("addPresentation needs a running PowerPoint");
  if (!presentation) throw std::logic_error("addPresentation needs a presentation");
  if (state_->isOpen(*presentation)) return;
  // The list takes a copy of the pointer, because the next line may still move the original into
  // the active slot. Without a window the active presentation stays as it was.
  state_->presentations.push_back({presentation, withWindow, false});
  if (withWindow) state_->active = std::move(presentation);
}

void PowerPoint::savePresentation(presentation::Presentation& presentation) {
  savePresentationFile(*state_, presentation);
}

void PowerPoint::savePresentationAs(presentation::Presentation& presentation, automation::BStrView path) {
  savePresentationFileAs(*state_, presentation, path);
}

std::vector<PowerPoint::AddinEntry> PowerPoint::addIns() const {
  std::vector<AddinEntry> entries;
  for (const std::shared_ptr<AddIn>& addIn : state_->addIns)
    entries.push_back({addIn->name(), addIn->fullName(), addIn->loaded()});
  return entries;
}

std::shared_ptr<ControlNode> PowerPoint::control(automation::BStrView bar,
                                              std::initializer_list<automation::BStrView> captions) const {
  const std::shared_ptr<CommandBarNode> start = state_->commandBars->bar(bar);
  if (!start || !start->visible || captions.size() == 0) return nullptr;
  const std::vector<std::shared_ptr<ControlNode>>* list = &start->controls;
  std::shared_ptr<ControlNode> found;
  for (automation::BStrView caption : captions) {
    if (list == nullptr) return nullptr;
    // Hidden controls are passed over, so a visible one later in the list with the same caption is
    // found. A disabled one still matches; clickable is what rejects it.
    const auto it = std::find_if(list->begin(), list->end(), [&](const std::shared_ptr<ControlNode>& control) {
      return control->visible && control->caption == caption;
    });
    if (it == list->end()) return nullptr;
    found = *it;
    // With "Korva&l", "Lan&guage", "&English", the first two popups each supply the next list; a
    // button at the end sets null, so a fourth caption would find nothing.
    list = found->isPopup() ? &found->controls : nullptr;
  }
  return found;
}

// Climbs from the control through its enclosing popups to the outermost one, whose bar link is
// then checked. A button two popups deep takes three rounds. A control with neither link alive is
// not clickable.
bool PowerPoint::clickable(const ControlNode& control) const {
  if (!state_->running) return false;
  const ControlNode* current = &control;
  while (true) {
    if (current->deleted || !current->visible || !current->enabled) return false;
    const std::shared_ptr<ControlNode> popup = current->popup.lock();
    if (!popup) break;
    current = popup.get();
  }
  const std::shared_ptr<CommandBarNode> bar = current->bar.lock();
  return bar && !bar->deleted && bar->visible;
}

automation::Variant PowerPoint::click(const std::shared_ptr<ControlNode>& control) {
  if (!control || !clickable(*control)) throw std::logic_error("click on a control a user cannot reach");
  // A local owner, since the macro may quit PowerPoint, which resets the member while the call is
  // still running.
  const std::shared_ptr<Application> application = application_;
  return runOnAction(*control, [&](automation::BStrView macroPath) { return application->runWithoutArguments(macroPath); });
}

}  // namespace zeltapj::peers::powerpoint
