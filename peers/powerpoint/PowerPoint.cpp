// Running and quitting the PowerPoint stand-in.
#include "powerpoint/PowerPoint.h"

#include "powerpoint/AddIn.h"
#include "powerpoint/PresentationFiles.h"

#include <stdexcept>

namespace zeltapj::peers::powerpoint {

PowerPoint::PowerPoint(std::shared_ptr<const platform::FileSystem> fileSystem)
    : state_(std::make_shared<PowerPointState>(std::move(fileSystem))) {}

PowerPoint::~PowerPoint() {
  quit();
  // The placed macros may hold objects that hold this state; let the last of them go.
  state_->forgetAddinFiles();
}

void PowerPoint::start(automation::Runtime& runtime) {
  if (state_->running) return;
  ++state_->run;
  state_->running = true;
  state_->visible = false;
  state_->windowState = kWindowNormal;
  state_->macroRuns.clear();
  application_ = std::make_shared<Application>(state_, state_->run);
  runtime_ = &runtime;
  cookie_ = runtime.running().registerActive(kProgId, application_);
}

void PowerPoint::quit() {
  if (!state_->running) return;
  state_->running = false;
  // Add-ins unload as PowerPoint ends; their macros may hold PowerPoint's own objects.
  for (const std::shared_ptr<AddIn>& addIn : state_->addIns) addIn->setLoaded(false);
  state_->addIns.clear();
  // Its presentations close with it, unsaved changes and all.
  state_->presentations.clear();
  state_->active.reset();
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

std::vector<PowerPoint::AddinEntry> PowerPoint::addIns() const {
  std::vector<AddinEntry> entries;
  for (const std::shared_ptr<AddIn>& addIn : state_->addIns)
    entries.push_back({addIn->name(), addIn->fullName(), addIn->loaded()});
  return entries;
}

}  // namespace zeltapj::peers::powerpoint
