// The box on its layout: keys by visual line and page, word deletion, the mouse, and the
// layout following the box's changes.
#include "BoxFixture.h"
#include "automation/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace zeltapj::richtext::testing {
namespace {

using namespace keys;
// Checks keys, word deletion and the mouse against a layout that can be worked out by hand, as the
// default metrics give characters of one size the same width. The fixture fixes the client size,
// setText fills the box, and place sets the anchor and caret a case starts from. Keys and points
// then go in through the box, and the tests compare selection(), text() and layout(). selection()
// reports its two ends in ascending order, so a test that needs to know which end is the caret
// must move it.
constexpr std::int16_t PageUp = 33, PageDown = 34;

// With the box's default measures a 12-point character is 120 twips wide and a line 240 high.
// At a width of 840 this text has the lines "one two " [0, 8), "three " [8, 14), "four "
// [14, 19), "five " [19, 24), "six " [24, 28) and "seven" [28, 33] with the end.
constexpr const char* kSixLines = "one two three four five six seven";

class BoxLayoutTest : public BoxFixture {
 protected:
  // A line holds 840 / 120 = 7 characters, but the space that ends it may pass the edge, which is
  // how "one two " fits with eight.
  BoxLayoutTest() { box.setClientSize(840, 480); }  // two lines visible

  // The start acts as the anchor and the end as the caret, which may lie before it, as in the
  // selection from 7 back to 4.
  void place(std::int32_t anchor, std::int32_t caret) {
    box.Selection().setSelStart(anchor);
    box.Selection().setSelEnd(caret);
  }
};

struct Press {
  std::int16_t key;
  std::int16_t shift = 0;
};

TEST_F(BoxLayoutTest, LineAndPageKeysMoveByVisualLine) {
  struct Case {
    const char* name;
    std::int32_t anchor, caret;
    std::vector<Press> presses;
    std::int32_t start, end;
  };
  // Vertical moves keep the distance from the line's start. Down from 1 gives 8 + 1 = 9; from 6
  // the line "three " is too short, so the caret stops at 13, before its space. A page is two
  // lines: from 1 it leads to "four " at 14 + 1 = 15, and up from 29 to "five " at 19 + 1 = 20.
  // With fewer lines left the move stops at the last or first line, and only a further press goes
  // to the end or start of the text.
  const Case cases[] = {
      {"home of a wrapped line", 10, 10, {{Home}}, 8, 8},
      {"end of a wrapped line stops before its space", 10, 10, {{End}}, 13, 13},
      {"end of the last line", 30, 30, {{End}}, 33, 33},
      {"shift+end selects to the line end", 9, 9, {{End, ShiftMask}}, 9, 13},
      {"ctrl+end is still the end of the text", 1, 1, {{End, CtrlMask}}, 33, 33},
      {"down keeps x", 1, 1, {{Down}}, 9, 9},
      {"up keeps x", 9, 9, {{Up}}, 1, 1},
      {"down to a shorter line", 6, 6, {{Down}}, 13, 13},
      {"down from the last line goes to the end", 30, 30, {{Down}}, 33, 33},
      {"up from the first line goes to the start", 5, 5, {{Up}}, 0, 0},
      {"page down moves by the lines in view", 1, 1, {{PageDown}}, 15, 15},
      {"page down twice", 1, 1, {{PageDown}, {PageDown}}, 25, 25},
      {"page down stops at the last line", 25, 25, {{PageDown}}, 29, 29},
      {"page down on the last line goes to the end", 29, 29, {{PageDown}}, 33, 33},
      {"page up", 29, 29, {{PageUp}}, 20, 20},
      {"page up on the first line goes to the start", 3, 3, {{PageUp}}, 0, 0},
      {"page up stops at the first line", 10, 10, {{PageUp}}, 2, 2},
      {"shift+page down extends", 1, 1, {{PageDown, ShiftMask}}, 1, 15},
      {"page down starts from a selection's end", 1, 3, {{PageDown}}, 17, 17},
  };
  setText(kSixLines);
  for (const auto& c : cases) {
    place(c.anchor, c.caret);
    for (const auto& p : c.presses) EXPECT_TRUE(box.keyDown(p.key, p.shift)) << c.name;
    EXPECT_EQ(selection(), std::make_pair(c.start, c.end)) << c.name;
  }
}

TEST_F(BoxLayoutTest, PageKeysUseTheVisibleHeight) {
  setText(kSixLines);
  box.setClientSize(840, 0);  // nothing in view: still one line
  place(1, 1);
  press(PageDown);
  EXPECT_EQ(selection(), std::make_pair(9, 9));
  // The height divides to 3.125 lines, and the part of a line does not count: from 9 on the second
  // line the caret goes to 25 on the fifth.
  box.setClientSize(840, 750);  // three whole lines
  press(PageDown);
  EXPECT_EQ(selection(), std::make_pair(25, 25));
  EXPECT_FALSE(box.keyDown(PageUp, CtrlMask));  // the window's
  EXPECT_EQ(selection(), std::make_pair(25, 25));
}

TEST_F(BoxLayoutTest, CtrlBackspaceAndCtrlDeleteRemoveWords) {
  struct Case {
    const char* name;
    const char* initial;
    std::int32_t anchor, caret;
    Press press;
    const char* expected;
    std::int32_t caretAfter;
    // The expected result of keyDown: false when there was nothing to delete.
    bool used;
  };
  // Backwards deletes to the nearest word start: from 6 it removes items 4 and 5, leaving "one o
  // three". Forwards deletes up to the next word, spaces included: from 5 it removes "wo ",
  // leaving "one tthree". A line break takes one position, so caret 3 in "ab\r\ncd" stands before
  // the "c".
  const Case cases[] = {
      {"back to the word before", "one two three", 8, 8, {Backspace, CtrlMask}, "one three", 4, true},
      {"back to the start of this word", "one two three", 6, 6, {Backspace, CtrlMask}, "one o three", 4, true},
      {"forward to the next word", "one two three", 4, 4, {Delete, CtrlMask}, "one three", 4, true},
      {"forward from inside a word", "one two three", 5, 5, {Delete, CtrlMask}, "one tthree", 5, true},
      {"forward over the last word", "one two", 4, 4, {Delete, CtrlMask}, "one ", 4, true},
      {"a selection goes as with backspace", "one two three", 4, 7, {Delete, CtrlMask}, "one  three", 4, true},
      {"a selection, backwards", "one two three", 7, 4, {Backspace, CtrlMask}, "one  three", 4, true},
      {"a break counts as a space", "ab\r\ncd", 3, 3, {Backspace, CtrlMask}, "cd", 0, true},
      {"nothing before the start", "one", 0, 0, {Backspace, CtrlMask}, "one", 0, false},
      {"nothing after the end", "one", 3, 3, {Delete, CtrlMask}, "one", 3, false},
  };
  for (const auto& c : cases) {
    setText(c.initial);
    place(c.anchor, c.caret);
    EXPECT_EQ(box.keyDown(c.press.key, c.press.shift), c.used) << c.name;
    EXPECT_EQ(text(), c.expected) << c.name;
    EXPECT_EQ(selection(), std::make_pair(c.caretAfter, c.caretAfter)) << c.name;
  }
}

TEST_F(BoxLayoutTest, WordDeletionIsUndoneAndRefusedWhenReadOnly) {
  setText("one two three");
  place(13, 13);
  // The first press deletes from 13 back to 8 and the second back to 4. One undo then has to
  // return both words and put the caret at 13 again.
  press(Backspace, CtrlMask);
  press(Backspace, CtrlMask);
  EXPECT_EQ(text(), "one ");
  press(Z, CtrlMask);  // deleting joins one step, as Backspace does
  EXPECT_EQ(text(), "one two three");
  EXPECT_EQ(selection(), std::make_pair(13, 13));
  press(Y, CtrlMask);
  EXPECT_EQ(text(), "one ");

  setText("one two");
  box.setReadOnly(true);
  // Both places have a word to delete, so the false results come from the read-only state and not
  // from an empty range.
  place(7, 7);
  EXPECT_FALSE(box.keyDown(Backspace, CtrlMask));
  place(0, 0);
  EXPECT_FALSE(box.keyDown(Delete, CtrlMask));
  EXPECT_EQ(text(), "one two");
}

TEST_F(BoxLayoutTest, MouseClicksDragsAndShiftClicks) {
  // "one two " [0, 8) on the first line, "three" on the second (y 240 to 480).
  setText("one two three");
  struct Gesture {
    bool shift;
    std::pair<std::int32_t, std::int32_t> down, up;
  };
  struct Case {
    const char* name;
    std::int32_t anchor, caret;  // before
    std::vector<Gesture> gestures;
    std::int32_t selAnchor, selCaret;
  };
  // A point goes to the nearest gap between characters: x 300 is 2.5 characters into the second
  // line and gives 8 + 3 = 11, x 100 gives 1. Outside the text y decides alone: y 5000 gives 13
  // although x is 0, and y -10 gives 0 although x is 600.
  const Case cases[] = {
      {"click places the caret", 0, 0, {{false, {300, 250}, {300, 250}}}, 11, 11},
      {"click ends a selection", 2, 5, {{false, {130, 10}, {130, 10}}}, 1, 1},
      {"drag selects", 0, 0, {{false, {0, 0}, {300, 250}}}, 0, 11},
      {"drag backwards", 0, 0, {{false, {300, 250}, {130, 10}}}, 11, 1},
      {"below the text is its end", 0, 0, {{false, {100, 100}, {0, 5000}}}, 1, 13},
      {"above the text is its start", 5, 5, {{false, {600, 300}, {600, -10}}}, 13, 0},
      {"shift+click extends from the anchor", 4, 6, {{true, {0, 0}, {0, 0}}}, 4, 0},
      {"click then shift+click", 0, 0, {{false, {120, 0}, {120, 0}}, {true, {300, 250}, {300, 250}}}, 1, 11},
  };
  for (const auto& c : cases) {
    place(c.anchor, c.caret);
    for (const auto& g : c.gestures) {
      box.mouseDown(g.down.first, g.down.second, g.shift);
      // The midpoint stands for the drag. For a click it is the pressed point itself, and such a
      // move must not select anything.
      box.mouseMove((g.down.first + g.up.first) / 2, (g.down.second + g.up.second) / 2);
      box.mouseUp(g.up.first, g.up.second);
    }
    // Shift+Right moves the caret and keeps the anchor, so both ends show.
    const std::int32_t caret = c.selCaret;
    // In "drag backwards" the caret goes from 1 to 2, so the selection reads 2 to 11; with the
    // ends swapped it would read 1 to 12.
    box.keyDown(Right, ShiftMask);
    // Position 13 is the end of the text, where the caret cannot move further.
    const std::int32_t moved = std::min(caret + 1, 13);
    EXPECT_EQ(selection(), std::make_pair(std::min(c.selAnchor, moved), std::max(c.selAnchor, moved))) << c.name;
  }
}

TEST_F(BoxLayoutTest, MouseMovesWithoutAPressDoNothingAndADragSelectsAsItGoes) {
  setText("one two three");
  place(2, 2);
  box.mouseMove(300, 250);
  box.mouseUp(300, 250);
  EXPECT_EQ(selection(), std::make_pair(2, 2));
  int changes = 0;
  box.events().SelectionChanged = [&] { ++changes; };
  box.mouseDown(0, 0, false);
  box.mouseMove(480, 0);
  EXPECT_EQ(selection(), std::make_pair(0, 4));
  box.mouseMove(300, 250);
  box.mouseUp(300, 250);
  EXPECT_EQ(selection(), std::make_pair(0, 11));
  // One change for the press, which drops the caret from 2 to 0, and one for each move, to 4 and
  // to 11. The release at the point of the last move adds none.
  EXPECT_EQ(changes, 3);
  box.mouseMove(0, 0);  // released: no longer selecting
  EXPECT_EQ(selection(), std::make_pair(0, 11));
}

TEST_F(BoxLayoutTest, PainterTakesASelectionMadeWithTheMouse) {
  setText("one two");
  int painted = 0;
  box.events().FormatPainted = [&] { ++painted; };
  place(0, 0);
  box.CurrentFormat().setBold(true);
  box.PaintFormat();
  box.mouseDown(600, 0, false);  // a click selects nothing: the painter waits
  box.mouseUp(600, 0);
  EXPECT_TRUE(box.painterArmed());
  // x 480 is position 4, where "two" starts, and x 840 is position 7, the end of the text, so
  // items 4 to 6 become bold.
  box.mouseDown(480, 0, false);
  box.mouseMove(840, 0);  // still dragging: nothing painted yet
  EXPECT_TRUE(box.painterArmed());
  box.mouseUp(840, 0);
  EXPECT_FALSE(box.painterArmed());
  EXPECT_EQ(painted, 1);
  const Document& doc = box.document();
  for (std::size_t i = 0; i < doc.length(); ++i) {
    EXPECT_EQ(doc.formats().at(doc.item(i).formatIndex).bold, i >= 4) << i;
  }
}

TEST_F(BoxLayoutTest, LayoutFollowsContentZoomWidthAndMeasures) {
  setText("one two three");
  EXPECT_EQ(box.layout().lines().size(), 2u);
  place(13, 13);
  type("s");
  // "threes" starts at 8, so caret 14 lies six characters into the second line: 6 * 120 = 720.
  EXPECT_EQ(box.layout().caret(14), (CaretPlace{720, 240, 240}));
  box.setZoom(200);
  // At 200 percent a character is 240 wide and three of them fit, so "threes" has to break inside
  // the word. The caret is then on the fourth line at y 3 * 480 = 1440.
  EXPECT_EQ(box.layout().lines().size(), 4u);  // "one ", "two ", "thr", "ees"
  EXPECT_EQ(box.layout().caret(14), (CaretPlace{720, 1440, 480}));
  // A width of 0 turns wrapping off; a negative one is an error, as the last check shows.
  box.setClientSize(0, 0);
  EXPECT_EQ(box.layout().lines().size(), 1u);
  FixedFontMetrics narrow;
  // At 12 points, which are 240 twips, 25 percent makes a character 60 wide, and the zoom of 200
  // still in force doubles that to 120.
  narrow.defaultPercent = 25;
  box.setFontMetrics(narrow);
  EXPECT_EQ(box.layout().caret(14).x, 14 * 120);
  box.Clear();
  // Clear keeps the zoom, so the line of the empty box is 480 high too.
  EXPECT_EQ(box.layout().caret(0), (CaretPlace{0, 0, 480}));
  EXPECT_THROW(box.setClientSize(-1, 0), automation::Error);
}

}  // namespace
}  // namespace zeltapj::richtext::testing
