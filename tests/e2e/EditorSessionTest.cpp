// A translator's session in the real editor window, through the bridge object: creation loads
// the window, ShowForm shows it modally until the scripted user closes it or the TM guard
// hides it, and the placement is in the settings afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "automation/Object.h"
#include "automation/InProcessRuntime.h"
#include "bridge/clsInCommunicate.h"
#include "core/Component.h"
#include "editor/EditorWindowSeat.h"
#include "lexaro/Lexaro.h"
#include "platform/fakes/FakeServices.h"
#include "powerpoint/PowerPoint.h"
#include "segmatcher/SegmentMatcher.h"
#include "tmlink/clsLXRCommunicate.h"
#include "ui/HeadlessUi.h"
#include "ui/Keys.h"

namespace zeltapj::editor::testing {
namespace {

using automation::BStr;
using automation::Variant;

// Wires a component, fake services and a headless desktop to an editor window, so a test can drive
// it through the bridge's late-bound calls. Each test queues the user's actions first, because
// ShowForm returns only once the window is closed or hidden. The command callbacks record what the
// window asks of its host, and the fake settings show what was stored.
class EditorSession : public ::testing::Test {
 protected:
  EditorSession() {
    WindowSetup setup;
    setup.createSegmentMatcher = [this] { return automation::ObjectPtr(matcher.createControl()); };
    setup.commands.NavigateLeft = [this] { commands.push_back("NavigateLeft"); };
    setup.commands.NavigateRight = [this] { commands.push_back("NavigateRight"); };
    setup.commands.UpdateLXRPlaceButtons = [this] { ++placeButtonRefreshes; };
    // Takes the target's RTF while the window is still loaded; after ShowForm returns it is
    // unloaded. seat is read when the command runs, since it is assigned only after the callbacks
    // have been handed over.
    setup.commands.SetCloseSegment = [this] {
      commands.push_back("SetCloseSegment");
      savedTarget = seat->window().TargetText().TextRTF();
    };
    seat = installEditorWindow(ui.desktop, *component, std::move(setup));
    bridge::registerInCommunicate(runtime, component);
    lexaro.start(runtime);
    lexaro.openMemory(u"C:\\TM\\project.tm");
    powerPoint.start(runtime);
  }

  // Yields the stored text, so numbers compare as strings such as "600"; a key never written gives
  // no value.
  [[nodiscard]] std::optional<BStr> placement(automation::BStrView key) const {
    return fakes.settings->value(u"KORVAL PPZelta", u"Environment", key);
  }

  // Declaration order matters from here on: ui takes the clock and keyboard from fakes, script
  // refers into ui, and component needs runtime, fakes and ui.
  automation::InProcessRuntime runtime;
  platform::fakes::FakeServices fakes;
  ui::HeadlessUi ui{fakes.clock, fakes.keyboard};
  ui::Script& script = *ui.script;
  std::shared_ptr<core::Component> component =
      std::make_shared<core::Component>(runtime, fakes.services(), ui.messageBoxes);
  peers::lexaro::Lexaro lexaro;
  peers::powerpoint::PowerPoint powerPoint{fakes.fileSystem};
  peers::segmatcher::SegmentMatcher matcher;
  std::shared_ptr<EditorWindowSeat> seat;
  std::vector<std::string> commands;
  int placeButtonRefreshes = 0;
  BStr savedTarget;
};

TEST_F(EditorSession, TheTranslatorResizesFormatsClosesAndSavesThenThePlacementIsStored) {
  automation::ObjectPtr bridge = runtime.createObject(u"ZeltaPj.clsInCommunicate");
  ASSERT_EQ(automation::get(bridge, u"ErrorValue"), Variant(0));
  // This reference is used again after the unload and after the second creation, so the seat must
  // keep the same window object throughout.
  frmPPWindow& w = seat->window();
  ASSERT_TRUE(w.isLoaded()) << "creation loads the window";
  EXPECT_FALSE(w.isVisible());

  bool boldBeforeClosing = false;
  // Ctrl+A selects the typed "Hola" so that Bold applies to it. The format is read before the
  // close, and the answer follows the close because closing raises the save prompt.
  script.resize("frmPPWindow", 9000, 6000)
      .move("frmPPWindow", 600, 450)
      .type(u"Hola")
      .key("A", ui::vbCtrlMask)
      .click("frmPPWindow.ToolsPP:Bold")
      .wait(2000)
      .run([&] { boldBeforeClosing = w.TargetText().Characters().Item(1).Format().value().bold; })
      .close("frmPPWindow")
      .answer(ui::MsgBoxResult::vbYes);
  EXPECT_EQ(automation::call(bridge, u"ShowForm"), Variant(0));

  EXPECT_FALSE(w.isLoaded());
  EXPECT_TRUE(boldBeforeClosing);
  EXPECT_EQ(commands, (std::vector<std::string>{"SetCloseSegment"}));
  EXPECT_NE(savedTarget.find(u"Hola"), BStr::npos) << "Set/Close saw the translation";
  // A lower bound, as the exact number of refreshes during the session is not what matters here.
  EXPECT_GE(placeButtonRefreshes, 1);
  ASSERT_EQ(ui.messageBoxes->shown().size(), 1u);
  EXPECT_EQ(ui.messageBoxes->shown()[0].box.title, u"Save Segment");
  EXPECT_EQ(placement(u"Left"), BStr(u"600"));
  EXPECT_EQ(placement(u"Top"), BStr(u"450"));
  EXPECT_EQ(placement(u"Width"), BStr(u"9000"));
  EXPECT_EQ(placement(u"Height"), BStr(u"6000"));

  // The next session opens where this one ended.
  bridge.reset();
  // ShowForm is not called again, so the bounds below come from creation alone.
  bridge = runtime.createObject(u"ZeltaPj.clsInCommunicate");
  EXPECT_EQ(w.bounds(), (ui::Rect{600, 450, 9000, 6000}));
}

TEST_F(EditorSession, TheTmGuardHidesTheWindowAndShowFormReturns) {
  automation::ObjectPtr bridge = runtime.createObject(u"ZeltaPj.clsInCommunicate");
  frmPPWindow& w = seat->window();
  // Starts true so that a false afterwards proves the scripted step ran and the guard refused.
  bool guard = true;
  script.run([&] {
    lexaro.quit();
    guard = component->tmLink->EnsureLXRReady();
  });
  // Must be queued before ShowForm: the guard asks for Lexaro inside that call, and Cancel makes
  // it give up.
  ui.messageBoxes->answer(ui::MsgBoxResult::vbCancel);
  EXPECT_EQ(automation::call(bridge, u"ShowForm"), Variant(0));
  EXPECT_FALSE(guard);
  EXPECT_FALSE(w.isLoaded()) << "ShowForm unloads the hidden window";
  EXPECT_EQ(component->errorValue(), 1);
  // No step resizes the window, so its unchanged width is stored, even when the guard ends the
  // session.
  EXPECT_EQ(placement(u"Width"), BStr(u"7500"));
}

}  // namespace
}  // namespace zeltapj::editor::testing
