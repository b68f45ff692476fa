// PowerPoint: the stand-in for the presentation program — starting and quitting it in an
// automation runtime, the add-in files it can load, its open presentations, a user's clicks on
// its command bars, and the knobs and records tests use to arrange and inspect it.
#pragma once

#include "addin/MacroProject.h"
#include "automation/BStr.h"
#include "automation/InProcessRuntime.h"
#include "platform/FileSystem.h"
#include "platform/Clipboard.h"
#include "powerpoint/Application.h"
#include "powerpoint/CommandBarTree.h"
#include "common/MemberKnobs.h"
#include "powerpoint/PowerPointState.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace zeltapj::peers::powerpoint {

class PowerPoint {
 public:
  static constexpr automation::BStrView kProgId = u"PowerPoint.Application";

  // AddIns.Add asks `fileSystem` whether an add-in file exists; PasteFace takes its pictures
  // from `clipboard`, the one the component and the user share. Without one PowerPoint has a
  // clipboard of its own that nobody else writes to.
  explicit PowerPoint(std::shared_ptr<const platform::FileSystem> fileSystem,
                      std::shared_ptr<platform::Clipboard> clipboard = nullptr);
  ~PowerPoint();
  PowerPoint(const PowerPoint&) = delete;
  PowerPoint& operator=(const PowerPoint&) = delete;

  // Runs: registers a new application object under kProgId in the runtime's running-object
  // table, hidden, in the normal window state, with an empty add-in list. The runtime must
  // outlive the run. Starting while running does nothing.
  void start(automation::InProcessRuntime& runtime);
  // Ends the run: unloads and drops the add-ins, drops the temporary command bars and controls,
  // closes the presentations and revokes the registration. Objects handed out so far raise
  // errors::kDisconnected from now on, as those of an ended server do.
  void quit();
  [[nodiscard]] bool running() const { return state_->running; }

  // The macros that loading the add-in file at `path` makes reachable; kept across runs. The
  // file itself must also exist in the file system for AddIns.Add to take it.
  void placeAddinFile(automation::BStrView path, std::shared_ptr<addin::MacroProject> project);
  // Arranges the add-in at `path` in the list, loaded, as AddIns.Add and Loaded = -1 would,
  // without counting calls or injecting failures. Needs a running PowerPoint.
  void installAddin(automation::BStrView path);

  // Arrangement and inspection of the window.
  void setVisible(bool visible) { state_->visible = visible; }
  void setWindowState(std::int32_t windowState) { state_->windowState = windowState; }
  [[nodiscard]] bool visible() const { return state_->visible; }
  [[nodiscard]] std::int32_t windowState() const { return state_->windowState; }

  struct AddinEntry {
    automation::BStr name;
    automation::BStr fullName;
    bool loaded = false;
  };
  // The add-in list in order.
  [[nodiscard]] std::vector<AddinEntry> addIns() const;

  // Every macro path given to Run this run, found or not, in order.
  [[nodiscard]] const std::vector<automation::BStr>& macroRuns() const { return state_->macroRuns; }

  // Typed access to the presentations, as Presentations.Open, the list and ActivePresentation
  // give them, without counting calls or injecting failures. Open raises Open's automation
  // errors; it needs a running PowerPoint.
  std::shared_ptr<presentation::Presentation> openPresentation(automation::BStrView path, bool withWindow = true);
  // A presentation built in the model rather than read from a file, as a host that makes one in
  // its own process hands it over: added to the open presentations under its full name and,
  // with a window, made the active one. Adding one that is open already changes nothing. Needs
  // a running PowerPoint.
  void addPresentation(std::shared_ptr<presentation::Presentation> presentation, bool withWindow = true);
  // Save and SaveAs, with their automation errors, without counting calls or injecting failures.
  void savePresentation(presentation::Presentation& presentation);
  void savePresentationAs(presentation::Presentation& presentation, automation::BStrView path);
  [[nodiscard]] const std::vector<OpenPresentation>& presentations() const { return state_->presentations; }
  // Null when no presentation has the active window.
  [[nodiscard]] const std::shared_ptr<presentation::Presentation>& activePresentation() const { return state_->active; }

  [[nodiscard]] MemberKnobs& knobs() { return state_->knobs; }

  // The command bars, to arrange and inspect them directly.
  [[nodiscard]] CommandBarTree& commandBars() { return *state_->commandBars; }
  // The control a user reaches from the bar named `bar` by following exact captions, visible
  // controls only: {"Korva&l", "Lan&guage", "&English"} from "Menu Bar". Null when there is none.
  [[nodiscard]] std::shared_ptr<ControlNode> control(automation::BStrView bar,
                                                     std::initializer_list<automation::BStrView> captions) const;
  [[nodiscard]] std::shared_ptr<ControlNode> menuItem(std::initializer_list<automation::BStrView> captions) const {
    return control(u"Menu Bar", captions);
  }
  // Whether a user can click the control: PowerPoint runs, and the control, every popup above
  // it and its bar are there, visible and (the controls) enabled.
  [[nodiscard]] bool clickable(const ControlNode& control) const;
  // A user's click: runs the control's OnAction macro through Run and yields its result; a
  // popup only opens. The macro's errors pass through. Clicking what a user cannot click is a
  // mistake in the test and throws std::logic_error.
  automation::Variant click(const std::shared_ptr<ControlNode>& control);

  // The running application object, null while not running.
  [[nodiscard]] const std::shared_ptr<Application>& application() const { return application_; }

 private:
  std::shared_ptr<PowerPointState> state_;
  std::shared_ptr<Application> application_;
  automation::InProcessRuntime* runtime_ = nullptr;
  automation::RunningObjectTable::Cookie cookie_ = 0;
};

}  // namespace zeltapj::peers::powerpoint
