// EditorFixture: the editor window installed on a component over fake services, with Lexaro
// running with a memory, the segment matcher stand-in, a headless desktop whose scripted user
// also answers the message boxes, and the window's outside commands recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "automation/InProcessRuntime.h"
#include "core/Component.h"
#include "editor/EditorWindowSeat.h"
#include "lexaro/Lexaro.h"
#include "platform/fakes/FakeHelpService.h"
#include "platform/fakes/FakeServices.h"
#include "segmatcher/SegmentMatcher.h"
#include "ui/HeadlessUi.h"

namespace zeltapj::editor::testing {

class EditorTest : public ::testing::Test {
 protected:
  EditorTest() {
    lexaro.start(runtime);
    lexaro.openMemory(u"C:\\TM\\project.tm");
    component->catalogue().LoadMessages(0);
  }

  // The window, made on first use so that a test can set up settings and fonts first.
  frmPPWindow& window() {
    if (!seat) seat = installEditorWindow(ui.desktop, *component, setup());
    return seat->window();
  }
  // Loaded and shown modelessly, as the translator sees it; the script's steps then run
  // with deliver().
  frmPPWindow& shown() {
    window().show();
    return window();
  }
  void deliver() { ui.desktop.deliverPendingInput(); }

  WindowSetup setup() {
    WindowSetup s;
    s.createSegmentMatcher = [this] { return automation::ObjectPtr(matcher.createControl()); };
    s.imageFolder = "/opt/zeltapj/toolbar";
    auto record = [this](std::string what) { return [this, what] { commands.push_back(what); }; };
    for (const WindowCommandEntry& entry : kWindowCommands) s.commands.*entry.command = record(entry.name);
    s.commands.SetCloseSegment = [this] {
      commands.push_back("SetCloseSegment");
      if (setCloseFails) throw automation::Error(automation::errc::ActionNotSupported);
    };
    return s;
  }

  [[nodiscard]] std::optional<automation::BStr> placement(automation::BStrView key) const {
    return fakes.settings->value(u"KORVAL PPZelta", u"Environment", key);
  }

  automation::InProcessRuntime runtime;
  platform::fakes::FakeServices fakes;
  ui::HeadlessUi ui{fakes.clock, fakes.keyboard};
  ui::Script& script = *ui.script;
  // The help service the component was given, which the window and the add-in call.
  std::shared_ptr<platform::fakes::FakeHelpService> help = fakes.help;
  std::shared_ptr<core::Component> component =
      std::make_shared<core::Component>(runtime, fakes.services(), ui.messageBoxes);
  peers::lexaro::Lexaro lexaro;
  peers::segmatcher::SegmentMatcher matcher;
  std::vector<std::string> commands;
  bool setCloseFails = false;
  std::shared_ptr<EditorWindowSeat> seat;
};

}  // namespace zeltapj::editor::testing
