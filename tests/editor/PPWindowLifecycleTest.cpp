// The editor window's loading, placement, closing request, unloading, focus and tab stops,
// navigation buttons and timer.
#include "EditorFixture.h"

#include "automation/Error.h"
#include "ui/Keys.h"

namespace zeltapj::editor::testing {
namespace {

using automation::BStr;
using ui::MsgBoxResult;

TEST_F(EditorTest, LoadingConnectsTheMatcherAndSetsEverythingUp) {
  // The faces come unsorted and with Arial twice, so the check on KnownFonts shows that loading
  // sorts the names and drops duplicates.
  fakes.fonts->faces = {u"Times New Roman", u"Arial", u"MS Mincho", u"Arial"};
  const std::uint32_t before = fakes.clock->tickCount();
  frmPPWindow& w = window();
  w.load();

  // A cast to a reference throws std::bad_cast when the object has another type, so the test ends
  // here instead of reading through a null pointer.
  auto& control = dynamic_cast<peers::segmatcher::SegmentMatcherControl&>(*w.SegmentMatcher());
  EXPECT_EQ(control.application(), lexaro.application());
  EXPECT_EQ(control.memory(), w.LexaroMemory());
  EXPECT_NE(w.LexaroMemory(), nullptr);
  EXPECT_EQ(control.clientNumber(), 0x5A4A);
  EXPECT_GE(fakes.clock->tickCount() - before, 1000u) << "the one-second pause";

  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.caption(), u"KORVAL Zelta J for PowerPoint");
  EXPECT_EQ(w.ActiveBox(), &w.TargetText());
  EXPECT_FALSE(w.FormatPainting);
  EXPECT_FALSE(w.PicColours().visible());
  // Sizes are in twips, 15 to the pixel: 158 x 55 pixels make 2370 x 825.
  EXPECT_EQ(w.PicColours().width(), 158 * 15);
  EXPECT_EQ(w.PicColours().height(), 55 * 15);
  EXPECT_EQ(w.KnownFonts(), (std::vector<BStr>{u"Arial", u"MS Mincho", u"Times New Roman"}));
  EXPECT_EQ(w.cmboFont().text(), u"Arial");
  EXPECT_EQ(w.cmboSize().text(), u"12");
  EXPECT_EQ(w.TargetText().CurrentFormat().FontColour().RGB(), 0);
  EXPECT_EQ(w.fontName(), u"MS UI Gothic");
  for (ui::Control* c : w.controls()) {
    if (c->canHoldFocus()) {
      EXPECT_FALSE(c->tabStop()) << c->path();
    }
    if (c->hasFont()) {
      EXPECT_EQ(c->fontName(), u"MS UI Gothic") << c->path();
    }
  }
  std::vector<std::string> focusControls;
  // An index of zero or more is appended to the name, so the third navigation button reads
  // "Navigate2", while a control with a negative index keeps its bare name. The order counts too,
  // because the vectors are compared element by element.
  for (ui::Control* c : w.FocusControls()) focusControls.push_back(c->name() + (c->index() >= 0 ? std::to_string(c->index()) : ""));
  EXPECT_EQ(focusControls, (std::vector<std::string>{"cmboFont", "cmboSize", "cmboZoom", "SourceText", "TargetText",
                                                     "Navigate0", "Navigate1", "Navigate2", "butBackCol0",
                                                     "butBackCol1", "butBackCol2", "butBackCol3"}));
  EXPECT_EQ(w.ToolsLX().buttonCount(), 17 + 6) << "17 buttons and 6 separators";
}

TEST_F(EditorTest, WithoutLexaroLoadingFailsToTheLoader) {
  // Lexaro has to be gone before the load starts. The error then leaves load() itself, and the
  // window must not count as loaded afterwards.
  lexaro.quit();
  EXPECT_THROW(window().load(), automation::Error);
  EXPECT_FALSE(window().isLoaded());
}

TEST_F(EditorTest, PlacementIsReadRoundedAndSavedAsTheOuterGeometry) {
  // A null pointer leaves the key unset. The case with four nulls has to come first, because each
  // unload writes the placement and a later case would find those values.
  struct Case {
    const char16_t* left;
    const char16_t* top;
    const char16_t* width;
    const char16_t* height;
    ui::Rect expected;
  };
  // Halves round to the even number: 8000.5 becomes 8000 and 9001.5 becomes 9002. A stored height
  // of 0 gives the same 5000 as a missing one, a top that is no number gives 0, and 100 x 100
  // grows to 5000 x 3000.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, nullptr, {0, 0, 7500, 5000}},
      {u"0", u"450", u"8000.5", u"0", {0, 450, 8000, 5000}},
      {u"1200", u"0", u"9001.5", u"6000", {1200, 0, 9002, 6000}},
      {u"-300", u"abc", u"100", u"100", {-300, 0, 5000, 3000}},  // below the minimum: snaps back
  };
  for (const Case& c : cases) {
    const auto preset = [&](const char16_t* key, const char16_t* value) {
      if (value != nullptr) fakes.settings->preset(u"KORVAL PPZelta", u"Environment", key, value);
    };
    preset(u"Left", c.left);
    preset(u"Top", c.top);
    preset(u"Width", c.width);
    preset(u"Height", c.height);
    window().load();
    EXPECT_EQ(window().bounds(), c.expected) << automation::toUtf8(c.width ? c.width : u"-");
    seat->unload();
    EXPECT_FALSE(window().isLoaded());
  }
  // The last outer geometry, as single-precision decimal text.
  window().load();
  // Both fractions have an exact single-precision form, so the stored text can be compared
  // literally. Saving keeps the fraction, while loading rounds it.
  window().move({1234.5f, 77, 9000.25f, 6000});
  seat->unload();
  EXPECT_EQ(placement(u"Left"), BStr(u"1234.5"));
  EXPECT_EQ(placement(u"Top"), BStr(u"77"));
  EXPECT_EQ(placement(u"Width"), BStr(u"9000.25"));
  EXPECT_EQ(placement(u"Height"), BStr(u"6000"));
}

TEST_F(EditorTest, UnloadingLetsLexaroAndTheMatcherGoAndSurvivesAFailingStore) {
  frmPPWindow& w = window();
  w.load();
  // This extra reference keeps the control alive past the unload, so the checks below can still
  // read it after the window has dropped its own.
  const automation::ObjectPtr matcherObject = w.SegmentMatcher();
  auto& control = dynamic_cast<peers::segmatcher::SegmentMatcherControl&>(*matcherObject);
  // Unloading saves the placement, so it runs into this failure. It must still finish and clear
  // its references.
  fakes.settings->failWritesWith(70);
  seat->unload();
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(control.application(), nullptr);
  EXPECT_EQ(control.memory(), nullptr);
  EXPECT_EQ(w.LexaroApp(), nullptr);
  EXPECT_EQ(w.ActiveBox(), nullptr);
  EXPECT_TRUE(w.FocusControls().empty());
}

TEST_F(EditorTest, TheCloseBoxAsksOnlyWhenTheTargetHoldsText) {
  struct Case {
    const char16_t* target;
    // No value means that no question may appear, and then no answer is queued for one.
    std::optional<MsgBoxResult> answer;
    bool setCloseFails;
    bool staysLoaded;
    std::vector<std::string> commands;
  };
  const Case cases[] = {
      {u"", std::nullopt, false, false, {}},
      {u"Hola mundo", MsgBoxResult::vbNo, false, false, {}},
      {u"Hola mundo", MsgBoxResult::vbYes, false, false, {"SetCloseSegment"}},
      {u"Hola mundo", MsgBoxResult::vbCancel, false, true, {}},
      // A save that fails keeps the window and its translation.
      {u"Hola mundo", MsgBoxResult::vbYes, true, true, {"SetCloseSegment"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(automation::toUtf8(c.target) + " " + std::to_string(c.answer ? static_cast<int>(*c.answer) : -1));
    // The command list and the box history outlive a round, so the list is emptied here and the
    // boxes are counted from boxesBefore.
    commands.clear();
    setCloseFails = c.setCloseFails;
    const std::size_t boxesBefore = ui.messageBoxes->shown().size();
    frmPPWindow& w = shown();
    w.TargetText().Selection().setSelText(c.target);
    // A selection from 1 to 3 differs from the caret position that inserting text leaves, so a
    // window that stays open can be seen to restore it.
    w.TargetText().Selection().setSelStart(1);
    w.TargetText().Selection().setSelEnd(3);
    // The close and the answers are queued first and run together in deliver(), so they must stand
    // in the order in which the boxes open.
    script.close("frmPPWindow");
    if (c.answer) script.answer(*c.answer);
    // The failed save is shown as the failure of the close.
    if (c.setCloseFails) script.answer(MsgBoxResult::vbOK);
    deliver();
    // An answer left in the script would mean that an expected box never opened.
    EXPECT_TRUE(script.empty());
    EXPECT_EQ(w.isLoaded(), c.staysLoaded);
    EXPECT_EQ(commands, c.commands);
    // A failed save counts two boxes, the question and then the error. The check is fatal because
    // the code below indexes the history at boxesBefore.
    ASSERT_EQ(ui.messageBoxes->shown().size() - boxesBefore, (c.answer ? 1u : 0u) + (c.setCloseFails ? 1u : 0u));
    if (c.setCloseFails) {
      EXPECT_EQ(ui.messageBoxes->last().prompt, u"Run-time error '445':\r\n\r\nObject doesn't support this action");
    }
    if (c.answer) {
      // The question is the first box of this round. last() would return the error box after a
      // failed save.
      const auto& box = ui.messageBoxes->shown()[boxesBefore].box;
      EXPECT_EQ(box.prompt, u"Would you like to save the current segment before exiting?");
      EXPECT_EQ(box.title, u"Save Segment");
      EXPECT_EQ(box.style.buttons, ui::MsgBoxButtons::vbYesNoCancel);
      EXPECT_EQ(box.style.icon, ui::MsgBoxIcon::vbExclamation);
    }
    if (c.staysLoaded) {
      EXPECT_EQ(w.TargetText().Selection().SelStart(), 1) << "the former selection is back";
      EXPECT_EQ(w.TargetText().Selection().SelEnd(), 3);
      EXPECT_TRUE(w.TargetSlot().hasFocus());
      // A window that stayed is unloaded by code, which asks nothing, so the next case begins with
      // a fresh one.
      seat->unload();
    }
  }
}

TEST_F(EditorTest, UnloadingByCodeNeverAsks) {
  // The target holds text, which would bring up the question on a close by the user. No answer is
  // queued here, and the box history must stay empty.
  shown().TargetText().Selection().setSelText(u"Hola");
  seat->unload();
  EXPECT_FALSE(window().isLoaded());
  EXPECT_TRUE(ui.messageBoxes->shown().empty());
}

TEST_F(EditorTest, EveryUnloadThatIsNotTheComponentsOwnAsksFirst) {
  using ui::UnloadMode;
  for (const UnloadMode mode : {UnloadMode::vbFormControlMenu, UnloadMode::vbAppWindows, UnloadMode::vbAppTaskManager,
                                UnloadMode::vbFormMDIForm, UnloadMode::vbFormOwner}) {
    SCOPED_TRACE(static_cast<int>(mode));
    frmPPWindow& w = shown();
    w.TargetText().Selection().setSelText(u"Hola");
    const std::size_t boxesBefore = ui.messageBoxes->shown().size();
    // The answer is queued beforehand because unload() shows its box and waits for the result
    // before it returns. Cancel makes it return false.
    script.answer(MsgBoxResult::vbCancel);
    EXPECT_FALSE(w.unload(mode));
    EXPECT_EQ(ui.messageBoxes->shown().size(), boxesBefore + 1);
    EXPECT_EQ(ui.messageBoxes->last().title, u"Save Segment");
    // Cancel left the window loaded, so it is taken down here before the next mode is tried.
    seat->unload();
  }
}

TEST_F(EditorTest, BoxesTakeTheTabStopsAwayWhileTheyHaveTheFocus) {
  frmPPWindow& w = shown();
  ASSERT_TRUE(w.TargetSlot().hasFocus()) << "activation focuses the target";
  EXPECT_TRUE(w.BoxHasFocus());
  // Counts the active tab stops among the FocusControls. The two values expected below are 0 while
  // a text box has the focus and 12, the whole list, while another control has it.
  const auto tabStops = [&] {
    int on = 0;
    for (ui::Control* c : w.FocusControls()) on += c->tabStop() ? 1 : 0;
    return on;
  };
  EXPECT_EQ(tabStops(), 0);

  script.click("frmPPWindow.cmboZoom");
  deliver();
  EXPECT_FALSE(w.BoxHasFocus());
  EXPECT_EQ(tabStops(), 12);

  script.click("frmPPWindow.SourceText");
  deliver();
  EXPECT_EQ(w.ActiveBox(), &w.SourceText());
  EXPECT_EQ(tabStops(), 0);
  // A Tab is the box's character now; Ctrl+Tab gives the stops back so that Tab leaves.
  script.key("Tab");
  deliver();
  EXPECT_TRUE(w.SourceSlot().hasFocus());
  // Ctrl+Tab turns the stops on without moving the focus, and the plain Tab then goes from
  // SourceText to TargetText, its neighbour in FocusControls. Arriving there turns the stops off
  // again.
  script.key("Tab", ui::vbCtrlMask).key("Tab");
  deliver();
  EXPECT_FALSE(w.SourceSlot().hasFocus());
  EXPECT_TRUE(w.TargetSlot().hasFocus()) << "the next tab stop";
  EXPECT_EQ(w.ActiveBox(), &w.TargetText());
  EXPECT_EQ(tabStops(), 0);
}

TEST_F(EditorTest, NavigationButtonsAndTheTimerCallTheTmLink) {
  frmPPWindow& w = window();
  w.load();
  // Exactly two timer calls are expected in these 4100 milliseconds, so a changed timer period can
  // break the comparison.
  ui.desktop.wait(4100);  // loaded and hidden: the timer runs all the same
  EXPECT_EQ(commands, (std::vector<std::string>{"UpdateLXRPlaceButtons", "UpdateLXRPlaceButtons"}));
  commands.clear();
  w.show();
  // The third button is clicked as well but adds no command, so the list ends after NavigateRight.
  script.click("frmPPWindow.Navigate(0)").click("frmPPWindow.Navigate(1)").click("frmPPWindow.Navigate(2)");
  deliver();
  EXPECT_EQ(commands, (std::vector<std::string>{"NavigateLeft", "NavigateRight"}));
}

TEST_F(EditorTest, ACommandThatIsNotWiredFailsLoudly) {
  WindowSetup s = setup();
  s.commands.NavigateLeft = nullptr;
  // The window is installed again because the commands are handed over with the setup. From here
  // on window() has to mean the one without NavigateLeft.
  seat = installEditorWindow(ui.desktop, *component, std::move(s));
  shown();
  try {
    // The click is called directly so that its error reaches this try block. An error during a
    // scripted event can end in a message box instead, as the failed save on closing does.
    window().Navigate(0).Click();
    ADD_FAILURE() << "no error";
  } catch (const automation::Error& e) {
    EXPECT_EQ(e.number(), automation::errc::ActionNotSupported);
  }
}

}  // namespace
}  // namespace zeltapj::editor::testing
