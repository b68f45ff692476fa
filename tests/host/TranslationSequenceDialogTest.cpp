// The translation sequence dialog, driven by a scripted user through OtherUtils.ShowTSForm:
// the stored sequence shown, the exclusion rule, the moves, OK and Cancel, both languages.
#include <gtest/gtest.h>

#include "ApplicationFixture.h"
#include "automation/Error.h"
#include "core/ComponentSettings.h"
#include "host/OtherUtils.h"
#include "host/frmTranslationSequence.h"
#include "support/ErrorNumber.h"
#include "ui/Script.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace zeltapj::host {
namespace {

using automation::BStr;
using automation::BStrView;
using Write = platform::fakes::FakeSettingsStore::Write;

// A line as the user sees it: its text and whether it is checked.
struct Line {
  BStr text;
  bool checked;
  // Comparing whole vectors of lines checks text, check state and position at once.
  bool operator==(const Line&) const = default;
};
// GoogleTest finds this overload by argument-dependent lookup, so a mismatched list prints as "[x]
// Slides" rather than raw bytes. It must stay in the namespace of Line.
void PrintTo(const Line& line, std::ostream* os) {
  *os << (line.checked ? "[x] " : "[ ] ") << automation::toUtf8(line.text);
}

// Listed in the order of the numbers the settings hold: Slides is 0, Notes 1, and so on to
// Slides/Notes at 6. The default list has the same order, so there a section's number is also its
// line index.
constexpr BStrView kSlides = u"Slides", kNotes = u"Notes", kSlideMaster = u"Slide Master",
                   kTitleMaster = u"Title Master", kNotesMaster = u"Notes Master",
                   kHandOutMaster = u"HandOut Master", kSlidesNotes = u"Slides/Notes";

// A test presets settings, queues the user's steps on script(), and only then calls showDialog(),
// during which the steps run. Results are read after it returns: the lines taken by look() and the
// values in written().
class TranslationSequenceDialogTest : public ApplicationFixture {
 protected:
  TranslationSequenceDialogTest() { registerOtherUtils(runtime, shared, desktop); }

  // Sets a value as if an earlier session had saved it. Presets do not count among writes(), so a
  // test can store a sequence and still expect written() to be empty.
  void store(BStrView key, BStrView value) {
    fakes.settings->preset(core::setting::PPWindow, core::setting::Options, key, value);
  }
  // Stores one numbered key per item and, as the count, the index of the last item. {6, 0, 1}
  // becomes TS Item 0 = 6, TS Item 1 = 0, TS Item 2 = 1 and TS ItemCount = 2.
  void storeSequence(std::vector<BStrView> items) {
    for (std::size_t i = 0; i < items.size(); ++i)
      store(u"TS Item " + automation::fromUtf8(std::to_string(i)), items[i]);
    // The cast comes before the subtraction so that an empty list gives -1; subtracting from the
    // unsigned size would wrap to a huge number.
    store(u"TS ItemCount", automation::fromUtf8(std::to_string(static_cast<int>(items.size()) - 1)));
  }

  // Usable only while the dialog is on screen, so inside a script().run step. At any other time it
  // throws, which gives a mistimed step a clear message instead of a null pointer.
  [[nodiscard]] frmTranslationSequence& dialog() {
    auto* form = dynamic_cast<frmTranslationSequence*>(desktop.findForm("frmTranslationSequence"));
    if (form == nullptr || !form->isVisible()) throw std::logic_error("the dialog is not shown");
    return *form;
  }
  [[nodiscard]] std::vector<Line> lines() {
    ui::ListBox& list = dialog().lstSorter();
    std::vector<Line> out;
    for (std::int32_t i = 0; i < list.listCount(); ++i) out.push_back({list.list(i), list.selected(i)});
    return out;
  }
  // Takes what the dialog shows at this point of the script.
  void look(std::vector<Line>& into) {
    // This only queues the step; the vector is filled when showDialog() runs the script. It is
    // held by reference, so it must outlive that call and has nothing to show before it.
    script().run([this, &into] { into = lines(); });
  }
  [[nodiscard]] ui::Script& script() { return *boxes->script(); }

  // Creates the object by its registered name and returns once the dialog has closed. The queued
  // steps should therefore end with one that closes it, such as OK, Cancel or the close box.
  void showDialog() { (void)automation::call(runtime.createObject(u"ZeltaPj.OtherUtils"), u"ShowTSForm"); }

  // What the dialog's OK stored, in the order written.
  [[nodiscard]] std::vector<Write> written() const { return fakes.settings->writes(); }
  // The expected counterpart of written(): the items in order, then the count. Because whole
  // vectors are compared, the order of the writes and the absence of extra ones are checked too.
  // {6} means TS Item 0 = 6 followed by TS ItemCount = 0.
  [[nodiscard]] static std::vector<Write> sequenceWrites(std::vector<BStrView> items) {
    std::vector<Write> out;
    for (std::size_t i = 0; i < items.size(); ++i)
      out.push_back({u"PPWindow", u"Options", u"TS Item " + automation::fromUtf8(std::to_string(i)), BStr(items[i])});
    out.push_back({u"PPWindow", u"Options", u"TS ItemCount",
                   automation::fromUtf8(std::to_string(static_cast<int>(items.size()) - 1))});
    return out;
  }
};

// ---- What loading shows --------------------------------------------------------------------

struct LoadCase {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::vector<std::pair<BStrView, BStrView>> stored;
  std::vector<Line> shown;
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class DialogLoadTest : public TranslationSequenceDialogTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(DialogLoadTest, ShowsTheStoredSectionsCheckedOnTopInStoredOrder) {
  for (const auto& [key, value] : GetParam().stored) store(key, value);
  std::vector<Line> shown;
  // Looking has to come before Cancel: once the dialog is closed, lines() would throw.
  look(shown);
  script().click("frmTranslationSequence.butCancel");
  showDialog();
  EXPECT_EQ(shown, GetParam().shown);
  EXPECT_TRUE(written().empty()) << "Cancel stores nothing";
}

// Each case lists all seven lines, because loading reorders and checks them but drops none. Count
// 2 with items 4, 0 and 2 puts Notes Master, Slides and Slide Master on top, checked; sections 1,
// 3, 5 and 6 follow unchecked in default order.
const LoadCase kLoadCases[] = {
    {"NothingStoredShowsTheDefaults",
     {},
     {{BStr(kSlides), true}, {BStr(kNotes), true}, {BStr(kSlideMaster), true}, {BStr(kTitleMaster), true},
      {BStr(kNotesMaster), true}, {BStr(kHandOutMaster), true}, {BStr(kSlidesNotes), false}}},
    {"ThreeStoredSectionsLeadTheOthersInDefaultOrder",
     {{u"TS ItemCount", u"2"}, {u"TS Item 0", u"4"}, {u"TS Item 1", u"0"}, {u"TS Item 2", u"2"}},
     {{BStr(kNotesMaster), true}, {BStr(kSlides), true}, {BStr(kSlideMaster), true}, {BStr(kNotes), false},
      {BStr(kTitleMaster), false}, {BStr(kHandOutMaster), false}, {BStr(kSlidesNotes), false}}},
    {"ItemsBeyondTheCountAreNotRead",
     {{u"TS ItemCount", u"0"}, {u"TS Item 0", u"5"}, {u"TS Item 1", u"3"}},
     {{BStr(kHandOutMaster), true}, {BStr(kSlides), false}, {BStr(kNotes), false}, {BStr(kSlideMaster), false},
      {BStr(kTitleMaster), false}, {BStr(kNotesMaster), false}, {BStr(kSlidesNotes), false}}},
    // Only TranslationSequence can store both sides of the exclusion; the dialog shows what is
    // stored and leaves the choice to the user.
    {"SlidesNotesWithSlidesShowsAsStored",
     {{u"TS ItemCount", u"1"}, {u"TS Item 0", u"6"}, {u"TS Item 1", u"0"}},
     {{BStr(kSlidesNotes), true}, {BStr(kSlides), true}, {BStr(kNotes), false}, {BStr(kSlideMaster), false},
      {BStr(kTitleMaster), false}, {BStr(kNotesMaster), false}, {BStr(kHandOutMaster), false}}},
    {"ANumberThatNamesNoSectionIsPassedOver",
     {{u"TS ItemCount", u"1"}, {u"TS Item 0", u"9"}, {u"TS Item 1", u"3"}},
     {{BStr(kTitleMaster), true}, {BStr(kSlides), false}, {BStr(kNotes), false}, {BStr(kSlideMaster), false},
      {BStr(kNotesMaster), false}, {BStr(kHandOutMaster), false}, {BStr(kSlidesNotes), false}}},
    // Only -1 keeps the defaults: any other count unchecks every line before placing its items.
    {"ANegativeCountOtherThanMinusOneLeavesEveryLineUnchecked",
     {{u"TS ItemCount", u"-3"}, {u"TS Item 0", u"6"}},
     {{BStr(kSlides), false}, {BStr(kNotes), false}, {BStr(kSlideMaster), false}, {BStr(kTitleMaster), false},
      {BStr(kNotesMaster), false}, {BStr(kHandOutMaster), false}, {BStr(kSlidesNotes), false}}},
    // Items 7 and 8 are not there and read as section 0, which none of the seven stored names.
    {"ACountAboveSixReadsTheMissingItemsAsSlides",
     {{u"TS ItemCount", u"8"}, {u"TS Item 0", u"1"}, {u"TS Item 1", u"2"}, {u"TS Item 2", u"3"},
      {u"TS Item 3", u"4"}, {u"TS Item 4", u"5"}, {u"TS Item 5", u"6"}, {u"TS Item 6", u"1"}},
     {{BStr(kNotes), true}, {BStr(kSlideMaster), true}, {BStr(kTitleMaster), true}, {BStr(kNotesMaster), true},
      {BStr(kHandOutMaster), true}, {BStr(kSlidesNotes), true}, {BStr(kSlides), true}}},
};

INSTANTIATE_TEST_SUITE_P(Stored, DialogLoadTest, ::testing::ValuesIn(kLoadCases),
                         [](const auto& param) { return std::string(param.param.name); });

// ---- The user's work -----------------------------------------------------------------------

TEST_F(TranslationSequenceDialogTest, OkOnTheDefaultsStoresTheSixCheckedSections) {
  // Slides/Notes starts unchecked, so section 6 is left out and the count written is 5.
  script().click("frmTranslationSequence.butOK");
  showDialog();
  EXPECT_EQ(written(), sequenceWrites({u"0", u"1", u"2", u"3", u"4", u"5"}));
  EXPECT_EQ(desktop.findForm("frmTranslationSequence"), nullptr) << "the dialog is gone once ShowTSForm returns";
}

TEST_F(TranslationSequenceDialogTest, CheckingOneSideOfTheExclusionUnchecksTheOther) {
  std::vector<Line> afterSlidesNotes, afterSlides;
  script().check("frmTranslationSequence.lstSorter", 6);
  look(afterSlidesNotes);
  // Taking Slides back clears Slides/Notes but does not restore Notes, which the step before had
  // cleared.
  script().check("frmTranslationSequence.lstSorter", BStr(kSlides));
  look(afterSlides);
  // Unchecking is no choice the rule answers.
  script().check("frmTranslationSequence.lstSorter", BStr(kSlides));
  // check() toggles, so the second one on Slides has just cleared it. Slides, Notes and
  // Slides/Notes are now all unchecked, which leaves sections 2 to 5 and a count of 3.
  script().click("frmTranslationSequence.butOK");
  showDialog();

  EXPECT_EQ(afterSlidesNotes,
            (std::vector<Line>{{BStr(kSlides), false}, {BStr(kNotes), false}, {BStr(kSlideMaster), true},
                               {BStr(kTitleMaster), true}, {BStr(kNotesMaster), true}, {BStr(kHandOutMaster), true},
                               {BStr(kSlidesNotes), true}}));
  EXPECT_EQ(afterSlides,
            (std::vector<Line>{{BStr(kSlides), true}, {BStr(kNotes), false}, {BStr(kSlideMaster), true},
                               {BStr(kTitleMaster), true}, {BStr(kNotesMaster), true}, {BStr(kHandOutMaster), true},
                               {BStr(kSlidesNotes), false}}));
  EXPECT_EQ(written(), sequenceWrites({u"2", u"3", u"4", u"5"}));
}

TEST_F(TranslationSequenceDialogTest, CheckingNotesUnchecksSlidesNotesAndLeavesSlides) {
  std::vector<Line> afterNotes;
  // Slides/Notes checked unchecks Slides and Notes; then Notes takes it back.
  script().check("frmTranslationSequence.lstSorter", 6);
  // Notes conflicts only with Slides/Notes, so Slides, cleared by the step before, stays
  // unchecked.
  script().check("frmTranslationSequence.lstSorter", BStr(kNotes));
  look(afterNotes);
  script().click("frmTranslationSequence.butCancel");
  showDialog();
  EXPECT_EQ(afterNotes,
            (std::vector<Line>{{BStr(kSlides), false}, {BStr(kNotes), true}, {BStr(kSlideMaster), true},
                               {BStr(kTitleMaster), true}, {BStr(kNotesMaster), true}, {BStr(kHandOutMaster), true},
                               {BStr(kSlidesNotes), false}}));
}

TEST_F(TranslationSequenceDialogTest, DownMovesTheSecondToLastLineToTheEnd) {
  std::vector<Line> afterMove;
  // No line has the index -2, so the check below also fails if the step that sets this does not
  // run.
  std::int32_t current = -2;
  script().choose("frmTranslationSequence.lstSorter", BStr(kHandOutMaster));
  // Button 1 moves down and button 0 up. HandOut Master goes from index 5 to 6, and Slides/Notes
  // takes its place at 5.
  script().click("frmTranslationSequence.butMove(1)");
  look(afterMove);
  script().run([&] { current = dialog().lstSorter().listIndex(); });
  script().click("frmTranslationSequence.butOK");
  showDialog();
  EXPECT_EQ(afterMove,
            (std::vector<Line>{{BStr(kSlides), true}, {BStr(kNotes), true}, {BStr(kSlideMaster), true},
                               {BStr(kTitleMaster), true}, {BStr(kNotesMaster), true}, {BStr(kSlidesNotes), false},
                               {BStr(kHandOutMaster), true}}));
  EXPECT_EQ(current, 6);
  EXPECT_EQ(written(), sequenceWrites({u"0", u"1", u"2", u"3", u"4", u"5"}));
}

TEST_F(TranslationSequenceDialogTest, ChoosingACheckedSlidesNotesLineAppliesTheRuleToo) {
  storeSequence({u"6", u"0", u"1"});  // as TranslationSequence may leave it
  // The first line is current on loading, and here that is Slides/Notes itself. Choosing another
  // line first makes the next choice a real change of the current line.
  script().choose("frmTranslationSequence.lstSorter", BStr(kNotesMaster));
  script().choose("frmTranslationSequence.lstSorter", BStr(kSlidesNotes));
  script().click("frmTranslationSequence.butOK");
  showDialog();
  // Slides/Notes was checked all along, yet choosing it clears Slides and Notes, so of 6, 0 and 1
  // only 6 remains.
  EXPECT_EQ(written(), sequenceWrites({u"6"}));
}

TEST_F(TranslationSequenceDialogTest, MoveButtonsMoveTheCurrentLineAndStopAtTheEnds) {
  std::vector<Line> afterEnds;
  std::int32_t currentAfterMoves = -2;
  // The first line is current on loading: up does nothing there.
  script().click("frmTranslationSequence.butMove(0)");
  script().choose("frmTranslationSequence.lstSorter", 6);
  script().click("frmTranslationSequence.butMove(1)");
  look(afterEnds);
  // Title Master two up, Slides one down.
  script().choose("frmTranslationSequence.lstSorter", BStr(kTitleMaster));
  // Title Master goes from index 3 to 1, just below Slides. Moving Slides down afterwards swaps
  // those two, which gives 3, 0, 1, 2, 4, 5.
  script().click("frmTranslationSequence.butMove(0)").click("frmTranslationSequence.butMove(0)");
  // Read before Slides is chosen below, since that choice changes the current line.
  script().run([&] { currentAfterMoves = dialog().lstSorter().listIndex(); });
  script().choose("frmTranslationSequence.lstSorter", BStr(kSlides));
  script().click("frmTranslationSequence.butMove(1)");
  script().click("frmTranslationSequence.butOK");
  showDialog();

  EXPECT_EQ(afterEnds,
            (std::vector<Line>{{BStr(kSlides), true}, {BStr(kNotes), true}, {BStr(kSlideMaster), true},
                               {BStr(kTitleMaster), true}, {BStr(kNotesMaster), true}, {BStr(kHandOutMaster), true},
                               {BStr(kSlidesNotes), false}}));
  EXPECT_EQ(currentAfterMoves, 1) << "the moved line stays the current one";
  EXPECT_EQ(written(), sequenceWrites({u"3", u"0", u"1", u"2", u"4", u"5"}));
}

TEST_F(TranslationSequenceDialogTest, OkWithNothingCheckedAsksForOneAndKeepsTheDialogOpen) {
  for (int line = 0; line < 6; ++line) script().check("frmTranslationSequence.lstSorter", line);
  script().click("frmTranslationSequence.butOK");
  // The message box opens while the click on OK is still being handled, so its answer must be the
  // next step.
  script().answer(ui::MsgBoxResult::vbOK);
  script().check("frmTranslationSequence.lstSorter", BStr(kHandOutMaster));
  script().click("frmTranslationSequence.butOK");
  showDialog();

  ASSERT_EQ(boxes->shown().size(), 1u);
  const ui::MessageBox& box = boxes->shown()[0].box;
  EXPECT_EQ(box.prompt, u"Must select at least one translation sequence section.");
  EXPECT_EQ(box.shownTitle(), u"KORVAL Zelta J for PowerPoint");
  EXPECT_EQ(box.style.toVb(), 64) << "an OK button and the information icon";
  EXPECT_EQ(written(), sequenceWrites({u"5"}));
}

TEST_F(TranslationSequenceDialogTest, OkLeavesItemsAboveTheNewCountAsTheyWere) {
  storeSequence({u"0", u"1", u"2", u"3"});
  for (int line = 1; line < 4; ++line) script().check("frmTranslationSequence.lstSorter", line);
  script().click("frmTranslationSequence.butOK");
  showDialog();
  EXPECT_EQ(written(), sequenceWrites({u"0"}));
  // Loading reads no further than the count, now 0, so this leftover does not show up again.
  EXPECT_EQ(fakes.settings->value(u"PPWindow", u"Options", u"TS Item 3"), u"3");
}

TEST_F(TranslationSequenceDialogTest, TheCloseBoxStoresNothing) {
  script().check("frmTranslationSequence.lstSorter", 6);
  script().close("frmTranslationSequence");
  showDialog();
  EXPECT_TRUE(written().empty());
}

TEST_F(TranslationSequenceDialogTest, CaptionsFollowTheStoredLanguageAndControlsTakeTheDialogFont) {
  struct Seen {
    BStr caption, ok, cancel, upTip, downTip, upCaption, firstLine, lastLine, listFont, formFont;
  };
  // Runs one whole dialog session: reads the texts while it is visible, then cancels. showDialog()
  // returns before the lambda does, so the step's reference to its argument stays valid.
  const auto seeIt = [this](Seen& seen) {
    script().run([this, &seen] {
      frmTranslationSequence& d = dialog();
      // Filled by position, and every member is a string, so the order must match the declaration
      // of Seen; a swap would still compile.
      seen = {d.caption(), d.butOK().caption(), d.butCancel().caption(), d.butMove(0).toolTipText(),
              d.butMove(1).toolTipText(), d.butMove(0).caption(), d.lstSorter().list(0), d.lstSorter().list(6),
              d.lstSorter().fontName(), d.fontName()};
    });
    script().click("frmTranslationSequence.butCancel");
    showDialog();
  };
  Seen english, japanese;
  seeIt(english);
  // The first session ran with no language stored and showed English. Presetting 3 between the
  // sessions lets the second dialog pick up Japanese as it loads.
  fakes.settings->preset(core::setting::PPWindow, core::setting::Options, core::setting::Lang, u"3");
  seeIt(japanese);

  EXPECT_EQ(english.caption, u"Translation Sequence");
  EXPECT_EQ(english.ok, u"OK");
  EXPECT_EQ(english.cancel, u"Cancel");
  EXPECT_EQ(english.upTip, u"Move Up");
  EXPECT_EQ(english.downTip, u"Move Down");
  EXPECT_EQ(english.upCaption, u"");
  EXPECT_EQ(english.firstLine, u"Slides");
  EXPECT_EQ(english.lastLine, u"Slides/Notes");
  EXPECT_EQ(english.listFont, u"MS UI Gothic");
  EXPECT_EQ(english.formFont, u"MS UI Gothic");
  EXPECT_EQ(japanese.caption, u"翻訳の順序");
  EXPECT_EQ(japanese.cancel, u"キャンセル");
  EXPECT_EQ(japanese.upTip, u"上に");
  EXPECT_EQ(japanese.firstLine, u"スライド");
  EXPECT_EQ(japanese.lastLine, u"スライド/ノート");
  EXPECT_EQ(component.Messages(0), u"エラー") << "loading the dialog loads the catalogue";
}

TEST_F(TranslationSequenceDialogTest, TheDialogIsAFixedDialogCentredOnItsOwner) {
  // The expectations run inside the step because dialog() can reach the form only while it is
  // shown.
  script().run([this] {
    frmTranslationSequence& d = dialog();
    EXPECT_EQ(d.borderStyle(), ui::BorderStyle::FixedDialog);
    EXPECT_FALSE(d.minButton());
    EXPECT_FALSE(d.maxButton());
    EXPECT_FALSE(d.showInTaskbar());
    EXPECT_EQ(d.width(), 4080);
    EXPECT_EQ(d.height(), 2715);
    EXPECT_TRUE(d.butOK().isDefault());
    EXPECT_TRUE(d.butCancel().isCancel());
    EXPECT_EQ(d.butMove(0).container(), &d.Frame1());
    EXPECT_EQ(d.butMove(0).glyph(), ui::ButtonGlyph::ArrowUp) << "a picture button shows which way it moves";
    EXPECT_EQ(d.butMove(1).glyph(), ui::ButtonGlyph::ArrowDown);
    EXPECT_EQ(d.lstSorter().listIndex(), 0);
  });
  script().key("Enter");
  showDialog();
  EXPECT_EQ(written(), sequenceWrites({u"0", u"1", u"2", u"3", u"4", u"5"})) << "Enter is OK";
}

TEST_F(TranslationSequenceDialogTest, AStoredNumberTooLargeForSixteenBitsReachesTheCaller) {
  // 70000 is above 32767, the largest signed 16-bit value. No step is queued, because loading
  // fails before there is a dialog to work with.
  store(u"TS ItemCount", u"70000");
  EXPECT_EQ(zeltapj::testing::errorNumberOf([&] { showDialog(); }), automation::errc::Overflow);
  EXPECT_EQ(desktop.findForm("frmTranslationSequence"), nullptr);
}

}  // namespace
}  // namespace zeltapj::host
