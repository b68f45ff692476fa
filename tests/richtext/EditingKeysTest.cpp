// Editing with the keyboard: typing, deleting, breaks, caret movement, selection by keys,
// Alt codes, keys consumed by the form, and the read-only box.
#include "BoxFixture.h"
#include "platform/posix/IconvCodePages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeltapj::richtext::testing {
namespace {

using automation::BStr;

// One input event: a key going down (with its shift mask) or a character typed.
struct Input {
  std::int16_t key = 0;
  std::int16_t shift = 0;
  // A nonzero value makes this a typed character, and run() then ignores key and shift. Zero makes
  // it a key event, so a NUL character cannot be sent through this struct.
  char16_t character = 0;
};
Input down(std::int16_t key, std::int16_t shift = 0) { return Input{key, shift, 0}; }
// Takes one UTF-16 unit, so a character beyond U+FFFF needs two inputs, high half first. In the
// surrogate case below the pair becomes one item after "a" and Right then steps over "b", which
// takes the caret from 1 to 3.
Input ch(char16_t c) { return Input{0, 0, c}; }

// Positions count items, not code units: a "\r\n" or a surrogate pair is one item. In "ab\r\ncd"
// position 3 is the start of the second line and 5 is the end of the text.
struct KeyCase {
  const char* name;
  const char* initial;
  // The anchor may lie after the caret, which stands for a selection made backwards, as in {3, 1}.
  std::int32_t anchor, caret;
  std::vector<Input> inputs;
  const char* expected;
  // The selection is expected in ascending order whichever way it was made. With anchor 1 and the
  // caret moved left from 2 to 0, it reads 0..1.
  std::int32_t start, end;
};

class EditingKeysTest : public BoxFixture {
 protected:
  // Key and character events are sent separately here: a down() brings no keyPress with it. Enter,
  // Backspace and Delete must therefore do their work in keyDown alone, and letters and the tab in
  // keyPress.
  void run(const std::vector<Input>& inputs) {
    for (const auto& input : inputs) {
      if (input.character != 0) {
        box.keyPress(input.character);
      } else {
        box.keyDown(input.key, input.shift);
      }
    }
  }
};

TEST_F(EditingKeysTest, KeysEditAndMoveAsInATextBox) {
  using namespace keys;
  // Up and Down take the column from where the caret stands now. In "abc\r\nd\r\nefg" the lines
  // start at 0, 4 and 6. Down from 2 (column 2) is cut to the end of "d" at 5, and a second Down
  // keeps column 1 and lands on 7, not 8. Ctrl+Right stops at word starts: in "one two  three" it
  // goes 0, 4, 9, and Ctrl+Left goes back to 4.
  const std::vector<KeyCase> cases = {
      {"typing", "", 0, 0, {ch('a'), ch('b')}, "ab", 2, 2},
      {"typing over a selection", "hello", 1, 4, {ch('a')}, "hao", 2, 2},
      {"tab is typed", "ab", 1, 1, {ch(u'\t')}, "a\tb", 2, 2},
      {"control characters are not typed", "ab", 1, 1, {ch(1), ch(27), ch(0x7F)}, "ab", 1, 1},
      {"surrogate pair is one item", "ab", 1, 1, {ch(0xD83D), ch(0xDE00), down(Right)}, "a\U0001F600b", 3, 3},
      {"lone low surrogate is dropped", "ab", 1, 1, {ch(0xDE00)}, "ab", 1, 1},
      {"backspace", "abc", 2, 2, {down(Backspace)}, "ac", 1, 1},
      {"backspace at the start", "abc", 0, 0, {down(Backspace)}, "abc", 0, 0},
      {"backspace removes a selection", "abc", 0, 2, {down(Backspace)}, "c", 0, 0},
      {"backspace removes a paragraph break whole", "a\r\nb", 2, 2, {down(Backspace)}, "ab", 1, 1},
      {"delete", "abc", 1, 1, {down(Delete)}, "ac", 1, 1},
      {"delete at the end", "abc", 3, 3, {down(Delete)}, "abc", 3, 3},
      {"delete removes a selection", "abc", 3, 1, {down(Delete)}, "a", 1, 1},
      {"enter makes a paragraph", "ab", 1, 1, {down(Enter)}, "a\r\nb", 2, 2},
      {"shift+enter makes a line break", "ab", 1, 1, {down(Enter, ShiftMask)}, "a\vb", 2, 2},
      {"enter replaces a selection", "abc", 1, 2, {down(Enter)}, "a\r\nc", 2, 2},
      {"right and left", "abc", 1, 1, {down(Right), down(Left), down(Left), down(Left)}, "abc", 0, 0},
      {"right stops at the end", "ab", 2, 2, {down(Right)}, "ab", 2, 2},
      {"left collapses a selection to its start", "abcd", 1, 3, {down(Left)}, "abcd", 1, 1},
      {"right collapses a selection to its end", "abcd", 3, 1, {down(Right)}, "abcd", 3, 3},
      {"shift+right extends", "abcd", 1, 1, {down(Right, ShiftMask), down(Right, ShiftMask)}, "abcd", 1, 3},
      {"shift+left passes the anchor", "abcd", 1, 2,
       {down(Left, ShiftMask), down(Left, ShiftMask)}, "abcd", 0, 1},
      {"home and end of a line", "ab\r\ncd", 4, 4, {down(Home)}, "ab\r\ncd", 3, 3},
      {"end of a line", "ab\r\ncd", 1, 1, {down(End)}, "ab\r\ncd", 2, 2},
      {"line break ends a line too", "ab\vcd", 4, 4, {down(Home)}, "ab\vcd", 3, 3},
      {"ctrl+home", "ab\r\ncd", 4, 4, {down(Home, CtrlMask)}, "ab\r\ncd", 0, 0},
      {"ctrl+end", "ab\r\ncd", 1, 1, {down(End, CtrlMask)}, "ab\r\ncd", 5, 5},
      {"shift+home selects to the line start", "ab\r\ncd", 5, 5, {down(Home, ShiftMask)}, "ab\r\ncd", 3, 5},
      {"down keeps the column where it can", "abc\r\nd\r\nefg", 2, 2, {down(Down)}, "abc\r\nd\r\nefg", 5, 5},
      {"down twice", "abc\r\nd\r\nefg", 2, 2, {down(Down), down(Down)}, "abc\r\nd\r\nefg", 7, 7},
      {"up", "abc\r\nd\r\nefg", 8, 8, {down(Up)}, "abc\r\nd\r\nefg", 5, 5},
      {"shift+down extends by a line", "abc\r\ndef", 1, 1, {down(Down, ShiftMask)}, "abc\r\ndef", 1, 5},
      {"up from the first line goes to the start", "abc\r\nd", 2, 2, {down(Up)}, "abc\r\nd", 0, 0},
      {"down from the last line goes to the end", "abc\r\nd", 4, 4, {down(Down)}, "abc\r\nd", 5, 5},
      {"ctrl+right and ctrl+left by word", "one two  three", 0, 0,
       {down(Right, CtrlMask), down(Right, CtrlMask), down(Left, CtrlMask)}, "one two  three", 4, 4},
      {"ctrl+shift+right selects a word", "one two", 0, 0, {down(Right, CtrlMask | ShiftMask)}, "one two", 0, 4},
      {"ctrl+a", "abc", 1, 1, {down(A, CtrlMask)}, "abc", 0, 3},
      {"alt combinations are the form's", "abc", 1, 1,
       {down(Left, AltMask), down(Home, AltMask), down(Delete, AltMask)}, "abc", 1, 1},
  };
  for (const auto& c : cases) {
    setText(c.initial);
    // The start must be written first, because writing it moves the whole selection to that point.
    // The end is then set on its own, and the other order would lose it.
    box.Selection().setSelStart(c.anchor);
    box.Selection().setSelEnd(c.caret);
    run(c.inputs);
    EXPECT_EQ(text(), c.expected) << c.name;
    EXPECT_EQ(selection(), std::make_pair(c.start, c.end)) << c.name;
  }
}

TEST_F(EditingKeysTest, TypedTextTakesTheCurrentFormatAndAsianFlag) {
  box.gotFocus();  // the translator is at work: a flag set now is meant for the typing
  box.CurrentFormat().setItalic(true);
  box.Selection().setAsianText(true);
  type("\u3042");
  press(keys::Enter);
  // A reference to the live document, so the checks read what the typing and Enter left there.
  const Document& doc = box.document();
  // The two items are the typed character and the paragraph break; the end mark is not counted in
  // length(). The break must carry the format and the flag as well.
  ASSERT_EQ(doc.length(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(doc.formats().at(doc.item(i).formatIndex).italic);
    EXPECT_TRUE(doc.item(i).asianText);
  }
}

TEST_F(EditingKeysTest, KeyDownHandlerSeesEveryKeyAndMayConsumeIt) {
  setText("abc");
  std::vector<std::pair<std::int16_t, std::int16_t>> seen;
  // The key code comes by reference, and the box acts on what the handler leaves in it. Setting it
  // to 0 consumes the key. The pair is recorded before that, so consumed keys are in the list too.
  box.events().KeyDown = [&](std::int16_t& keyCode, std::int16_t shift) {
    seen.emplace_back(keyCode, shift);
    if (keyCode == keys::Backspace) keyCode = 0;
  };
  // False tells the caller that the key was not handled by the box, here because the handler
  // cleared it.
  EXPECT_FALSE(box.keyDown(keys::Backspace, 0));
  EXPECT_EQ(text(), "abc");
  EXPECT_TRUE(box.keyDown(keys::Left, keys::ShiftMask));
  // setText leaves the caret after the text, at 3, so Shift+Left selects the last character.
  EXPECT_EQ(selection(), std::make_pair(2, 3));
  const std::vector<std::pair<std::int16_t, std::int16_t>> expected = {{keys::Backspace, 0},
                                                                       {keys::Left, keys::ShiftMask}};
  EXPECT_EQ(seen, expected);
}

TEST_F(EditingKeysTest, ReadOnlyBoxRefusesUserEditsButNotMemberCalls) {
  setText("abc");
  box.setReadOnly(true);
  // The caret stands between "a" and "b", so Backspace and Delete would both have something to
  // remove if they were let through.
  box.Selection().setSelStart(1);
  type("x");
  press(keys::Backspace);
  press(keys::Delete);
  press(keys::Enter);
  // The clipboard is filled first, as a paste from an empty one would change nothing and prove
  // nothing.
  clipboard.setText(u"pasted");
  press(keys::V, keys::CtrlMask);
  EXPECT_EQ(text(), "abc");
  press(keys::Right, keys::ShiftMask);  // moving and selecting still work
  EXPECT_EQ(selection(), std::make_pair(1, 2));
  // "b" is still selected from the step above, so this cut has text it could take.
  press(keys::X, keys::CtrlMask);
  EXPECT_EQ(text(), "abc");
  EXPECT_EQ(clipboard.text(), u"pasted");  // a refused cut copies nothing
  // Replaces the selected "b", which also shows that the refused cut left the selection in place.
  box.Selection().setSelText(u"B");      // the component fills a read-only box this way
  EXPECT_EQ(text(), "aBc");
}

TEST_F(EditingKeysTest, CtrlBIUToggleTheirStyleOverTheSelectionAsOneUndoStep) {
  struct Case {
    std::int16_t key;
    // A pointer to member lets one loop body check bold, italic and underline alike.
    bool Format::*attribute;
  };
  const Case cases[] = {{keys::B, &Format::bold}, {keys::I, &Format::italic}, {keys::U, &Format::underline}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    setText("abcd");
    int changes = 0;
    // Set after setText, so that only the changes made by the toggles below are counted.
    box.events().FormatChanged = [&] { ++changes; };
    // Looks the item up anew at each call, so the same lambda serves before and after every edit
    // and undo.
    const auto styled = [&](std::size_t i) { return box.document().formats().at(box.document().item(i).formatIndex).*c.attribute; };
    box.userSelect(1, 3);
    press(c.key, keys::CtrlMask);
    box.keyPress(static_cast<char16_t>(c.key - keys::A + 1));  // the key's control character: Ctrl+I's is a tab
    EXPECT_EQ(text(), "abcd");
    EXPECT_EQ(std::vector<bool>({styled(0), styled(1), styled(2), styled(3)}), std::vector<bool>({false, true, true, false}));
    EXPECT_TRUE(box.CurrentFormat().value().*c.attribute) << "the toolbar reads it on";
    // A selection that starts styled goes back to plain as a whole, mixed or not.
    box.userSelect(2, 4);
    // The selection is now "cd", with "c" styled and "d" plain. The first item decides, so both
    // become plain, while "b" outside it keeps its style.
    press(c.key, keys::CtrlMask);
    EXPECT_EQ(std::vector<bool>({styled(1), styled(2), styled(3)}), std::vector<bool>({true, false, false}));
    // One event for each toggle, not for each item: two toggles over two items each make 2.
    EXPECT_EQ(changes, 2);
    press(keys::Z, keys::CtrlMask);  // each toggle is one step
    // Undo brings back the mixed state, "c" styled and "d" plain, and leaves the first toggle on
    // "b" alone.
    EXPECT_EQ(std::vector<bool>({styled(1), styled(2), styled(3)}), std::vector<bool>({true, true, false}));
    // Nothing selected: the text typed next takes the style.
    box.userSelect(4, 4);
    press(c.key, keys::CtrlMask);
    type("e");
    // The caret stood after the plain "d", so the style of "e" can only come from the toggle.
    EXPECT_TRUE(styled(4));
    EXPECT_EQ(text(), "abcde");
  }
  // Comes after the loop because every pass needs a box that can be edited.
  box.setReadOnly(true);
  box.userSelect(0, 2);
  EXPECT_FALSE(box.keyDown(keys::B, keys::CtrlMask));
  // Reads the first selected item, "a", which no pass styled, so false means the refused key
  // changed nothing.
  EXPECT_FALSE(box.CurrentFormat().Bold());
}

TEST_F(EditingKeysTest, ComposedTextGoesInAsAsianTextAsOneUndoStep) {
  box.gotFocus();
  box.CurrentFormat().setBold(true);
  type("ab");
  EXPECT_TRUE(box.typeComposed(u"\u65E5\u672C\u8A9E"));
  EXPECT_EQ(text(), "ab\u65E5\u672C\u8A9E");
  // Two typed items and three composed ones put the caret at 5.
  EXPECT_EQ(selection(), std::make_pair(5, 5));
  const Document& doc = box.document();
  for (std::size_t i = 0; i < 5; ++i) {
    // Items 0 and 1 were typed and stay unflagged; 2 to 4 were composed. The flag comes from the
    // way of entry, as the test never sets it.
    EXPECT_EQ(doc.item(i).asianText, i >= 2) << i;
    EXPECT_TRUE(doc.formats().at(doc.item(i).formatIndex).bold) << "the insertion format, " << i;
  }
  type("c");  // typing after it is a step of its own again
  // The flag does not carry over from the composed text to what is typed after it.
  EXPECT_FALSE(doc.item(5).asianText);
  press(keys::Z, keys::CtrlMask);
  EXPECT_EQ(text(), "ab\u65E5\u672C\u8A9E");
  // The first undo took back only "c"; this one removes all three composed characters together.
  press(keys::Z, keys::CtrlMask);
  EXPECT_EQ(text(), "ab");
  box.userSelect(0, 1);
  EXPECT_TRUE(box.typeComposed(u"\u3042"));  // over a selection, as typing
  EXPECT_EQ(text(), "\u3042b");
  // Composed text with a carriage return is refused as a whole: not even the "x" goes in.
  EXPECT_FALSE(box.typeComposed(u"x\ry"));
  box.setReadOnly(true);
  EXPECT_FALSE(box.typeComposed(u"\u3044"));
  // Covers both refusals above, the one for the carriage return and the one for the read-only box.
  EXPECT_EQ(text(), "\u3042b");
}

class AltCodeTest : public EditingKeysTest {
 protected:
  // Plays one whole Alt code: Alt goes down, the digits follow on the keypad with Alt held, and
  // the release types the character. An empty list is Alt pressed and released alone.
  void altCode(const std::vector<int>& digits) {
    real.keyDown(keys::Alt, keys::AltMask);
    for (const int d : digits) real.keyDown(static_cast<std::int16_t>(keys::Keypad0 + d), keys::AltMask);
    real.AltKeyUp();
  }
  // Must stay above the box: members are built in the order they are declared, and the box is
  // given this converter when it is built.
  platform::posix::IconvCodePages iconv;
  // A second box beside the fixture's own, with real code page tables. text() and selection() do
  // not look at it, so these tests read its document directly.
  ctrlRTFBox real{clipboard, iconv};
};

TEST_F(AltCodeTest, AltKeyUpTypesTheCharacterOfTheKeypadCode) {
  struct Case {
    std::vector<int> digits;
    const char* typed;
  };
  // The digits form a decimal byte value: 233 is 0xE9 in 1252 and 130 is 0x82 in 437, both the
  // same letter. Larger numbers are taken modulo 256, so 321 - 256 = 65 gives "A".
  const Case cases[] = {
      {{0, 2, 3, 3}, "\u00E9"},  // leading zero: code page 1252
      {{1, 3, 0}, "\u00E9"},     // no leading zero: code page 437
      {{6, 5}, "A"},
      {{3, 2, 1}, "A"},          // 321 wraps round to 65
      {{0, 1, 2, 8}, "\u20AC"},  // the euro sign of 1252
      {{0}, ""},                 // code 0 types nothing
      {{}, ""},                  // Alt alone types nothing
      {{0, 1, 2, 9}, ""},        // 0x81 is not a character of 1252
  };
  for (const auto& c : cases) {
    // One box serves all the cases, so the text of the last one has to go first.
    real.Clear();
    altCode(c.digits);
    EXPECT_EQ(bodyText(real.document()), c.typed) << ::testing::PrintToString(c.digits);
  }
}

TEST_F(AltCodeTest, OtherKeysDropTheDigitsAndAKeyUpUsesThemOnce) {
  altCode({6, 5});
  real.AltKeyUp();  // a second release types nothing more
  EXPECT_EQ(bodyText(real.document()), "A");

  real.keyDown(keys::Alt, keys::AltMask);
  real.keyDown(keys::Keypad0 + 6, keys::AltMask);
  // If the 6 stayed, the digits would read 60233 with no leading zero. That is 73 modulo 256, an
  // "I" from page 437 instead of the expected letter.
  real.keyDown(keys::Left, keys::AltMask);  // a command key in between drops the 6
  for (const int d : {0, 2, 3, 3}) real.keyDown(static_cast<std::int16_t>(keys::Keypad0 + d), keys::AltMask);
  real.AltKeyUp();
  // The new letter stands after the "A", so Alt+Left did not move the caret either.
  EXPECT_EQ(bodyText(real.document()), "A\u00E9");
}

TEST_F(AltCodeTest, CodePageTheConverterLacksTypesNothing) {
  // The Western fake knows 1252 but not the OEM page 437.
  box.keyDown(keys::Alt, keys::AltMask);
  for (const int d : {1, 3, 0}) box.keyDown(static_cast<std::int16_t>(keys::Keypad0 + d), keys::AltMask);
  box.AltKeyUp();
  // The same digits type a letter in the box with the real converter, so the empty text is due to
  // the code page and not to the keys.
  EXPECT_EQ(text(), "");
}

}  // namespace
}  // namespace zeltapj::richtext::testing
