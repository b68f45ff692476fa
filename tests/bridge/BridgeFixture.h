// BridgeFixture: one component context over fake services and headless message boxes, with
// the Lexaro and PowerPoint stand-ins and an editor window that records what is done to it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "automation/Conversions.h"
#include "automation/Object.h"
#include "automation/InProcessRuntime.h"
#include "bridge/clsInCommunicate.h"
#include "core/Component.h"
#include "lexaro/Lexaro.h"
#include "platform/fakes/FakeServices.h"
#include "powerpoint/PowerPoint.h"
#include "support/RecordingEditorWindow.h"
#include "ui/HeadlessMessageBoxes.h"

namespace zeltapj::bridge::testing {

using zeltapj::testing::RecordingEditorWindow;

class BridgeFixture : public ::testing::Test {
 protected:
  BridgeFixture() {
    component = std::make_shared<core::Component>(runtime, fakes.services(), boxes);
    component->setEditorWindow(editor);
    registerInCommunicate(runtime, component);
  }

  // Lexaro running with an open memory, PowerPoint running: every link can be made.
  void startEverything() {
    lexaro.start(runtime);
    lexaro.openMemory(u"C:\\TM\\project.tm");
    powerPoint.start(runtime);
  }

  [[nodiscard]] automation::ObjectPtr createBridge() { return runtime.createObject(u"ZeltaPj.clsInCommunicate"); }

  [[nodiscard]] static std::int32_t errorValueOf(const automation::ObjectPtr& bridge) {
    return automation::get(bridge, u"ErrorValue").longValue();
  }

  void enableLog(const char16_t* value = u"True") {
    fakes.settings->preset(u"PPWindow", u"Log", u"Log", value);
  }
  [[nodiscard]] std::string logContents() const {
    return fakes.textFiles->contents(u"/opt/zeltapj/LogFile.txt").value_or("<no file>");
  }

  automation::InProcessRuntime runtime;
  platform::fakes::FakeServices fakes;
  std::shared_ptr<ui::HeadlessMessageBoxes> boxes = std::make_shared<ui::HeadlessMessageBoxes>();
  std::shared_ptr<RecordingEditorWindow> editor = std::make_shared<RecordingEditorWindow>();
  std::shared_ptr<core::Component> component;
  peers::lexaro::Lexaro lexaro;
  peers::powerpoint::PowerPoint powerPoint{fakes.fileSystem};
};

}  // namespace zeltapj::bridge::testing
