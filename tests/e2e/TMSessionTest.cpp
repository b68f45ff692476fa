// A translator's session with the translation memory, through the bridge object and the real
// editor window: the segment's search with its match display, match navigation by clicks, the
// timer's refresh of the term and placeable buttons, fetching, inserting and storing, and
// Lexaro failing mid-session with the guard's dialogs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "automation/InProcessRuntime.h"
#include "automation/Object.h"
#include "bridge/clsInCommunicate.h"
#include "core/Component.h"
#include "editor/EditorWindowSeat.h"
#include "lexaro/Lexaro.h"
#include "platform/fakes/FakeServices.h"
#include "powerpoint/PowerPoint.h"
#include "segmatcher/SegmentMatcher.h"
#include "tmlink/WindowCommandsOfLink.h"
#include "tmlink/clsLXRCommunicate.h"
#include "ui/HeadlessUi.h"

namespace zeltapj::editor::testing {
namespace {

using automation::BStr;
using automation::Variant;

class TMSession : public ::testing::Test {
 protected:
  // The link's commands have to be in the setup before it is moved into installEditorWindow. The
  // two units differ only in the tray number, so a segment about one tray finds its own unit as
  // the exact match and the other as a fuzzy one.
  TMSession() {
    WindowSetup setup;
    setup.createSegmentMatcher = [this] { return automation::ObjectPtr(matcher.createControl()); };
    tmlink::fillLinkCommands(setup.commands, *component);
    seat = installEditorWindow(ui.desktop, *component, std::move(setup));
    bridge::registerInCommunicate(runtime, component);
    lexaro.start(runtime);
    lexaro.openMemory(u"C:\\TM\\printer.tm");
    // Only this translation carries \ansicpg1252, so fetching it shows whether the whole control
    // word is removed from the header.
    lexaro.addUnit(u"{\\rtf1\\ansi Paper jam in tray 2}", u"{\\rtf1\\ansicpg1252 Bourrage papier dans le bac 2}");
    lexaro.addUnit(u"{\\rtf1\\ansi Paper jam in tray 4}", u"{\\rtf1\\ansi Bourrage papier dans le bac 4}");
    lexaro.addTerm(u"tray", u"bac");
    powerPoint.start(runtime);
  }

  // The segment handed over as the add-in does: the source, which starts the lookup.
  void handOver(automation::BStrView sourceRtf) {
    w().SourceText().setTextRTF(sourceRtf);
    (void)automation::call(component->tmLink, u"Search");
  }
  frmPPWindow& w() { return seat->window(); }
  // Reads the text by selecting all of it, so the selection the box had is lost. A step that needs
  // a certain selection must set it after this call.
  [[nodiscard]] BStr targetText() {
    const richtext::SelectionObject all = w().TargetText().Selection();
    all.SelectAll();
    BStr text = all.SelText();
    all.setSelStart(0);
    return text;
  }

  // The order of the members matters: the component's initializer uses runtime, fakes and ui,
  // which must exist by then. Destruction runs backwards, so the seat lets go of the window before
  // the component and the peers go.
  automation::InProcessRuntime runtime;
  platform::fakes::FakeServices fakes;
  ui::HeadlessUi ui{fakes.clock, fakes.keyboard};
  ui::Script& script = *ui.script;
  peers::lexaro::Lexaro lexaro;
  peers::powerpoint::PowerPoint powerPoint{fakes.fileSystem};
  peers::segmatcher::SegmentMatcher matcher;
  std::shared_ptr<core::Component> component =
      std::make_shared<core::Component>(runtime, fakes.services(), ui.messageBoxes);
  std::shared_ptr<EditorWindowSeat> seat;
};

// The exact match for tray 4 comes first, and Navigate(1) moves on to the one for tray 2. The
// steps fetch that text, turn its 2 into the segment's 4 and store it in two ways.
TEST_F(TMSession, TheTranslatorTakesTheFuzzyMatchFixesItsNumberAndStoresIt) {
  const automation::ObjectPtr bridge = runtime.createObject(u"ZeltaPj.clsInCommunicate");
  ASSERT_EQ(automation::get(bridge, u"ErrorValue"), Variant(0));
  const automation::ObjectPtr link = component->tmLink;
  handOver(u"{\\rtf1\\ansi Paper jam in tray 4\\par}");
  ASSERT_TRUE(w().Navigate(1).enabled()) << "a second match to go to";

  BStr fetchedFuzzy;
  script.click("frmPPWindow.Navigate(1)")  // to the other tray's match
      .run([&] {
        // The fetched text is copied here, inside the step, because a later step empties the
        // target box before the window closes.
        EXPECT_EQ(automation::call(link, u"GetTranslation"), Variant(true));
        fetchedFuzzy = targetText();
      })
      .wait(2000)  // the buttons' refresh
      .run([&] {
        // Replace the fuzzy match's number by the segment's: select it, take the placeable.
        const richtext::SelectionObject s = w().TargetText().Selection();
        // Positions count from 0: "Bourrage papier dans le bac " takes 0 to 27, so the number 2
        // stands at 28.
        s.setSelStart(28);
        s.setSelLength(1);
        (void)automation::call(link, u"GetPlaceable");
        EXPECT_EQ(automation::call(link, u"SetTranslation"), Variant(true));
        EXPECT_EQ(automation::call(link, u"AddAsNewTranslation"), Variant(true));
        w().TargetText().setTextRTF(u"{\\rtf1\\ansi }");
      })
      .close("frmPPWindow");
  EXPECT_EQ(automation::call(bridge, u"ShowForm"), Variant(0));

  EXPECT_EQ(fetchedFuzzy, u"Bourrage papier dans le bac 2") << "no \"cpg1252\" left in the text";
  // Two units were added at the start. SetTranslation rewrites the segment's own unit and
  // AddAsNewTranslation appends one, which gives 3. The assertion also guards the indexes 1 and 2
  // below.
  ASSERT_EQ(lexaro.units().size(), 3u);
  EXPECT_NE(lexaro.units()[1].translationRtf.find(u"bac 4"), BStr::npos) << "stored as the segment's translation";
  EXPECT_NE(lexaro.units()[2].translationRtf.find(u"bac 4"), BStr::npos) << "and once more as a new one";
  EXPECT_TRUE(ui.messageBoxes->shown().empty());
}

// The timer finds Lexaro closed and asks for it. The first Retry meets it still closed and brings
// the same dialog again; the second succeeds.
TEST_F(TMSession, LexaroGoneMidSessionIsAskedForFromTheTimerAndTheSessionGoesOn) {
  const automation::ObjectPtr bridge = runtime.createObject(u"ZeltaPj.clsInCommunicate");
  handOver(u"{\\rtf1\\ansi Paper jam in tray 2}");
  // A list rather than a single flag, so that comparing it with {true} also proves that the step
  // ran exactly once.
  std::vector<bool> termButtons;
  script.run([&] { lexaro.quit(); })
      .wait(2000)
      .answer(ui::MsgBoxResult::vbRetry)  // still closed
      .answerBy([&] {
        // Lexaro must be running with its memory open before Retry is returned, since the guard
        // tries again as soon as it has the answer.
        lexaro.start(runtime);
        lexaro.openMemory(u"C:\\TM\\printer.tm");
        return ui::MsgBoxResult::vbRetry;
      })
      .run([&] { termButtons.push_back(w().ToolsLX().button(u"CurrentTerm").enabled()); })
      .run([&] { lexaro.setWriteProtected(true); })
      .run([&] {
        w().TargetText().setTextRTF(u"{\\rtf1\\ansi Bourrage}");
        EXPECT_EQ(automation::call(component->tmLink, u"SetTranslation"), Variant(false));
      })
      .answer(ui::MsgBoxResult::vbOK);
  // The script has no close step: the refused write is what ends ShowForm. The result is 0 as
  // after a normal close, and only ErrorValue, 3 at the end, tells the two apart.
  EXPECT_EQ(automation::call(bridge, u"ShowForm"), Variant(0)) << "the refused write hides the window";

  // Two requests to open Lexaro, one for each Retry, and then the refused write.
  ASSERT_EQ(ui.messageBoxes->shown().size(), 3u);
  EXPECT_EQ(ui.messageBoxes->shown()[0].box.title, u"Please Open Lexaro");
  EXPECT_EQ(ui.messageBoxes->shown()[1].box.title, u"Please Open Lexaro");
  EXPECT_EQ(ui.messageBoxes->shown()[2].box.title, u"No Write Permission");
  EXPECT_EQ(component->connection.LXApp, lexaro.application()) << "reconnected to the new run";
  ASSERT_FALSE(lexaro.searches().empty());
  EXPECT_NE(lexaro.searches().back().find(u"Paper jam in tray 2"), BStr::npos) << "the segment searched again";
  EXPECT_EQ(termButtons, std::vector<bool>{true});
  EXPECT_EQ(automation::get(bridge, u"ErrorValue"), Variant(3));
}

}  // namespace
}  // namespace zeltapj::editor::testing
