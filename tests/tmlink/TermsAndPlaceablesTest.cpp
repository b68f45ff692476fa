// Terms and placeables inserted into the target box, and their six buttons, refreshed by the
// window's timer as well.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowLinkFixture.h"
#include "tmlink/LXMemory.h"

namespace zeltapj::tmlink::testing {
namespace {

using automation::BStr;

// U+1D7D0, MATHEMATICAL BOLD DIGIT TWO: one character, two UTF-16 units.
constexpr const char16_t* kBoldTwo = u"\U0001D7D0";

// Gives Lexaro two terms, so that segments can be chosen to offer terms, placeables, both or
// neither. Tests search first, since the lists come from the searched segment, then set the
// target's caret or selection and ask the link for an item. Each insertion leaves the caret in
// front of the new text, and the next insertion depends on that position.
class TermsAndPlaceablesTest : public WindowLinkTest {
 protected:
  TermsAndPlaceablesTest() {
    lexaro.addTerm(u"paper", u"papier");
    // This translation is five characters but six UTF-16 units long, so a caret moved back by
    // units would end up one place too far left.
    lexaro.addTerm(u"tray", BStr(u"bac ") + kBoldTwo);
  }
  // The text goes in before the caret is set, because the position refers to the new text.
  void targetWithCaretAt(automation::BStrView rtf, std::int32_t caret) {
    target().setTextRTF(rtf);
    target().Selection().setSelStart(caret);
  }
  // The order is fixed: entries 0 to 2 are the placeable buttons, 3 to 5 the term buttons, each
  // group as previous, current, next.
  [[nodiscard]] std::vector<bool> buttons() {
    std::vector<bool> on;
    for (const char16_t* key : {u"PrevPlace", u"CurrentPlace", u"NextPlace", u"PrevTerm", u"CurrentTerm", u"NextTerm"})
      on.push_back(window().ToolsLX().button(key).enabled());
    return on;
  }
};

TEST_F(TermsAndPlaceablesTest, ATermGoesInWithTheWesternFontAndTheCaretBeforeItCountingCharacters) {
  searchFor(u"{\\rtf1\\ansi Paper jam in tray 2}");
  ASSERT_EQ(lexaro.result().terms().size(), 2u);
  // A Japanese target: Asian text in MS Mincho, Latin text in Arial.
  target().setTextRTF(u"{\\rtf1\\ansi }");
  const richtext::FormatObject format = target().CurrentFormat();
  format.AsianFont().setName(u"MS Mincho");
  format.AsianFont().setCharset(128);
  format.WesternFont().setName(u"Arial");
  format.WesternFont().setCharset(0);
  target().Selection().setAsianText(true);
  target().Selection().setSelText(u"\u7d19\u8a70\u307e\u308a");
  target().Selection().setAsianText(false);
  target().Selection().setSelStart(2);
  ASSERT_EQ(format.AsianFont().Name(), u"MS Mincho");

  link().GetNextTerm();  // the second term: "bac" and a character outside the BMP
  EXPECT_EQ(textOf(target()), BStr(u"\u7d19\u8a70bac ") + kBoldTwo + u"\u307e\u308a");
  EXPECT_EQ(target().Selection().SelStart(), 2) << "where the term begins: 5 characters back, not 6 units";
  EXPECT_EQ(target().Selection().SelLength(), 0);
  EXPECT_FALSE(target().Selection().AsianText());
  for (const std::int32_t item : {3, 7}) {
    const richtext::CharacterObject inserted = target().Characters().Item(item);
    EXPECT_TRUE(inserted.AsianText()) << item;
    EXPECT_EQ(inserted.Format().AsianFont().Name(), u"Arial") << item;
    EXPECT_EQ(inserted.Format().AsianFont().Charset(), 0) << item;
  }
  EXPECT_EQ(target().Characters().Item(7).Text(), BStr(kBoldTwo));
  // The insertion format has its Asian font back, and its Western font stays as it was: Latin
  // text typed after the term comes out in Arial, not in the Asian face.
  EXPECT_EQ(format.AsianFont().Name(), u"MS Mincho");
  EXPECT_EQ(format.AsianFont().Charset(), 128);
  EXPECT_EQ(format.WesternFont().Name(), u"Arial");
  EXPECT_EQ(format.WesternFont().Charset(), 0);
  target().Selection().setSelText(u"x");
  EXPECT_EQ(target().Characters().Item(3).Text(), u"x");
  EXPECT_EQ(target().Characters().Item(3).Format().WesternFont().Name(), u"Arial");
}

TEST_F(TermsAndPlaceablesTest, TermsReplaceTheSelectionAndWalkThroughTheList) {
  searchFor(u"{\\rtf1\\ansi Paper jam in tray 2}");
  target().setTextRTF(u"{\\rtf1\\ansi XXXX jam}");
  target().Selection().setSelStart(0);
  target().Selection().setSelLength(4);
  link().GetTerm();
  EXPECT_EQ(textOf(target()), u"papier jam");
  EXPECT_EQ(target().Selection().SelStart(), 0);
  // Starting from "papier jam" with the caret at 0, this call puts the second term in front of it,
  // and the next call puts "papier" in front of that. The selection was used up by the first
  // insertion, so nothing more is replaced.
  link().GetNextTerm();
  link().GetPreviousTerm();
  EXPECT_EQ(textOf(target()), BStr(u"papierbac ") + kBoldTwo + u"papier jam") << "each inserts at the caret before the last";
}

TEST_F(TermsAndPlaceablesTest, NoTermOrPlaceableLeavesTheBoxAlone) {
  searchFor(u"{\\rtf1\\ansi Nothing to carry over}");
  // At a caret, and over a selection that an empty insertion would delete.
  for (const std::int32_t length : {0, 2}) {
    targetWithCaretAt(u"{\\rtf1\\ansi Rien}", 1);
    target().Selection().setSelLength(length);
    const BStr before = target().TextRTF();
    link().GetTerm();
    link().GetNextTerm();
    link().GetPlaceable();
    link().GetPrevPlaceable();
    EXPECT_EQ(target().TextRTF(), before) << length;
    EXPECT_EQ(target().Selection().SelStart(), 1) << length;
    EXPECT_EQ(target().Selection().SelLength(), length);
  }
}

TEST_F(TermsAndPlaceablesTest, APlaceableReplacesTheSelectionInTheLookOfItsSourceRun) {
  searchFor(u"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}\\f0 Move tray \\f1\\b 42\\b0\\f0  to <b>}");
  // The two are the number 42 and the tag <b>, in the order of the source.
  ASSERT_EQ(lexaro.result().placeables().size(), 2u);
  target().setTextRTF(u"{\\rtf1\\ansi Bac 00 vers}");
  target().Selection().setSelStart(4);
  target().Selection().setSelLength(2);
  link().GetPlaceable();
  EXPECT_EQ(textOf(target()), u"Bac 42 vers");
  EXPECT_EQ(target().Selection().SelStart(), 4) << "the caret stands before the placeable";
  // Item 5 is the "4" of "42", the first character after the caret position 4. Bold and Courier
  // New are the look of 42 in the source, not of the "00" it replaced.
  const richtext::Format inserted = target().Characters().Item(5).Format().value();
  EXPECT_TRUE(inserted.bold);
  EXPECT_EQ(target().Characters().Item(5).Format().WesternFont().Name(), u"Courier New");

  // Without a selection it goes in at the caret, and the next one is the tag.
  target().Selection().setSelStart(11);
  link().GetNextPlaceable();
  EXPECT_EQ(textOf(target()), u"Bac 42 vers<b>");
  EXPECT_EQ(target().Selection().SelStart(), 11);
  // The caret still stands at 11, in front of the tag, so the number goes in between "vers" and
  // "<b>".
  link().GetPrevPlaceable();
  EXPECT_EQ(textOf(target()), u"Bac 42 vers42<b>");
}

TEST_F(TermsAndPlaceablesTest, ButtonsFollowWhatTheSegmentOffersAlsoFromTheTimer) {
  struct Case {
    const char16_t* segment;
    std::vector<bool> expected;
  };
  const Case cases[] = {
      {u"{\\rtf1\\ansi Paper jam in tray 2}", {true, true, true, true, true, true}},
      {u"{\\rtf1\\ansi Paper jam}", {false, false, false, true, true, true}},
      {u"{\\rtf1\\ansi Jam 2}", {true, true, true, false, false, false}},
      {u"{\\rtf1\\ansi Jam}", {false, false, false, false, false, false}},
  };
  // One term or one placeable is enough to switch on all three buttons of its group. The last case
  // offers neither and leaves all six off, which is the starting point for the timer check below.
  for (const Case& c : cases) {
    searchFor(c.segment);
    EXPECT_EQ(buttons(), c.expected) << automation::toUtf8(c.segment);
  }

  // A new segment's lists reach the buttons with the next tick of the window's timer.
  source().setTextRTF(u"{\\rtf1\\ansi Tray 7}");
  // Searches the memory directly instead of through the link, so the buttons are not refreshed by
  // the search and still show the previous segment until the timer ticks.
  LXMemory(component->connection.TranslationMemory).Search(source().TextRTF());
  EXPECT_EQ(buttons(), (std::vector<bool>(6, false)));
  script.wait(2000);
  deliver();
  EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true, true, true, true}));
}

TEST_F(TermsAndPlaceablesTest, LexaroClosedWhileTheTimerRunsAsksForItThenHidesTheWindow) {
  searchFor(u"{\\rtf1\\ansi Paper jam in tray 2}");
  lexaro.quit();
  script.wait(2000);
  // Queued before deliver(), since the box opens while the timer's tick is handled. Cancel
  // declines to open Lexaro, which sets the error value to 1 and hides the window.
  ui.messageBoxes->answer(ui::MsgBoxResult::vbCancel);
  deliver();
  ASSERT_EQ(ui.messageBoxes->shown().size(), 1u);
  EXPECT_EQ(ui.messageBoxes->shown()[0].box.title, u"Please Open Lexaro");
  EXPECT_EQ(component->errorValue(), 1);
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(buttons(), (std::vector<bool>(6, true))) << "the buttons stay as they were";

  // A placeable asked for meanwhile asks again and inserts nothing.
  const BStr before = target().TextRTF();
  // The earlier answer is spent and the refusal is not remembered, so the second question needs an
  // answer of its own.
  ui.messageBoxes->answer(ui::MsgBoxResult::vbCancel);
  link().GetNextPlaceable();
  EXPECT_EQ(target().TextRTF(), before);
}

}  // namespace
}  // namespace zeltapj::tmlink::testing
