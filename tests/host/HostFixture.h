// HostFixture: a component beside a PowerPoint stand-in that shares its clipboard and has the
// scripted add-in placed in its file system, ready to start and load it.
#pragma once

#include <gtest/gtest.h>

#include "addin/ScriptedAddin.h"
#include "automation/InProcessRuntime.h"
#include "core/Component.h"
#include "platform/fakes/FakeServices.h"
#include "powerpoint/PowerPoint.h"
#include "ui/HeadlessMessageBoxes.h"

#include <memory>

namespace zeltapj::host {

class HostFixture : public ::testing::Test {
 protected:
  static constexpr const char16_t* kAddinPath = u"/opt/zeltapj/Templates/ZeltaJ.ppa";

  HostFixture() {
    fakes.fileSystem->addFile(kAddinPath);
    powerPoint.placeAddinFile(kAddinPath, addin.project());
  }

  // PowerPoint running with the add-in loaded.
  void startPowerPointWithAddin() {
    powerPoint.start(runtime);
    powerPoint.installAddin(kAddinPath);
  }

  automation::InProcessRuntime runtime;
  platform::fakes::FakeServices fakes;
  std::shared_ptr<ui::HeadlessMessageBoxes> boxes = std::make_shared<ui::HeadlessMessageBoxes>();
  core::Component component{runtime, fakes.services(), boxes};
  peers::addin::ScriptedAddin addin;
  peers::powerpoint::PowerPoint powerPoint{fakes.fileSystem, fakes.clipboard};
};

}  // namespace zeltapj::host
