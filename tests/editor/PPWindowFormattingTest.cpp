// The formatting toolbar and the font, size and zoom boxes, driven by scripted clicks and keys
// on a target box with mixed formats.
#include "EditorFixture.h"

#include "automation/Conversions.h"
#include "ui/Keys.h"

namespace zeltapj::editor::testing {
namespace {

using automation::BStr;

// "plain " in Arial 12, then "bold" in bold Times New Roman 10.5.
constexpr const char16_t* kMixed =
    u"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}"
    u"\\pard\\f0\\fs24 plain \\b\\f1\\fs21 bold\\b0\\par}";

// Both boxes hold the same mixed text and the window is already up when a test body starts, so
// settings or fonts that must precede the window cannot be set up in these tests. Positions below
// count from 0: "plain " takes 0 to 5 and "bold" 6 to 9, ten characters in all.
class Formatting : public EditorTest {
 protected:
  Formatting() {
    frmPPWindow& w = shown();
    w.TargetText().setTextRTF(kMixed);
    w.SourceText().setTextRTF(kMixed);
    target = &w.TargetText();
    source = &w.SourceText();
  }
  // The end is excluded: 0 and 5 select "plain" and leave out the space at 5. This acts at once,
  // unlike the script's steps, which wait for deliver().
  void selectTarget(std::int32_t start, std::int32_t end) {
    target->Selection().setSelStart(start);
    target->Selection().setSelEnd(end);
  }
  [[nodiscard]] bool pressed(const char16_t* key) { return window().ToolsPP().button(key).value() == ui::tbrPressed; }
  // Takes an index from 0 and adds 1 because Item() counts from 1: targetItem(6) reads Item(7),
  // the "b" of "bold".
  [[nodiscard]] richtext::Format targetItem(std::int32_t i) const { return target->Characters().Item(i + 1).Format().value(); }

  // Both pointers are set in the constructor and refer to the window's own boxes; the fixture does
  // not own them.
  richtext::ctrlRTFBox* target = nullptr;
  richtext::ctrlRTFBox* source = nullptr;
};

TEST_F(Formatting, TheToolbarAndBoxesShowTheActiveBoxsSelection) {
  frmPPWindow& w = window();
  selectTarget(7, 9);  // inside "bold"
  EXPECT_TRUE(pressed(u"Bold"));
  // RTF gives sizes in half points, so \fs21 shows as 10.5 and \fs24 further down as 12.
  EXPECT_EQ(w.cmboSize().text(), u"10.5");
  EXPECT_EQ(w.cmboFont().text(), u"Times New Roman");
  EXPECT_EQ(w.cmboZoom().text(), u"100%");
  selectTarget(0, 3);
  EXPECT_FALSE(pressed(u"Bold"));
  EXPECT_EQ(w.cmboSize().text(), u"12");
  EXPECT_EQ(w.cmboFont().text(), u"Arial");
  // The colour changes through the box's object, with no click or new selection, so the test asks
  // for the refresh itself before it reads the colour bar.
  target->CurrentFormat().FontColour().setRGB(0x0000FF);
  w.UpdateUIFromBox();
  EXPECT_EQ(w.ColBlock().fillColor(), 0x0000FFu);
}

TEST_F(Formatting, StyleButtonsToggleTheTargetEvenFromTheSourceBox) {
  struct Case {
    const char16_t* key;
    bool richtext::Format::*attribute;
  };
  const Case cases[] = {{u"Bold", &richtext::Format::bold},       {u"Italic", &richtext::Format::italic},
                        {u"Underline", &richtext::Format::underline}, {u"Shadow", &richtext::Format::shadow},
                        {u"Emboss", &richtext::Format::emboss}};
  for (const Case& c : cases) {
    SCOPED_TRACE(automation::toUtf8(c.key));
    // Selected once per pass: the selection has to outlast the click in the source and both button
    // clicks, since the second button click must find the same five characters to undo.
    selectTarget(0, 5);
    // Makes the source the active box, so a button that simply followed the focus would format the
    // wrong one.
    script.click("frmPPWindow.SourceText");
    script.click("frmPPWindow.ToolsPP:" + automation::toUtf8(c.key));
    deliver();
    // 0 and 4 are the two ends of the selected "plain"; 5 is the space just after it.
    EXPECT_TRUE(targetItem(0).*c.attribute);
    EXPECT_TRUE(targetItem(4).*c.attribute);
    EXPECT_FALSE(targetItem(5).*c.attribute) << "only the selection";
    EXPECT_FALSE(source->Characters().Item(1).Format().value().*c.attribute) << "the source is never formatted";
    EXPECT_TRUE(pressed(c.key));
    EXPECT_TRUE(window().TargetSlot().hasFocus()) << "the target gets a fresh focus";
    script.click("frmPPWindow.ToolsPP:" + automation::toUtf8(c.key));
    deliver();
    EXPECT_FALSE(targetItem(0).*c.attribute);
    EXPECT_FALSE(pressed(c.key));
  }
}

TEST_F(Formatting, CtrlBIUInTheTargetToggleTheStyleAndTheButtonFollows) {
  struct Case {
    const char* key;
    const char16_t* button;
    bool richtext::Format::*attribute;
  };
  const Case cases[] = {{"B", u"Bold", &richtext::Format::bold},
                        {"I", u"Italic", &richtext::Format::italic},
                        {"U", u"Underline", &richtext::Format::underline}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The click is delivered before the selection is made. Left in the queue, it would run after
    // selectTarget() and the key would meet whatever selection the click left.
    script.click("frmPPWindow.TargetText");
    deliver();
    selectTarget(0, 5);
    // The key toggles, so the checks below hold only from a style that starts off.
    ASSERT_FALSE(pressed(c.button));
    script.key(c.key, ui::vbCtrlMask);
    deliver();
    EXPECT_TRUE(targetItem(0).*c.attribute);
    EXPECT_FALSE(targetItem(5).*c.attribute) << "only the selection";
    EXPECT_TRUE(pressed(c.button)) << "the toolbar follows the key";
    script.key(c.key, ui::vbCtrlMask);
    deliver();
    EXPECT_FALSE(targetItem(0).*c.attribute);
    EXPECT_FALSE(pressed(c.button));
  }
}

TEST_F(Formatting, TheSizeBoxAppliesWhatItAcceptsAndShowsTheActualSize) {
  struct Case {
    const char16_t* typed;
    float size;
    const char16_t* shown;
  };
  // Enter applies the nearest integer (10.5 gives 10), leaving the box the number itself.
  // The number is the plain decimal at the start: "1 4" reads 1 and "&H20" 0, both refused.
  const Case cases[] = {{u"10.5", 10.5f, u"10.5"}, {u"14", 14, u"14"},     {u"1", 12, u"12"},
                        {u"abc", 12, u"12"},       {u"9.5pt", 9.5f, u"9.5"}, {u"-20", 12, u"12"},
                        {u"1 4", 12, u"12"},       {u"&H20", 12, u"12"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(automation::toUtf8(c.typed));
    selectTarget(0, 5);
    // Each case starts from 12, so 12 afterwards means the entry was refused: "abc" leaves text
    // and box at 12, while "9.5pt" is read as 9.5 and applied.
    target->CurrentFormat().setSize(12);
    script.click("frmPPWindow.cmboSize").type(c.typed).key("Enter");
    deliver();
    EXPECT_EQ(targetItem(0).size, c.size);
    EXPECT_EQ(window().cmboSize().text(), c.shown);
    // The focus returns to the target after a refused entry too.
    EXPECT_TRUE(window().TargetSlot().hasFocus());
  }
  // A pick from the list needs no Enter. It acts on the selection left by the last pass, 0 to 5.
  script.choose("frmPPWindow.cmboSize", u"28");
  deliver();
  EXPECT_EQ(targetItem(0).size, 28);
}

TEST_F(Formatting, TheZoomBoxTakesTenToFourHundredForBothBoxes) {
  struct Case {
    const char16_t* typed;
    // When false, the entry ends with a click in the target instead of Enter.
    bool enter;
    std::int32_t zoom;
  };
  // 10 and 400 are the limits still accepted. 9.5 is below 10 as typed but ends as 10, so the
  // rounded number is what has to be in range.
  const Case cases[] = {{u"5%", true, 100},  {u"401", true, 100}, {u"400%", true, 400},
                        {u"150", false, 150}, {u"10", true, 10},  {u"9.5", true, 10},
                        {u"2e2", true, 100},  {u"2 00", true, 100}};  // read as 2: refused
  for (const Case& c : cases) {
    SCOPED_TRACE(automation::toUtf8(c.typed));
    // Both boxes go back to 100 first, so a refused entry shows as 100 in each.
    source->setZoom(100);
    target->setZoom(100);
    script.click("frmPPWindow.cmboZoom").type(c.typed);
    if (c.enter) {
      script.key("Enter");
    } else {
      script.click("frmPPWindow.TargetText");
    }
    deliver();
    EXPECT_EQ(source->Zoom(), c.zoom);
    EXPECT_EQ(target->Zoom(), c.zoom);
    // The box is rewritten from the zoom in force, sign included: 150 becomes "150%", and a
    // refused "5%" returns to "100%".
    EXPECT_EQ(window().cmboZoom().text(), automation::cStr(automation::Variant(c.zoom)) + u"%");
  }
}

TEST_F(Formatting, TheFontBoxAppliesKnownNamesAndWhateverItIsLeftWith) {
  selectTarget(0, 5);
  script.choose("frmPPWindow.cmboFont", u"MS Mincho");
  deliver();
  EXPECT_EQ(targetItem(0).asianFont.name, u"MS Mincho");
  // Refused at Enter, applied when the focus moves on to the target box.
  script.click("frmPPWindow.cmboFont").type(u"times new roman").key("Enter");
  deliver();
  // The name is kept as typed, in lower case, and goes to the Asian and the Western font alike.
  EXPECT_EQ(targetItem(0).asianFont.name, u"times new roman");
  EXPECT_EQ(targetItem(0).westernFont.name, u"times new roman");
}

// Focus in and out of a box without typing applies nothing: a selection of mixed fonts or
// sizes keeps them.
TEST_F(Formatting, LeavingTheFontOrSizeBoxUnchangedKeepsAMixedSelectionMixed) {
  for (const char* box : {"frmPPWindow.cmboFont", "frmPPWindow.cmboSize"}) {
    SCOPED_TRACE(box);
    // Covers all ten characters, so the selection spans both fonts and both sizes.
    selectTarget(0, 10);
    const auto formats = [&] {
      std::vector<richtext::Format> all;
      for (std::int32_t i = 0; i < 10; ++i) all.push_back(targetItem(i));
      return all;
    };
    const std::vector<richtext::Format> before = formats();
    // Without a real mixture at the start, unchanged formats would prove nothing. Character 0 is
    // Arial 12 and character 6 Times New Roman 10.5.
    ASSERT_NE(before[0].size, before[6].size);
    ASSERT_NE(before[0].westernFont.name, before[6].westernFont.name);
    script.click(box).click("frmPPWindow.TargetText");
    deliver();
    EXPECT_EQ(formats(), before);
  }
}

TEST_F(Formatting, ThePainterCopiesTheSourceFormatUntilTheNextSelection) {
  frmPPWindow& w = window();
  // Items 8 to 10 are positions 7 to 9, "old". The two boxes began with equal text, so this offset
  // and colour, set in the source alone, show that the format came from there.
  for (std::int32_t i = 8; i <= 10; ++i) {
    source->Characters().Item(i).Format().setOffset(33);
    source->Characters().Item(i).Format().FontColour().setRGB(0x0000FF);
  }
  source->Selection().setSelStart(7);
  source->Selection().setSelEnd(9);
  selectTarget(0, 2);
  script.click("frmPPWindow.ToolsPP:Painter");
  deliver();
  EXPECT_TRUE(w.FormatPainting);
  EXPECT_TRUE(pressed(u"Painter"));
  EXPECT_TRUE(targetItem(0).bold) << "the target's selection takes the format at once";
  EXPECT_EQ(targetItem(0).size, 10.5f);
  EXPECT_EQ(targetItem(0).fontColour, 0x0000FF);
  EXPECT_EQ(targetItem(0).offset, 33.0f);
  // Position 3 lay outside the first selection, 0 to 2, so what it shows below can come only from
  // this second painting, which also uses the painter up.
  target->userSelect(2, 5);
  EXPECT_TRUE(targetItem(3).bold) << "and the next selection is painted";
  EXPECT_EQ(targetItem(3).asianFont.name, u"Times New Roman");
  EXPECT_EQ(targetItem(3).fontColour, 0x0000FF);
  EXPECT_EQ(targetItem(3).offset, 33.0f);
  EXPECT_FALSE(w.FormatPainting);
  EXPECT_FALSE(pressed(u"Painter"));
}

TEST_F(Formatting, APainterReleasedBeforeASelectionPaintsNothing) {
  frmPPWindow& w = window();
  source->Selection().setSelStart(7);
  source->Selection().setSelEnd(9);
  target->Selection().setSelStart(0);
  // The first click arms the painter and the second, on the pressed button, releases it.
  script.click("frmPPWindow.ToolsPP:Painter").click("frmPPWindow.ToolsPP:Painter");
  deliver();
  EXPECT_FALSE(w.FormatPainting);
  EXPECT_FALSE(pressed(u"Painter"));
  EXPECT_FALSE(target->painterArmed());
  // Position 3 is in "plain ", which is not bold, so a painter still armed would show there.
  target->userSelect(2, 5);
  EXPECT_FALSE(targetItem(3).bold);
}

TEST_F(Formatting, ShowAllSwitchesBothBoxesTogether) {
  // Sets the source alone. If each box flipped its own state, the first click would turn the
  // source's marks off instead of bringing both boxes to the same state.
  source->setShowMarks(true);
  script.click("frmPPWindow.ToolsPP:ShowAll");
  deliver();
  EXPECT_TRUE(target->ShowMarks());
  EXPECT_TRUE(source->ShowMarks());
  EXPECT_TRUE(pressed(u"ShowAll"));
  script.click("frmPPWindow.ToolsPP:ShowAll");
  deliver();
  EXPECT_FALSE(target->ShowMarks());
  EXPECT_FALSE(source->ShowMarks());
  EXPECT_FALSE(pressed(u"ShowAll"));
}

TEST_F(Formatting, HelpOpensTheCataloguesHelpFileAndSubSuperTheDialog) {
  // Set by a step that runs between the click opening the dialog and the one on Cancel, because
  // the dialog no longer exists once deliver() returns.
  bool dialogShown = false;
  script.click("frmPPWindow.ToolsPP:Help")
      .click("frmPPWindow.ToolsPP:SubSuper")
      .run([&] { dialogShown = ui.desktop.findForm("frmSubSuperBox") != nullptr; })
      .click("frmSubSuperBox.butCancel");
  deliver();
  // Must stop the test on failure, since the next lines index the first entry.
  ASSERT_EQ(help->shown.size(), 1u);
  EXPECT_EQ(help->shown[0], component->catalogue().helpFile());
  EXPECT_NE(help->shown[0].find(u"ZelPPT1033.hlp"), BStr::npos);
  EXPECT_TRUE(dialogShown);
  EXPECT_EQ(ui.desktop.findForm("frmSubSuperBox"), nullptr) << "the dialog is gone after Cancel";
}

}  // namespace
}  // namespace zeltapj::editor::testing
