// The live selection: positions, selected text, insertion, select-all, move-to-end, events.
#include "BoxFixture.h"
#include "automation/Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zeltapj::richtext::testing {
namespace {

using automation::BStr;

// These tests drive the selection through its members, the keyboard and RTF, and check positions,
// selected text, inserted items and the SelectionChanged event. Positions count items from 0, a
// paragraph break being one item, while Characters counts from 1 and includes the end mark.
// Setting SelStart collapses the selection and SelEnd or SelLength then extends it, so the start
// has to be set first. Several tests are tables whose rows act on the one fixture box.
class SelectionTest : public BoxFixture {};

TEST_F(SelectionTest, PositionsCountItemsAndClampToTheEnd) {
  setText("abc\r\nde");  // a b c break d e: six items
  const SelectionObject sel = box.Selection();
  struct Step {
    const char* what;
    std::function<void()> act;
    std::int32_t start, end;
    BStr text;
  };
  // The rows run in order, each from the selection the last one left, so moving a row changes what
  // the next ones expect. With 2 to 5 selected, SelEnd 1 keeps the old start 2 as the other edge
  // and gives 1 to 2; SelLength 3 then counts from 1 and gives 1 to 4.
  const std::vector<Step> steps = {
      {"SelStart 2", [&] { sel.setSelStart(2); }, 2, 2, u""},
      {"SelEnd 5", [&] { sel.setSelEnd(5); }, 2, 5, u"c\r\nd"},
      {"SelEnd before SelStart", [&] { sel.setSelEnd(1); }, 1, 2, u"b"},
      {"SelLength 3", [&] { sel.setSelLength(3); }, 1, 4, u"bc\r\n"},
      {"SelStart beyond the text", [&] { sel.setSelStart(100); }, 6, 6, u""},
      {"SelEnd beyond the text", [&] { sel.setSelStart(4); sel.setSelEnd(100); }, 4, 6, u"de"},
      {"SelectAll", [&] { sel.SelectAll(); }, 0, 6, u"abc\r\nde"},
      {"MoveToEnd moving the insertion point", [&] { sel.setSelStart(1); sel.MoveToEnd(0, true); }, 6, 6, u""},
      {"MoveToEnd extending", [&] { sel.setSelStart(3); sel.MoveToEnd(0, false); }, 3, 6, u"\r\nde"},
  };
  for (const auto& step : steps) {
    step.act();
    EXPECT_EQ(sel.SelStart(), step.start) << step.what;
    EXPECT_EQ(sel.SelEnd(), step.end) << step.what;
    EXPECT_EQ(sel.SelLength(), step.end - step.start) << step.what;
    // The length counts items but the text spells a break as two characters: 2 to 5 has length 3
    // and the four characters of "c\r\nd".
    EXPECT_EQ(sel.SelText(), step.text) << step.what;
  }
}

TEST_F(SelectionTest, RefusesNegativePositionsAndUnknownUnits) {
  setText("ab");
  // The caret is put at 1 so that a refused call which still moved it, to 0 or to the end, would
  // show in the last check.
  box.Selection().setSelStart(1);
  for (const auto& act : std::vector<std::function<void()>>{
           [&] { box.Selection().setSelStart(-1); }, [&] { box.Selection().setSelEnd(-1); },
           [&] { box.Selection().setSelLength(-1); }, [&] { box.Selection().MoveToEnd(1, true); }}) {
    try {
      act();
      // This is reached only when the call did not throw. It records the failure and lets the
      // remaining calls run.
      ADD_FAILURE() << "accepted";
    } catch (const automation::Error& e) {
      EXPECT_EQ(e.number(), automation::errc::InvalidProcedureCall);
    }
  }
  EXPECT_EQ(selection(), std::make_pair(1, 1));
}

TEST_F(SelectionTest, SelTextReplacesTheSelectionWithTheCurrentFormatAndAsianFlag) {
  setText("hello world");
  box.Selection().setSelStart(6);
  box.Selection().setSelEnd(11);
  box.CurrentFormat().setBold(true);  // the selected "world" becomes bold, and so does what follows
  box.Selection().setAsianText(true);
  // Two characters, one break and "!" make four items, which replace "world" from position 6 and
  // leave the caret at 10.
  box.Selection().setSelText(u"\u4E16\u754C\r\n!");
  EXPECT_EQ(text(), "hello \u4E16\u754C\r\n!");
  EXPECT_EQ(selection(), std::make_pair(10, 10));  // after the four new items
  const Document& doc = box.document();
  // Document items count from 0, so the inserted ones are 6 to 9 and item 5 is the space before
  // them, which was not selected and keeps its flag.
  for (std::size_t i = 6; i < 10; ++i) {
    EXPECT_TRUE(doc.formats().at(doc.item(i).formatIndex).bold) << i;
    EXPECT_TRUE(doc.item(i).asianText) << i;
  }
  EXPECT_FALSE(doc.item(5).asianText);
  EXPECT_TRUE(box.Selection().AsianText());  // the flag stays set until it is changed
}

TEST_F(SelectionTest, InsertedTermCanBeSelectedFromItsStart) {
  setText("ab");
  box.Selection().setSelStart(1);
  const BStr term = u"XYZ";
  box.Selection().setSelText(term);
  // The caret stands after the term, at 1 + 3 = 4, and going back by the term's size gives 1. Size
  // and item count agree because the term has no paragraph break, which would be two characters
  // but one item.
  box.Selection().setSelStart(box.Selection().SelStart() - static_cast<std::int32_t>(term.size()));
  EXPECT_EQ(text(), "aXYZb");
  EXPECT_EQ(selection(), std::make_pair(1, 1));
}

TEST_F(SelectionTest, SavedSelectionComesBackAfterSelectAll) {
  setText("abcdef");
  box.Selection().setSelStart(4);
  box.Selection().setSelEnd(2);  // selected backwards
  const auto start = box.Selection().SelStart();
  const auto end = box.Selection().SelEnd();
  box.Selection().SelectAll();
  EXPECT_EQ(box.Selection().SelText(), u"abcdef");
  // The start goes first because setting it collapses the selection; in the other order the
  // restored end would be lost. The saved values are already in ascending order, 2 and 4, although
  // the selection was made backwards.
  box.Selection().setSelStart(start);
  box.Selection().setSelEnd(end);
  EXPECT_EQ(selection(), std::make_pair(2, 4));
}

TEST_F(SelectionTest, SelectionChangedFiresOncePerMoveAndAllowsReentry) {
  setText("abc");
  // The caret is placed before the handler is attached, so the count starts at zero and the next
  // SelStart 0 is truly no move.
  box.Selection().setSelStart(0);
  int fired = 0;
  float sizeSeen = 0;
  box.events().SelectionChanged = [&] {
    ++fired;
    sizeSeen = box.CurrentFormat().Size();  // the window reads the box again from the event
  };
  box.Selection().setSelStart(0);  // no move
  EXPECT_EQ(fired, 0);
  box.Selection().setSelStart(2);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(sizeSeen, 12.0f);
  box.Selection().setSelEnd(3);
  EXPECT_EQ(fired, 2);
  // Replacing the item at 2 to 3 takes a deletion and an insertion, yet the handler must run once,
  // with the caret at 3.
  type("x");  // typing over the selection moves the insertion point
  EXPECT_EQ(fired, 3);
  press(keys::Left);
  EXPECT_EQ(fired, 4);
  box.Clear();
  EXPECT_EQ(fired, 5);
}

TEST_F(SelectionTest, EventHandlerMayReleaseTheLastOtherReference) {
  auto owned = std::make_unique<ctrlRTFBox>(clipboard, codePages);
  const SelectionObject sel = owned->Selection();
  owned->Selection().setSelText(u"abc");
  // The box is destroyed while its own setSelStart is still running, and the handler goes with it.
  // Code that raises the event therefore has to keep alive whatever it uses afterwards.
  owned->events().SelectionChanged = [&] { owned.reset(); };
  sel.setSelStart(1);  // the handler destroys the box; the selection object keeps its content
  // The null pointer also proves that the handler ran.
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(sel.SelStart(), 1);
  EXPECT_EQ(sel.SelText(), u"");
}

TEST_F(SelectionTest, TextGivenInPiecesMakesTheBreaksItWouldMakeInOne) {
  struct Case {
    const char* name;
    std::function<void()> insert;
    std::vector<const char*> items;
  };
  const auto sel = [this](const char16_t* piece) { box.Selection().setSelText(piece); };
  // An LF given right after a lone CR completes that break and adds none. After CR LF the pair is
  // already complete, so another LF is a new break. A character typed in between or a moved caret
  // ends the pairing: with "ab" and a break in the box and the caret at 1, the LF makes its own
  // break between "a" and "b".
  const Case cases[] = {
      {"CR, then LF", [&] { sel(u"a\r"); sel(u"\nb"); }, {"a", "\r\n", "b"}},
      {"CR, then LF by InsertRTF", [&] { sel(u"a\r"); box.InsertRTF(u"\nb"); }, {"a", "\r\n", "b"}},
      {"CR, then CR", [&] { sel(u"\r"); sel(u"\r"); }, {"\r\n", "\r\n"}},
      {"CR LF, then LF", [&] { sel(u"\r\n"); sel(u"\n"); }, {"\r\n", "\r\n"}},
      {"LF, then LF", [&] { sel(u"\n"); sel(u"\n"); }, {"\r\n", "\r\n"}},
      {"CR, a character, LF", [&] { sel(u"\r"); sel(u"x"); sel(u"\n"); }, {"\r\n", "x", "\r\n"}},
      {"CR, the caret moved, LF",
       [&] {
         sel(u"ab\r");
         box.Selection().setSelStart(1);
         sel(u"\n");
       },
       {"a", "\r\n", "b", "\r\n"}},
  };
  for (const auto& c : cases) {
    box.Clear();
    c.insert();
    std::vector<std::string> items;
    // Stopping before Count leaves out the end mark, which is not part of the inserted text.
    for (std::int32_t i = 1; i < box.Characters().Count(); ++i) {
      items.push_back(automation::toUtf8(box.Characters().Item(i).Text()));
    }
    EXPECT_EQ(items, std::vector<std::string>(c.items.begin(), c.items.end())) << c.name;
  }
}

TEST_F(SelectionTest, NewContentAndClearRaiseSelectionChangedEvenWithTheCaretAtZero) {
  setText("abc");
  box.Selection().setSelStart(0);
  int fired = 0;
  bool boldSeen = false;
  box.events().SelectionChanged = [&] {
    ++fired;
    boldSeen = box.CurrentFormat().Bold();  // the window shows the format of the new text
  };
  // The caret is at 0 before and after, so a test for movement alone would stay silent here.
  // Seeing bold in the handler shows that the event comes after the new text and its format are in
  // place.
  box.setTextRTF(u"{\\rtf1\\ansi\\b x\\par}");
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(boldSeen);
  box.Clear();
  EXPECT_EQ(fired, 2);
  EXPECT_FALSE(boldSeen);
  box.Clear();  // empty again, but the format was reset: shown again
  EXPECT_EQ(fired, 3);
  box.Selection().setSelStart(0);  // no move
  EXPECT_EQ(fired, 3);
}

TEST_F(SelectionTest, AsianTextFlagEndsWithTheContentItWasSetFor) {
  struct Case {
    const char* name;
    std::function<void()> after;
    // Tells whether the flag is still set after the row's action but before a key is pressed. In
    // every row it must be off once the user has typed.
    bool setUntilTheUserActs;
  };
  const Case cases[] = {
      {"Clear", [&] { box.Clear(); }, false},
      {"new content", [&] { box.setTextRTF(u"{\\rtf1\\ansi a\\par}"); }, false},
      {"the user types", [] {}, true},
  };
  for (const auto& c : cases) {
    // a segment handed over whose last character is Asian text leaves the flag set
    box.Clear();
    box.Selection().setAsianText(true);
    box.Selection().setSelText(u"\u65E5");
    c.after();
    EXPECT_EQ(box.Selection().AsianText(), c.setUntilTheUserActs) << c.name;
    press(keys::X);  // the key of the character typed
    type("x");
    // The caret's position after typing, counted from 0, equals the typed item's number counted
    // from 1. When the user types after the Asian character the caret is at 2 and the "x" is item
    // 2.
    const std::int32_t typed = box.Selection().SelStart();
    EXPECT_FALSE(box.Selection().AsianText()) << c.name;
    EXPECT_FALSE(box.Characters().Item(typed).AsianText()) << c.name;
  }
}

}  // namespace
}  // namespace zeltapj::richtext::testing
