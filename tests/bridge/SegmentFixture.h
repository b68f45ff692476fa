// SegmentFixture: a bridge object created as the add-in creates it, over the real editor
// window with its boxes, Lexaro with a memory, PowerPoint and the segment matcher stand-in;
// members are called by name with by-reference arguments, and the lookups a new source starts
// are counted as Lexaro sees them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "automation/InProcessRuntime.h"
#include "automation/Object.h"
#include "bridge/clsInCommunicate.h"
#include "core/Component.h"
#include "editor/EditorWindowSeat.h"
#include "lexaro/Lexaro.h"
#include "platform/fakes/FakeServices.h"
#include "powerpoint/PowerPoint.h"
#include "segmatcher/SegmentMatcher.h"
#include "tmlink/clsLXRCommunicate.h"
#include "ui/HeadlessUi.h"

namespace zeltapj::bridge::testing {

class SegmentTest : public ::testing::Test {
 protected:
  SegmentTest() {
    editor::WindowSetup setup;
    setup.createSegmentMatcher = [this] { return automation::ObjectPtr(matcher.createControl()); };
    seat = editor::installEditorWindow(ui.desktop, *component, std::move(setup));
    registerInCommunicate(runtime, component);
    lexaro.start(runtime);
    lexaro.openMemory(u"C:\\TM\\project.tm");
    powerPoint.start(runtime);
  }

  // Created after the test's own set-up (the log switch, for one).
  const automation::ObjectPtr& bridge() {
    if (!bridge_) bridge_ = runtime.createObject(u"ZeltaPj.clsInCommunicate");
    return bridge_;
  }

  // A property written as the add-in writes it: the value by reference.
  void put(automation::BStrView name, automation::Variant value) {
    automation::put(bridge(), name, automation::Variant::byRef(value));
  }
  [[nodiscard]] automation::BStr getString(automation::BStrView name) {
    return automation::get(bridge(), name).string();
  }

  [[nodiscard]] editor::frmPPWindow& window() { return seat->window(); }
  [[nodiscard]] richtext::ctrlRTFBox& source() { return window().SourceText(); }
  [[nodiscard]] richtext::ctrlRTFBox& target() { return window().TargetText(); }

  void enableLog() { fakes.settings->preset(u"PPWindow", u"Log", u"Log", u"True"); }
  [[nodiscard]] std::string logContents() const {
    return fakes.textFiles->contents(u"/opt/zeltapj/LogFile.txt").value_or("<no file>");
  }

  automation::InProcessRuntime runtime;
  platform::fakes::FakeServices fakes;
  ui::HeadlessUi ui{fakes.clock, fakes.keyboard};
  std::shared_ptr<core::Component> component =
      std::make_shared<core::Component>(runtime, fakes.services(), ui.messageBoxes);
  peers::lexaro::Lexaro lexaro;
  peers::powerpoint::PowerPoint powerPoint{fakes.fileSystem};
  peers::segmatcher::SegmentMatcher matcher;
  std::shared_ptr<editor::EditorWindowSeat> seat;
  // The memory searches Lexaro was asked for since the last resetSearches.
  [[nodiscard]] std::size_t searches() const { return lexaro.searches().size() - searchesBefore_; }
  void resetSearches() { searchesBefore_ = lexaro.searches().size(); }

 private:
  automation::ObjectPtr bridge_;
  std::size_t searchesBefore_ = 0;
};

}  // namespace zeltapj::bridge::testing
