// The segment workflow commands on the real editor window: the add-in's macros in their order,
// what is stored in Lexaro, the end of the sequence, Translate to Fuzzy and its Escape, Restore
// Source, and the zoom and links kept while the add-in re-enters the component.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WorkflowFixture.h"
#include "bridge/WorkflowCommands.h"
#include "tmlink/clsLXRCommunicate.h"
#include "ui/HeadlessMessageBoxes.h"
#include "ui/Keys.h"
#include "ui/Toolbar.h"

namespace zeltapj::bridge::testing {
namespace {

using automation::BStr;
using automation::Variant;

// Leaves out the word "papier", so it is never part of a text trayTranslation() gives, and
// storedWith(kTyped) cannot count a tray that storeTray() put in the memory.
const BStr kTyped = u"Bourrage dans le bac 1";

// Segment 1 has the translator's text in its target; the memory knows tray 2 exactly.
class Workflow : public WorkflowTest {
 protected:
  // The tray's source as plain text: it carries no formatting, so the box's segment matches
  // it exactly.
  void storeTray(int tray) {
    lexaro.addUnit(u"Paper jam in tray " + automation::fromUtf8(std::to_string(tray)),
                   u"{\\rtf1\\ansi " + trayTranslation(tray) + u"}");
  }
  // The order matters. The memory is filled before begin(), because handing over the source starts
  // the lookup. The typed text goes in after begin(), because the hand-over ends by putting an
  // empty target, which would wipe it out.
  void beginTwoTrays() {
    storeTray(2);
    begin({trayRtf(1), trayRtf(2)});
    target().setTextRTF(u"{\\rtf1\\ansi " + kTyped + u"}");
  }
  // The memory's units whose translation holds the text.
  [[nodiscard]] std::size_t storedWith(const BStr& text) const {
    // Searches the stored RTF for a substring, so the control words around the text do not matter.
    // A character that RTF may write as an escape can break the match, so callers search for plain
    // ASCII pieces.
    std::size_t n = 0;
    for (const auto& unit : lexaro.units()) n += unit.translationRtf.find(text) != BStr::npos ? 1 : 0;
    return n;
  }
  // Has to build exactly the string that the fixture's save macro records: the segment number
  // counted from 1, then the target's text as the add-in read it through the bridge. An empty
  // target therefore gives "save 1: " with nothing after the blank.
  [[nodiscard]] std::string saved(int segment, const BStr& text) const {
    return "save " + std::to_string(segment) + ": " + automation::toUtf8(text);
  }
};

TEST_F(Workflow, EachCommandRunsTheAddinsMacrosInItsOrderAndStoresOnlyWhereItShould) {
  struct Case {
    const char* name;
    std::function<void()> run;
    std::vector<std::string> calls;  // "save 1" stands for the save of the translator's text
    bool stored;
    std::size_t segmentShown;
    bool fetched;  // the target shows segment 2's match; else what it held
    bool visibleAfter;
  };
  // The table pairs commands that differ in one step. Open and OpenGet both save and move on, but
  // only OpenGet fetches the match. SetCloseOpenGet also stores in the memory first. View and
  // Close make the same add-in call and differ in whether the window stays visible.
  const Case cases[] = {
      {"Open", [this] { click(u"Open"); }, {"save 1", "next"}, false, 2, false, true},
      {"OpenGet", [this] { click(u"OpenGet"); }, {"save 1", "next"}, false, 2, true, true},
      {"SetCloseOpenGet", [this] { click(u"SetCloseOpenGet"); }, {"save 1", "next"}, true, 2, true, true},
      {"View", [this] { click(u"View"); }, {"save 1"}, false, 1, false, true},
      {"SetClose", [this] { click(u"SetClose"); }, {"save 1"}, true, 1, false, false},
      {"Close", [this] { click(u"Close"); }, {"save 1"}, false, 1, false, false},
      {"Alt+Ctrl+Up",
       [this] {
         ui.script->key("Up", ui::vbAltMask | ui::vbCtrlMask);
         ui.desktop.deliverPendingInput();
       },
       {"save 1"}, true, 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    beginTwoTrays();
    // Told apart from what earlier cases stored.
    const BStr typed = kTyped + u" " + automation::fromUtf8(c.name);
    target().setTextRTF(u"{\\rtf1\\ansi " + typed + u"}");
    // One fixture object serves all the cases and begin() does not empty this list, so without the
    // clearing the calls of the case before would still be in it.
    calls.clear();
    c.run();
    std::vector<std::string> expected = c.calls;
    // Puts the real text in place of the "save 1" placeholder, which is the first entry in each
    // case. For Open, {"save 1", "next"} becomes {"save 1: Bourrage dans le bac 1 Open", "next"}.
    if (!expected.empty()) expected[0] = saved(1, typed);
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(storedWith(typed), c.stored ? 1u : 0u);
    // The fixture's position counts from 0 and the table's segments from 1, so a command that
    // moved on leaves at == 1 and is expected to show segment 2.
    EXPECT_EQ(at + 1, c.segmentShown);
    // Three outcomes: a fetched match gives tray 2's translation; segment 2 without a fetch shows
    // the empty target that the hand-over put there; a command that stayed on segment 1 must leave
    // the typed text alone.
    EXPECT_EQ(targetText(), c.fetched ? trayTranslation(2) : c.segmentShown == 2 ? BStr() : typed);
    EXPECT_EQ(window().isVisible(), c.visibleAfter);
    EXPECT_TRUE(ui.messageBoxes->shown().empty());
    addinBridge.reset();  // unloads the window for the next case
  }
}

TEST_F(Workflow, TheClickedButtonStaysPressedWhileTheAddinRuns) {
  beginTwoTrays();
  std::vector<std::int16_t> seen;
  // Runs inside the add-in's macro, while the command is still waiting for it, which is the only
  // moment the pressed state can be seen. Comparing with a one-element vector also proves that the
  // macro ran exactly once.
  onNext = [&] { seen.push_back(window().ToolsLX().button(u"OpenGet").value()); };
  click(u"OpenGet");
  EXPECT_EQ(seen, std::vector<std::int16_t>{ui::tbrPressed});
  EXPECT_EQ(window().ToolsLX().button(u"OpenGet").value(), ui::tbrUnpressed);
}

TEST_F(Workflow, TheZoomReadBeforeTheAddinsCallsIsWrittenBackToBothBoxes) {
  beginTwoTrays();
  // Only the target gets this zoom. The hook then sets the two boxes to 100 and 75, two different
  // wrong values, so finding 150 in both shows that the command wrote each of them and took the
  // number from the target before calling the add-in.
  target().setZoom(150);
  // A new content may come with a zoom of its own.
  onNext = [&] {
    target().setZoom(100);
    source().setZoom(75);
  };
  click(u"OpenGet");
  EXPECT_EQ(target().Zoom(), 150);
  EXPECT_EQ(source().Zoom(), 150);
  EXPECT_TRUE(target().displayCurrent());
  EXPECT_TRUE(source().displayCurrent());
}

TEST_F(Workflow, AtTheEndOfTheSequenceTheWindowClosesWithTheMessageOnlyWhenTheAddinSaidSo) {
  struct Case {
    const char16_t* button;
    bool stops;  // before the zoom and the match display
  };
  // On a deck of one segment the next macro returns False. Open still goes on to write the zoom
  // back and refresh the match display, while the three commands that would fetch a match give up
  // before both steps.
  const Case cases[] = {{u"Open", false}, {u"OpenGet", true}, {u"SetCloseOpenGet", true}, {u"Fuzzy", true}};
  for (const Case& c : cases) {
    for (const bool addinSetsNine : {true, false}) {
      SCOPED_TRACE(automation::toUtf8(c.button) + (addinSetsNine ? " with 9" : " without 9"));
      storeTray(2);
      begin({trayRtf(1)});
      target().setTextRTF(u"{\\rtf1\\ansi " + kTyped + u"}");
      setsEndOfSequence = addinSetsNine;
      target().setZoom(150);
      onNext = [&] { target().setZoom(100); };
      // A marker that a refresh of the match display overwrites. If it is still there after the
      // click, the display was not touched.
      window().Navigate(2).setCaption(u"stale");
      // Queued only when a message box is expected. The box appears inside the click, so its
      // answer has to be waiting beforehand.
      if (addinSetsNine) ui.script->answer(ui::MsgBoxResult::vbOK);
      const std::size_t searchesBefore = lexaro.searches().size();
      // The list of shown boxes grows over all eight runs of the two loops, so each run compares
      // with its own starting count and not with zero.
      const std::size_t boxesBefore = ui.messageBoxes->shown().size();

      click(c.button);

      EXPECT_FALSE(window().isVisible());
      if (addinSetsNine) {
        ASSERT_EQ(ui.messageBoxes->shown().size(), boxesBefore + 1);
        const ui::MessageBox& box = ui.messageBoxes->last();
        EXPECT_EQ(box.prompt, u"End of translation sequence");
        EXPECT_EQ(box.title, BStr(u"KORVAL Zelta J"));
        EXPECT_EQ(box.style, ui::MsgBoxStyle{});
      } else {
        EXPECT_EQ(ui.messageBoxes->shown().size(), boxesBefore);
      }
      EXPECT_EQ(lexaro.searches().size(), searchesBefore) << "no lookup for a segment that did not come";
      // The hook set the zoom to 100 during the macro. A command that stops early leaves that
      // value, and Open puts back the 150 read before the call.
      EXPECT_EQ(target().Zoom(), c.stops ? 100 : 150);
      EXPECT_EQ(window().Navigate(2).caption() == u"stale", c.stops);

      addinBridge.reset();
      onNext = nullptr;
      setsEndOfSequence = true;
    }
  }
}

TEST_F(Workflow, SetCloseOpenGetWithAnEmptyTargetBeepsAndStaysOnTheSegment) {
  beginTwoTrays();
  // RTF with a header and no text counts as empty, so the store is refused with a beep. This
  // command then neither saves nor moves on, unlike SetClose, which saves and hides the window
  // even when nothing was stored.
  target().setTextRTF(u"{\\rtf1\\ansi }");
  click(u"SetCloseOpenGet");
  EXPECT_EQ(fakes.beeper->count(), 1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(sourceText(), u"Paper jam in tray 1");
  EXPECT_TRUE(window().isVisible());
}

// Segments 2 to 4 have exact matches, segment 5 only fuzzy ones.
class TranslateToFuzzy : public Workflow {
 protected:
  // The units are in place before any test calls begin(), so the lookups find them. Trays 1 and 5
  // are left out on purpose: the run needs a segment the translator stores at the start and one
  // without an exact match to stop at.
  TranslateToFuzzy() {
    for (int tray : {2, 3, 4}) storeTray(tray);
  }
  void beginFiveTrays() {
    begin({trayRtf(1), trayRtf(2), trayRtf(3), trayRtf(4), trayRtf(5)});
    target().setTextRTF(u"{\\rtf1\\ansi " + kTyped + u"}");
    target().setZoom(200);
  }
};

TEST_F(TranslateToFuzzy, StoresTheSegmentThenSavesEveryExactMatchAndStopsAtTheFirstFuzzyOne) {
  beginFiveTrays();
  const std::size_t unitsBefore = lexaro.units().size();
  click(u"Fuzzy");
  // Four saves and four moves. Segment 1 is stored and saved, segments 2, 3 and 4 are each fetched
  // as exact matches and saved, and the fourth move reaches segment 5, whose match is not exact,
  // so no save follows.
  EXPECT_EQ(calls, (std::vector<std::string>{saved(1, kTyped), "next", saved(2, trayTranslation(2)), "next",
                                             saved(3, trayTranslation(3)), "next", saved(4, trayTranslation(4)),
                                             "next"}));
  EXPECT_EQ(lexaro.units().size(), unitsBefore + 1) << "only the translator's segment is stored";
  EXPECT_EQ(sourceText(), u"Paper jam in tray 5");
  // Searches without the tray number, because trays 2, 3 and 4 are equally near to tray 5 and the
  // test does not depend on which of them is offered.
  EXPECT_NE(targetText().find(u"Bourrage papier dans le bac"), BStr::npos) << "its fuzzy match";
  EXPECT_NE(window().Navigate(2).caption(), u"100%");
  EXPECT_EQ(target().Zoom(), 200);
  EXPECT_TRUE(window().isVisible());
}

TEST_F(TranslateToFuzzy, EscapePressedDuringTheRunStopsAtTheNextSegmentUnsaved) {
  beginFiveTrays();
  onNext = [&] {
    // The hook runs after the position has advanced and the segment has been handed over, so this
    // picks the arrival on segment 3. Its match is still fetched, and the key is noticed before
    // the save.
    if (at + 1 != 3) return;
    // Pressed and let go between two polls: the poll still sees it.
    fakes.keyboard->setDown(platform::vk::Escape, true);
    fakes.keyboard->setDown(platform::vk::Escape, false);
  };
  click(u"Fuzzy");
  EXPECT_EQ(calls, (std::vector<std::string>{saved(1, kTyped), "next", saved(2, trayTranslation(2)), "next"}));
  EXPECT_EQ(sourceText(), u"Paper jam in tray 3");
  EXPECT_EQ(targetText(), trayTranslation(3)) << "its exact match shown, not saved";
  EXPECT_EQ(target().Zoom(), 200);
  EXPECT_FALSE(fakes.keyboard->downOrPressedSinceLastPoll(platform::vk::Escape)) << "the press was taken";
}

TEST_F(TranslateToFuzzy, AnEscapePressedBeforeTheCommandDoesNotStopIt) {
  beginFiveTrays();
  // A press that nobody has polled stays on record after the key is let go. The command has to
  // discard it before the run starts, or this old Escape would end the run early.
  fakes.keyboard->setDown(platform::vk::Escape, true);
  fakes.keyboard->setDown(platform::vk::Escape, false);
  click(u"Fuzzy");
  EXPECT_EQ(sourceText(), u"Paper jam in tray 5") << "the run went on to the fuzzy match";
  // The same four saves and four moves as in an undisturbed run.
  EXPECT_EQ(calls.size(), 8u);
}

TEST_F(TranslateToFuzzy, NothingStoredMeansNothingSavedAndTheSegmentStays) {
  beginFiveTrays();
  // Makes the store of segment 1 fail. The whole run depends on that first store, so neither the
  // save macro nor the next macro may be called.
  lexaro.setWriteProtected(true);
  ui.script->answer(ui::MsgBoxResult::vbOK);  // "No Write Permission"
  click(u"Fuzzy");
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(sourceText(), u"Paper jam in tray 1");
}

// The guard of the first fetch is cancelled: the command stops there, without the zoom or the
// match display. A fetch inside the run is cancelled: the run ends, and the zoom and the
// display are put right.
TEST_F(TranslateToFuzzy, AFailedFetchStopsTheRunAndOnlyOneInsideItRestoresTheZoomAndTheDisplay) {
  struct Case {
    const char* name;
    std::size_t failsAt;  // the segment whose fetch fails
    std::vector<std::string> calls;
    bool restores;
  };
  const Case cases[] = {
      {"first fetch", 2, {"save 1", "next"}, false},
      {"fetch in the run", 3, {"save 1", "next", "save 2", "next"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    beginFiveTrays();
    calls.clear();
    // Each move upsets the zoom, but the memory is closed only on arrival at the chosen segment,
    // so the fetches before it succeed. With failsAt 3, segment 2 is fetched and saved, and the
    // fetch for segment 3 finds no memory.
    onNext = [&] {
      target().setZoom(100);
      if (at + 1 != c.failsAt) return;
      window().Navigate(2).setCaption(u"stale");
      lexaro.closeMemory();
    };
    // Answers are used in the order they are queued: Cancel goes to the failed fetch, and the
    // Retry queued below goes to the match display that follows it.
    ui.script->answer(ui::MsgBoxResult::vbCancel);  // the fetch's guard: no memory open
    // After a fetch in the run, the match display asks again: this time a memory is open (and
    // the add-in has cleared the error value, so that the guard connects to it).
    if (c.restores) ui.script->answerBy([&] {
      put(u"ErrorValue", Variant(0));
      lexaro.openMemory(u"C:\\TM\\printer.tm");
      return ui::MsgBoxResult::vbRetry;
    });
    click(u"Fuzzy");
    std::vector<std::string> expected = c.calls;
    expected[0] = saved(1, kTyped);
    // Index 2 is the save of segment 2, which exists only in the case that gets into the run; the
    // other case has just two entries.
    if (c.restores) expected[2] = saved(2, trayTranslation(2));
    EXPECT_EQ(calls, expected);
    // Every queued answer was used, so the guard asked as often as planned: once in the first
    // case, twice in the second.
    EXPECT_TRUE(ui.script->empty());
    EXPECT_EQ(target().Zoom(), c.restores ? 200 : 100);
    if (c.restores) EXPECT_EQ(source().Zoom(), 200);
    EXPECT_EQ(window().Navigate(2).caption() == u"stale", !c.restores);
    onNext = nullptr;
    // The next case needs its exact matches again. In the restoring case the Retry answer has
    // already opened the memory.
    if (!c.restores) lexaro.openMemory(u"C:\\TM\\printer.tm");
    addinBridge.reset();
  }
}

TEST_F(Workflow, SetCloseSavesAndHidesEvenWhenNothingWasStored) {
  beginTwoTrays();
  target().setTextRTF(u"{\\rtf1\\ansi }");
  click(u"SetClose");
  EXPECT_EQ(fakes.beeper->count(), 1) << "an empty target is not stored";
  EXPECT_EQ(calls, std::vector<std::string>{"save 1: "});
  EXPECT_FALSE(window().isVisible());
}

TEST_F(Workflow, AddNewTranslationSavesOnlyWhenTheAddWorked) {
  beginTwoTrays();
  target().setTextRTF(u"{\\rtf1\\ansi }");
  // Calls the command directly, without a toolbar button. The refused attempt leaves nothing
  // behind that blocks the second one, and the single call recorded at the end shows that adding
  // never moves to the next segment.
  WorkflowCommands(*component).AddNewTranslation();
  EXPECT_EQ(fakes.beeper->count(), 1);
  EXPECT_TRUE(calls.empty());
  target().setTextRTF(u"{\\rtf1\\ansi " + kTyped + u"}");
  WorkflowCommands(*component).AddNewTranslation();
  EXPECT_EQ(calls, std::vector<std::string>{saved(1, kTyped)});
}

TEST_F(Workflow, PreviewAndRestoreSourceRefreshTheMatchDisplay) {
  for (const char16_t* button : {u"View", u"RestoreSource"}) {
    SCOPED_TRACE(automation::toUtf8(button));
    beginTwoTrays();
    window().Navigate(2).setCaption(u"stale");
    click(button);
    EXPECT_NE(window().Navigate(2).caption(), u"stale");
    addinBridge.reset();
  }
}

// What the translator typed before a command that keeps the segment is one undo step, what
// is typed after it another: the command committed the edit. Adding a translation does not.
TEST_F(Workflow, CommandsThatStoreOrSaveCommitTheEditAndAddingDoesNot) {
  struct Case {
    const char* name;
    void (WorkflowCommands::*command)();
    bool commits;
  };
  const Case cases[] = {
      {"Preview", &WorkflowCommands::PreviewSegment, true},
      {"SetCloseOpenGet, nothing stored", &WorkflowCommands::SetCloseOpenGet, true},
      {"TranslateToFuzzy, nothing stored", &WorkflowCommands::TranslateToFuzzy, true},
      {"AddNewTranslation", &WorkflowCommands::AddNewTranslation, false},
  };
  // With storing made to fail, SetCloseOpenGet and TranslateToFuzzy stay on segment 1 with the
  // window open, so there is still an edit on which to test the undo steps.
  lexaro.knobs().failWith(u"PutTranslation", automation::errc::AutomationError);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    beginTwoTrays();
    // The scripted keys go to whatever has the focus; without it on the target, the letters would
    // land elsewhere and the undo checks would mean nothing.
    ASSERT_TRUE(window().TargetSlot().hasFocus());
    ui.script->key("End").type(u"a");
    ui.desktop.deliverPendingInput();
    (WorkflowCommands(*component).*c.command)();
    ASSERT_TRUE(window().isVisible());
    ui.script->type(u"b");
    ui.desktop.deliverPendingInput();
    EXPECT_EQ(targetText(), kTyped + u"ab");
    // A single undo tells the cases apart. If the command committed the edit, "a" and "b" are
    // separate steps and only "b" goes, leaving the text with "a". If it did not, "ab" is one step
    // and both letters go.
    EXPECT_TRUE(target().undo());
    EXPECT_EQ(targetText(), c.commits ? kTyped + u"a" : kTyped);
    addinBridge.reset();
  }
}

TEST_F(Workflow, RestoreSourceSavesAnEmptyTargetThatTakesTheSourcesLook) {
  storeTray(2);
  begin({u"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset161 Times New Roman;}}{\\colortbl;\\red255\\green0\\blue0;}"
         u"\\f0\\fs36\\b\\i\\ul\\embo\\shad\\cf1\\up6 Paper jam}"});
  target().setTextRTF(u"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0\\fs20 Bourrage}");
  target().setZoom(125);
  click(u"RestoreSource");

  EXPECT_EQ(calls, std::vector<std::string>{"save 1: "});
  EXPECT_EQ(targetText(), u"");
  EXPECT_EQ(target().Characters().Count(), 1) << "only the end mark";
  // Checks both the format that the next typed character would take and that of the end mark, the
  // one character left in the emptied box.
  for (const richtext::FormatObject& f : {target().CurrentFormat(), target().Characters().Item(1).Format()}) {
    EXPECT_EQ(f.AsianFont().Name(), u"Times New Roman");
    // RTF gives font sizes in half-points, so the source's \fs36 is 18 points; the target's own
    // \fs20 would have been 10.
    EXPECT_EQ(f.Size(), 18.0f);
    EXPECT_TRUE(f.Bold());
    EXPECT_TRUE(f.Italic());
    EXPECT_TRUE(f.Underline());
    // Colour values keep red in the lowest byte, so the source's pure red reads as 0x0000FF.
    EXPECT_EQ(f.FontColour().RGB(), 0x0000FF);
    EXPECT_GT(f.Offset(), 0.0f);
    EXPECT_TRUE(f.Emboss());
    EXPECT_TRUE(f.Shadow());
    // The source's font is declared with character set 161 and the target's with 0, so 0 here
    // shows that the font's name was taken over without its character set.
    EXPECT_EQ(f.WesternFont().Charset(), 0) << "the character set stays the target's";
  }
  EXPECT_EQ(target().Zoom(), 125);
  EXPECT_EQ(source().Zoom(), 125);
}

TEST_F(Workflow, AMacroThatMakesANewBridgeObjectMidCommandHandsTheCommandItsNewLinks) {
  beginTwoTrays();
  // Keeps the first link alive to the end of the test, so the later comparison of pointers cannot
  // be fooled by a new link created at the same address.
  const std::shared_ptr<tmlink::clsLXRCommunicate> firstLink = component->tmLink;
  automation::ObjectPtr secondBridge;
  // The add-in starts over with a bridge object of its own while the command waits for it:
  // the link and macro bridge the command started with are replaced and released.
  addin.does(ScriptedAddin::kNextSegment, [&](auto) {
    calls.push_back("next");
    secondBridge = runtime.createObject(u"ZeltaPj.clsInCommunicate");
    automation::Variant source(trayRtf(2));
    automation::put(secondBridge, u"SourceRTF", automation::Variant::byRef(source));
    automation::Variant empty{BStr()};
    automation::put(secondBridge, u"TargetRTF", automation::Variant::byRef(empty));
    ++at;
    return Variant(true);
  });
  const std::weak_ptr<tmlink::clsLXRCommunicate> watched = firstLink;
  click(u"SetCloseOpenGet");
  EXPECT_NE(component->tmLink, firstLink);
  EXPECT_EQ(targetText(), trayTranslation(2)) << "fetched through the new link";
  EXPECT_EQ(calls, (std::vector<std::string>{saved(1, kTyped), "next"}));
  EXPECT_TRUE(window().isVisible());
  secondBridge.reset();
}

TEST_F(Workflow, ASessionThroughShowFormRunsOnKeysAndEndsWithSetCloseOnTheReleaseOfAlt) {
  beginTwoTrays();
  // begin() leaves the window shown modeless, and here ShowForm has to show it itself. The script
  // is queued first because the call returns only when the session is over.
  window().hide();
  ui.script->key("Home", ui::vbAltMask)  // Open/Get: segment 2 with its exact match
      .run([&] {
        EXPECT_EQ(sourceText(), u"Paper jam in tray 2");
        EXPECT_EQ(targetText(), trayTranslation(2));
        target().setTextRTF(u"{\\rtf1\\ansi Bourrage papier dans le bac inf\\'e9rieur 2}");
      })
      .keyDown("Alt", ui::vbAltMask)
      .keyDown("End", ui::vbAltMask)
      .keyUp("End", ui::vbAltMask)
      .run([&] { EXPECT_EQ(calls.size(), 2u) << "nothing before Alt is released"; })
      .keyUp("Alt");
  EXPECT_EQ(automation::call(addinBridge, u"ShowForm"), Variant(0));
  // The accented letter is what \'e9 in the RTF above stands for, so the add-in must receive the
  // character and not the escape.
  const BStr corrected = u"Bourrage papier dans le bac inf\u00e9rieur 2";
  EXPECT_EQ(calls, (std::vector<std::string>{saved(1, kTyped), "next", saved(2, corrected)}));
  // Searches from just after the accented letter, because the stored RTF may hold that letter as
  // an escape.
  EXPECT_EQ(storedWith(u"rieur 2"), 1u) << "segment 2 stored by Set/Close";
  EXPECT_TRUE(ui.script->empty());
}

TEST_F(Workflow, ClosingTheWindowWithYesToTheSaveQuestionStoresAndSavesTheSegment) {
  beginTwoTrays();
  window().hide();
  ui.script->close("frmPPWindow").answer(ui::MsgBoxResult::vbYes);
  EXPECT_EQ(automation::call(addinBridge, u"ShowForm"), Variant(0));
  EXPECT_EQ(calls, std::vector<std::string>{saved(1, kTyped)});
  EXPECT_EQ(storedWith(kTyped), 1u);
  // Asks for more than a hidden window: closing it must unload it, even though the add-in still
  // holds its bridge object.
  EXPECT_FALSE(seat->isLoaded());
}

TEST_F(Workflow, AFailingClickOrKeyIsShownAndLoggedAndTheWindowGoesOnUnderShowForm) {
  // Turns the log on before beginTwoTrays() creates the bridge object, so the failures provoked
  // below are written to it.
  fakes.settings->preset(u"PPWindow", u"Log", u"Log", u"True");
  beginTwoTrays();
  window().hide();
  // A size of 43 digits, which the box refuses; then a toolbar command whose TM call fails.
  lexaro.knobs().failWith(u"HitCount", automation::errc::AutomationError);
  ui.script->click("frmPPWindow.cmboSize")
      .type(u"1234567890123456789012345678901234567890123\r")
      .answer(ui::MsgBoxResult::vbOK)
      .click("frmPPWindow.TargetText")  // leaving the box applies the size again
      .answer(ui::MsgBoxResult::vbOK)
      .click("frmPPWindow.ToolsLX:Get")
      .answer(ui::MsgBoxResult::vbOK)
      .run([&] { EXPECT_TRUE(window().isVisible()); })
      .click("frmPPWindow.ToolsLX:Close");
  EXPECT_EQ(automation::call(addinBridge, u"ShowForm"), Variant(0));
  // Three failures, three boxes: Enter in the size box, the same size applied again on leaving it,
  // and the Get button. The session goes on after each of them until Close ends it.
  ASSERT_EQ(ui.messageBoxes->shown().size(), 3u);
  const auto& shown = ui.messageBoxes->shown();
  // Compares only the 15 characters before the error number, so the test does not fix which error
  // the size box raises.
  EXPECT_EQ(shown[0].box.prompt.substr(0, 15), u"Run-time error ");
  EXPECT_EQ(shown[0].box.style.icon, ui::MsgBoxIcon::vbCritical);
  EXPECT_EQ(shown.back().box.prompt, u"Run-time error '440':\r\n\r\nAutomation error");
  const std::string log = fakes.textFiles->contents(u"/opt/zeltapj/LogFile.txt").value_or("");
  // 13 is the code of the carriage return that ends the typed size, so the failure is logged under
  // the key that caused it.
  EXPECT_NE(log.find("KeyPress 13 on frmPPWindow failed : "), std::string::npos) << log;
  EXPECT_NE(log.find("Click on frmPPWindow.TargetText failed : "), std::string::npos) << log;
  EXPECT_NE(log.find("ButtonClick Get on frmPPWindow.ToolsLX failed : \r\nRun-time error 440: Automation error"),
            std::string::npos)
      << log;
  // Nothing was left standing: the window shows again for the next ShowForm.
  lexaro.knobs().stopFailing(u"HitCount");
  ui.script->click("frmPPWindow.ToolsLX:Close");
  EXPECT_EQ(automation::call(addinBridge, u"ShowForm"), Variant(0));
  EXPECT_TRUE(ui.script->empty());
}

TEST_F(Workflow, TheAddinsOtherMacrosRunFromTheirKeysExpandThenSearch) {
  beginTwoTrays();
  const std::size_t searchesBefore = lexaro.searches().size();
  ui.script->key("PageDown", ui::vbAltMask | ui::vbCtrlMask).key("S", ui::vbCtrlMask);
  ui.desktop.deliverPendingInput();
  EXPECT_EQ(addin.calls(ScriptedAddin::kExpandSegment), 1);
  EXPECT_EQ(lexaro.searches().size(), searchesBefore + 1) << "the expanded segment looked up";
  EXPECT_EQ(addin.calls(ScriptedAddin::kSaveActivePresentation), 1);
  // Looks at the last macro run, which shows that saving came after expanding and that the macro
  // is called by its full name with add-in and module.
  EXPECT_EQ(powerPoint.macroRuns().back(), u"ZeltaJ!modInterface.interSaveActivePresentation");
}

TEST(WindowCommandsOfBridge, EveryCommandOfTheWindowIsBound) {
  automation::InProcessRuntime runtime;
  platform::fakes::FakeServices fakes;
  core::Component component(runtime, fakes.services(), std::make_shared<ui::HeadlessMessageBoxes>());
  editor::WindowCommands commands;
  fillWindowCommands(commands, component);
  // Walks the window's own table of commands, so a command added to the table without being bound
  // fails here under its name.
  for (const editor::WindowCommandEntry& entry : editor::kWindowCommands)
    EXPECT_TRUE(static_cast<bool>(commands.*entry.command)) << entry.name;

  // Without a bridge object there is no TM link and no macro bridge to run them on.
  for (const auto& command : {commands.AddNewTranslation, commands.SavePresentation, commands.GetTranslation}) {
    try {
      command();
      // Reached only if the command returned normally. The failure is recorded without throwing,
      // so the handler below sees nothing but the command's own error.
      ADD_FAILURE() << "no error";
    } catch (const automation::Error& e) {
      EXPECT_EQ(e.number(), automation::errc::ObjectNotSet);
    }
  }
}

}  // namespace
}  // namespace zeltapj::bridge::testing
