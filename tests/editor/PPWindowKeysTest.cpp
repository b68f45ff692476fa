// The editor window's keys and TM toolbar: the key map with its modifier rules, the Set/Close
// that waits for the release of Alt, the characters and key-ups of consumed keys, the Alt
// release that types a keypad code, the target box's own key reports, each button's command,
// and Copy Source.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorFixture.h"
#include "ui/Keys.h"
#include "ui/Toolbar.h"

namespace zeltapj::editor::testing {
namespace {

using automation::BStr;
using ui::vbAltMask;
using ui::vbCtrlMask;
using ui::vbShiftMask;

// Records what gets as far as the font box, so a test can tell a key the window consumed from one
// it passed on.
class PPWindowKeys : public EditorTest {
 protected:
  // The window shown with the focus in the font box, whose key events are recorded.
  frmPPWindow& focusedInFontBox() {
    frmPPWindow& w = shown();
    // The handlers receive the key code by reference but leave it unchanged, so recording does not
    // alter how the key is handled.
    w.cmboFont().KeyDown = [this](std::int16_t& k, std::int16_t) { fontBoxDowns.push_back(k); };
    w.cmboFont().KeyUp = [this](std::int16_t& k, std::int16_t) { fontBoxUps.push_back(k); };
    w.cmboFont().setFocus();
    return w;
  }
  // Selects the whole text to read it, so the target's earlier selection is lost; a test that
  // needs a caret position must set it again.
  [[nodiscard]] BStr targetText() {
    const richtext::SelectionObject all = window().TargetText().Selection();
    all.SelectAll();
    return all.SelText();
  }

  std::vector<std::int16_t> fontBoxDowns;
  std::vector<std::int16_t> fontBoxUps;
};

TEST_F(PPWindowKeys, EachKeyRunsTheFirstRowWhoseModifiersAreHeldAndConsumesItOrPassesItOn) {
  struct Case {
    const char* key;
    std::int16_t shift;
    // The commands expected, in the order they run. An empty list with consumed set means the
    // window did the work itself.
    std::vector<std::string> commands;
    bool consumed;
  };
  // Alt with Ctrl also satisfies a row that asks for Alt alone, so the row with both has to be
  // tried first: Up with both gives AddNewTranslation, and with Alt alone Concordance. Running a
  // command and consuming the key are separate: Ctrl+S and Ctrl+Alt+PageDown run theirs and still
  // reach the box.
  const Case cases[] = {
      {"Home", vbAltMask, {"OpenGetNextSegment"}, true},
      {"Home", vbAltMask | vbShiftMask, {"OpenGetNextSegment"}, true},  // Shift is not looked at
      {"Home", 0, {}, false},
      {"Delete", vbAltMask, {"RestoreSource"}, true},
      {"Insert", vbAltMask, {}, true},  // Copy Source, the window's own
      {"Add", vbAltMask, {"SetCloseOpenGet"}, true},
      {"Add", 0, {}, false},
      {"Multiply", vbAltMask, {"TranslateToFuzzy"}, true},
      {"Left", vbAltMask | vbCtrlMask, {"GetPrevPlaceable"}, true},
      {"Down", vbAltMask | vbCtrlMask, {"GetPlaceable"}, true},
      {"Right", vbAltMask | vbCtrlMask, {"GetNextPlaceable"}, true},
      {"Up", vbAltMask | vbCtrlMask, {"AddNewTranslation"}, true},
      {"Up", vbAltMask, {"Concordance"}, true},
      {"Left", vbAltMask, {"GetPreviousTerm"}, true},
      {"Down", vbAltMask, {"GetTerm"}, true},
      {"Right", vbAltMask, {"GetNextTerm"}, true},
      {"Left", vbCtrlMask, {}, false},
      {"PageDown", vbAltMask | vbCtrlMask, {"ExpandSegment", "Search"}, false},
      {"PageDown", vbAltMask, {}, false},
      {"S", vbCtrlMask, {"SavePresentation"}, false},
      {"S", vbCtrlMask | vbAltMask | vbShiftMask, {"SavePresentation"}, false},
      {"S", 0, {}, false},
  };
  focusedInFontBox();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " with " + std::to_string(c.shift));
    commands.clear();
    fontBoxDowns.clear();
    // Sends just the named key, with the modifiers as state. No Alt key goes down by itself here,
    // which is why the box is expected to see one code at most.
    script.keyDown(c.key, c.shift);
    deliver();
    EXPECT_EQ(commands, c.commands);
    // Dereferenced unchecked, so each name in the table must be one that keyCodeOfName() knows.
    const std::int16_t code = *ui::keyCodeOfName(c.key);
    EXPECT_EQ(fontBoxDowns, c.consumed ? std::vector<std::int16_t>{} : std::vector<std::int16_t>{code});
    if (c.consumed) {
      EXPECT_EQ(window().SwallowedKey(), code);
    }
    // Ends the press, so that the next case does not start with this key still held.
    script.keyUp(c.key, c.shift);
    deliver();
  }
}

TEST_F(PPWindowKeys, AltHomeOnAButtonStillRunsAndTheButtonNeverSeesTheKey) {
  frmPPWindow& w = shown();
  std::vector<std::int16_t> seen;
  w.Navigate(0).KeyDown = [&](std::int16_t& k, std::int16_t) { seen.push_back(k); };
  w.Navigate(0).setFocus();
  // Unlike keyDown(), key() also presses Alt itself, hence the Menu code the button is expected to
  // see.
  script.key("Home", vbAltMask);
  deliver();
  EXPECT_EQ(commands, std::vector<std::string>{"OpenGetNextSegment"});
  EXPECT_EQ(seen, std::vector<std::int16_t>{ui::key::Menu}) << "only Alt itself went down there";
}

TEST_F(PPWindowKeys, AltEndRunsSetCloseOnceWhenAltIsReleasedWhateverIsReleasedBefore) {
  frmPPWindow& w = focusedInFontBox();
  // End goes down twice, as a held key does when it repeats, and comes up before Alt. Neither the
  // repeat nor End's own release may run the command.
  script.keyDown("Alt", vbAltMask).keyDown("End", vbAltMask).keyDown("End", vbAltMask).keyUp("End", vbAltMask);
  deliver();
  EXPECT_TRUE(commands.empty());
  // Stays at 1 after two presses: it marks that a Set/Close is waiting and does not count the
  // requests.
  EXPECT_EQ(w.PendingSetClose(), 1);
  // The key whose release sets the command off, which is Alt and not End.
  EXPECT_EQ(w.PendingKey(), ui::key::Menu);
  EXPECT_EQ(fontBoxDowns, (std::vector<std::int16_t>{ui::key::Menu, ui::key::End, ui::key::End})) << "not consumed";

  script.keyUp("Alt");
  deliver();
  EXPECT_EQ(commands, std::vector<std::string>{"SetCloseSegment"});
  EXPECT_EQ(w.PendingSetClose(), 0);
  EXPECT_EQ(w.PendingKey(), 0);

  // A whole new press and release of Alt, which would run the command a second time if it were
  // still armed.
  script.key("Alt", vbAltMask);
  deliver();
  EXPECT_EQ(commands, std::vector<std::string>{"SetCloseSegment"}) << "disarmed";
}

TEST_F(PPWindowKeys, ASetCloseThatFailsOnTheReleaseOfAltIsNotRunAgainByTheNextAlt) {
  shown();
  // The recorded command reads this flag when it is called, and notes its name before it throws,
  // so the failed attempt is counted too.
  setCloseFails = true;
  // The failure ends the release's handling: the translator is told, the window stays.
  script.keyDown("End", vbAltMask).keyUp("Alt").answer(ui::MsgBoxResult::vbOK);
  deliver();
  EXPECT_EQ(ui.messageBoxes->last().prompt, u"Run-time error '445':\r\n\r\nObject doesn't support this action");
  script.key("Alt", vbAltMask);
  deliver();
  // The single entry is the failed attempt. The pending state therefore has to be cleared even
  // though the command did not return normally.
  EXPECT_EQ(commands, std::vector<std::string>{"SetCloseSegment"});
  EXPECT_TRUE(window().isVisible());
}

TEST_F(PPWindowKeys, WithNumLockOffTheConsumedKeysCharacterAndKeyUpAreDropped) {
  frmPPWindow& w = shown();
  // Empties the box, so any text found later came from the typed character.
  w.TargetText().setTextRTF(u"{\\rtf1\\ansi }");
  // "$" has the character code 36, Home's key code.
  script.keyDown("Home", vbAltMask).type(u"$").keyUp("Home", vbAltMask);
  deliver();
  // The character is dropped because its code equals the swallowed key's code, 36 in both cases.
  EXPECT_EQ(targetText(), u"");
  EXPECT_EQ(w.SwallowedKey(), 0) << "cleared by the key's release";

  focusedInFontBox();
  // A is an ordinary key pressed after the consumed one; its release arriving shows that dropping
  // key-ups ends with the keys concerned.
  script.keyDown("Home", vbAltMask).keyUp("Home", vbAltMask).keyUp("Alt").keyDown("A").keyUp("A");
  deliver();
  EXPECT_EQ(fontBoxUps, std::vector<std::int16_t>{'A'}) << "Home's and Alt's releases consumed";
}

TEST_F(PPWindowKeys, WithNumLockOnTheCharacterAndKeyUpGoOnAndTheSwallowedKeyStays) {
  frmPPWindow& w = shown();
  script.numLock(true);
  w.TargetText().setTextRTF(u"{\\rtf1\\ansi }");
  w.TargetText().Selection().setSelStart(0);
  script.keyDown("Home", vbAltMask).type(u"$").keyUp("Home", vbAltMask);
  deliver();
  EXPECT_EQ(targetText(), u"$");
  // The release that clears this with NumLock off leaves it alone here, so the code outlasts the
  // key press.
  EXPECT_EQ(w.SwallowedKey(), ui::key::Home);

  focusedInFontBox();
  script.keyDown("Home", vbAltMask).keyUp("Home", vbAltMask);
  deliver();
  EXPECT_EQ(fontBoxUps, std::vector<std::int16_t>{ui::key::Home});
}

TEST_F(PPWindowKeys, ReleasingAltTypesTheKeypadCodeOnlyWithNumLockOn) {
  for (const bool numLock : {true, false}) {
    SCOPED_TRACE(numLock ? "NumLock on" : "NumLock off");
    frmPPWindow& w = shown();
    // Both passes use the same window, so the "A" typed in the first must be gone before the
    // second.
    w.TargetText().setTextRTF(u"{\\rtf1\\ansi }");
    // 065: "A" in the ANSI code page.
    script.numLock(numLock)
        .keyDown("Alt", vbAltMask)
        .keyDown("NumPad0", vbAltMask)
        .keyUp("NumPad0", vbAltMask)
        .keyDown("NumPad6", vbAltMask)
        .keyUp("NumPad6", vbAltMask)
        .keyDown("NumPad5", vbAltMask)
        .keyUp("NumPad5", vbAltMask)
        .keyUp("Alt");
    deliver();
    EXPECT_EQ(targetText(), numLock ? u"A" : u"");
  }
}

TEST_F(PPWindowKeys, AKeyPassedOnToTheTargetBoxIsHandledOnceAndTheBoxsOwnReportsCount) {
  frmPPWindow& w = shown();
  // The rest depends on keys travelling through the target box, which has the focus once the
  // window is shown.
  ASSERT_TRUE(w.TargetText().hasFocus());
  // The window sees the key first and passes it on, and the box then reports it again. One entry
  // shows that the second report did not run the command twice.
  script.key("S", vbCtrlMask);
  deliver();
  EXPECT_EQ(commands, std::vector<std::string>{"SavePresentation"});

  // A key the box reports that the window did not see first.
  commands.clear();
  (void)w.TargetText().keyDown(ui::key::Home, vbAltMask);
  EXPECT_EQ(commands, std::vector<std::string>{"OpenGetNextSegment"});
}

TEST_F(PPWindowKeys, EachToolbarButtonRunsItsCommand) {
  struct Case {
    const char16_t* key;
    std::vector<std::string> commands;
  };
  // CopySource expects nothing because the window does the copying itself. SetClose runs at once
  // from its button, with no wait for Alt as there is with the End key.
  const Case cases[] = {
      {u"Open", {"OpenNextSegment"}},         {u"OpenGet", {"OpenGetNextSegment"}},
      {u"Get", {"GetTranslation"}},           {u"View", {"PreviewSegment"}},
      {u"RestoreSource", {"RestoreSource"}},  {u"CopySource", {}},
      {u"SetCloseOpenGet", {"SetCloseOpenGet"}}, {u"Fuzzy", {"TranslateToFuzzy"}},
      {u"SetClose", {"SetCloseSegment"}},     {u"Concordance", {"Concordance"}},
      {u"PrevPlace", {"GetPrevPlaceable"}},   {u"CurrentPlace", {"GetPlaceable"}},
      {u"NextPlace", {"GetNextPlaceable"}},   {u"PrevTerm", {"GetPreviousTerm"}},
      {u"CurrentTerm", {"GetTerm"}},          {u"NextTerm", {"GetNextTerm"}},
  };
  ui::Toolbar& bar = shown().ToolsLX();
  for (const Case& c : cases) {
    SCOPED_TRACE(automation::toUtf8(c.key));
    commands.clear();
    ui::ToolbarButton& button = bar.button(c.key);
    button.setEnabled(true);  // the TM link manages some of them
    // Clicks directly rather than through the script, so the command has run by the time this
    // returns and no deliver() is needed.
    bar.userClickButton(button);
    EXPECT_EQ(commands, c.commands);
    EXPECT_EQ(button.value(), ui::tbrUnpressed);
  }
}

TEST_F(PPWindowKeys, CloseSavesTheSegmentThroughTheAddinAndHidesTheWindow) {
  frmPPWindow& w = shown();
  w.ToolsLX().userClickButton(w.ToolsLX().button(u"Close"));
  EXPECT_EQ(commands, std::vector<std::string>{"SaveSegment"});
  EXPECT_FALSE(w.isVisible());
  // Close hides the window without unloading it, so it can be shown again as it was.
  EXPECT_TRUE(w.isLoaded());
}

TEST_F(PPWindowKeys, CopySourceReplacesTheWholeTargetWithTheFormattedSourceKeepingTheZoom) {
  frmPPWindow& w = shown();
  w.SourceText().setTextRTF(u"{\\rtf1\\ansi Paper {\\b jam}}");
  w.TargetText().setTextRTF(u"{\\rtf1\\ansi Bourrage papier dans le bac}");
  // Set before the copy so that a zoom lost with the replaced text would be noticed.
  w.TargetText().setZoom(150);
  const std::uint64_t redrawsBefore = w.TargetText().redrawCount();
  script.key("Insert", vbAltMask);
  deliver();
  EXPECT_EQ(w.TargetText().TextRTF(), w.SourceText().TextRTF());
  // "Paper " is six characters, so Item(7) is the "j" of "jam", the first bold one.
  EXPECT_TRUE(w.TargetText().Characters().Item(7).Format().Bold());
  EXPECT_EQ(w.TargetText().Zoom(), 150);
  EXPECT_TRUE(commands.empty());
  // Redrawn after the new content, before the zoom went back.
  EXPECT_GT(w.TargetText().redrawCount(), redrawsBefore);
}

// A command that changes the target's format: the toolbar shows the change once it returns,
// whether a key or a TM button ran it.
TEST_F(PPWindowKeys, TheFormattingToolbarShowsWhatAKeyCommandOrATmButtonDid) {
  WindowSetup s = setup();
  // Replaces the recording command with one that flips bold, so each run changes what the toolbar
  // should show; the name is not added to commands.
  s.commands.OpenGetNextSegment = [this] {
    const richtext::FormatObject f = window().TargetText().CurrentFormat();
    f.setBold(!f.Bold());
  };
  // Has to come before the first shown(): window() makes a seat with the standard setup when there
  // is none yet, and this command would not be in it.
  seat = installEditorWindow(ui.desktop, *component, std::move(s));
  frmPPWindow& w = shown();
  const auto boldShown = [&] { return w.ToolsPP().button(u"Bold").value() == ui::tbrPressed; };
  // The command toggles, so the two expectations below hold only if bold starts off: the key turns
  // it on, the button off again.
  ASSERT_FALSE(boldShown());
  script.key("Home", vbAltMask);
  deliver();
  EXPECT_TRUE(boldShown());
  script.click("frmPPWindow.ToolsLX:OpenGet");
  deliver();
  EXPECT_FALSE(boldShown());
}

}  // namespace
}  // namespace zeltapj::editor::testing
