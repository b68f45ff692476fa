// LinkFixture: a component with fake services, a scripted user answering message boxes, a
// fake editor window and the Lexaro stand-in in the same automation runtime.
#pragma once

#include "automation/InProcessRuntime.h"
#include "core/Component.h"
#include "lexaro/Lexaro.h"
#include "platform/fakes/FakeServices.h"
#include "support/RecordingEditorWindow.h"
#include "tmlink/clsLXRCommunicate.h"
#include "ui/HeadlessMessageBoxes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace zeltapj::tmlink::testing {

class LinkFixture : public ::testing::Test {
 protected:
  LinkFixture();
  ~LinkFixture() override;

  void startLexaroWithMemory(automation::BStrView fileName = u"C:\\TM\\project.tm");
  // The message box style of both dialogs: Retry and Cancel with the warning icon.
  [[nodiscard]] static ui::MsgBoxStyle retryCancelWarning();
  // The two prompts joined as the dialogs show them, in the catalogue's current language.
  [[nodiscard]] automation::BStr joined(int first, int second) const;
  [[nodiscard]] std::uint64_t pausedMs() const { return fakes.clock->sleptMs(); }

  automation::InProcessRuntime runtime;
  platform::fakes::FakeServices fakes;
  std::shared_ptr<ui::HeadlessMessageBoxes> user = std::make_shared<ui::HeadlessMessageBoxes>();
  std::shared_ptr<zeltapj::testing::RecordingEditorWindow> window =
      std::make_shared<zeltapj::testing::RecordingEditorWindow>();
  // Declared before the component, so Lexaro is still there while the component's links go.
  peers::lexaro::Lexaro lexaro;
  core::Component component;
};

}  // namespace zeltapj::tmlink::testing
