// WindowLinkFixture: the TM link working on the real editor window — the window installed with
// the link's commands, Lexaro with a memory, the segment matcher, and a headless desktop whose
// scripted user also answers the message boxes.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "automation/BStr.h"
#include "automation/InProcessRuntime.h"
#include "core/Component.h"
#include "editor/EditorWindowSeat.h"
#include "lexaro/Lexaro.h"
#include "platform/fakes/FakeServices.h"
#include "segmatcher/SegmentMatcher.h"
#include "tmlink/WindowCommandsOfLink.h"
#include "tmlink/clsLXRCommunicate.h"
#include "ui/HeadlessUi.h"

namespace zeltapj::tmlink::testing {

class WindowLinkTest : public ::testing::Test {
 protected:
  WindowLinkTest() {
    component->catalogue().LoadMessages(0);
    lexaro.start(runtime);
    lexaro.openMemory(u"C:\\TM\\project.tm");
    editor::WindowSetup setup;
    setup.createSegmentMatcher = [this] { return automation::ObjectPtr(matcher.createControl()); };
    setup.imageFolder = "/opt/zeltapj/toolbar";
    fillLinkCommands(setup.commands, *component);
    seat = editor::installEditorWindow(ui.desktop, *component, std::move(setup));
    component->tmLink = clsLXRCommunicate::create(*component);
    window().show();
  }
  ~WindowLinkTest() override {
    EXPECT_EQ(ui.messageBoxes->pendingAnswers(), 0u) << "scripted answers left unused";
    component->tmLink.reset();
  }

  [[nodiscard]] editor::frmPPWindow& window() { return seat->window(); }
  [[nodiscard]] clsLXRCommunicate& link() { return *component->tmLink; }
  [[nodiscard]] richtext::ctrlRTFBox& source() { return window().SourceText(); }
  [[nodiscard]] richtext::ctrlRTFBox& target() { return window().TargetText(); }

  // The segment as the add-in hands it over, then the search it starts.
  void searchFor(automation::BStrView sourceRtf) {
    source().setTextRTF(sourceRtf);
    (void)link().Search();
  }
  // A box's text without the end mark, paragraph breaks as CR LF.
  [[nodiscard]] static automation::BStr textOf(const richtext::ctrlRTFBox& box) {
    automation::BStr text;
    const richtext::CharactersObject characters = box.Characters();
    for (std::int32_t i = 1; i < characters.Count(); ++i) text += characters.Item(i).Text();
    return text;
  }
  void deliver() { ui.desktop.deliverPendingInput(); }

  automation::InProcessRuntime runtime;
  platform::fakes::FakeServices fakes;
  ui::HeadlessUi ui{fakes.clock, fakes.keyboard};
  ui::Script& script = *ui.script;
  // Declared before the component, so Lexaro is still there while the component's links go.
  peers::lexaro::Lexaro lexaro;
  peers::segmatcher::SegmentMatcher matcher;
  std::shared_ptr<core::Component> component =
      std::make_shared<core::Component>(runtime, fakes.services(), ui.messageBoxes);
  std::shared_ptr<editor::EditorWindowSeat> seat;
};

}  // namespace zeltapj::tmlink::testing
