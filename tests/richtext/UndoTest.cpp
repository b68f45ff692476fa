// Undo and redo: which changes form one step, what closes a step, what undo restores.
#include "BoxFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zeltapj::richtext::testing {
namespace {

using automation::BStr;

class UndoTest : public BoxFixture {
 protected:
  void undo() { press(keys::Z, keys::CtrlMask); }
  void redo() { press(keys::Y, keys::CtrlMask); }
  [[nodiscard]] bool boldAt(std::size_t i) const {
    const Document& doc = box.document();
    return doc.formats().at(doc.item(i).formatIndex).bold;
  }
};

TEST_F(UndoTest, TypedRunIsOneStepAndRedoBringsItBack) {
  type("hello");
  undo();
  EXPECT_EQ(text(), "");
  EXPECT_EQ(selection(), std::make_pair(0, 0));
  redo();
  EXPECT_EQ(text(), "hello");
  EXPECT_EQ(selection(), std::make_pair(5, 5));
  EXPECT_FALSE(box.redo());
}

TEST_F(UndoTest, StepsCloseAtCommitEditCaretMovesFocusAndKindChanges) {
  struct Case {
    const char* name;
    std::function<void()> between;
    const char* afterOneUndo;
  };
  const Case cases[] = {
      {"CommitEdit", [&] { box.CommitEdit(); }, "ab"},
      {"caret moved by the user", [&] { press(keys::Left); press(keys::Right); }, "ab"},
      {"focus left and came back", [&] { box.lostFocus(); box.gotFocus(); }, "ab"},
      {"nothing: one run", [] {}, ""},
      {"a member call moving the selection", [&] { box.Selection().setSelStart(2); }, ""},
  };
  for (const auto& c : cases) {
    setText("");
    type("ab");
    c.between();
    type("cd");
    undo();
    EXPECT_EQ(text(), c.afterOneUndo) << c.name;
  }
}

TEST_F(UndoTest, TypingAndDeletingAreSeparateSteps) {
  type("abcd");
  press(keys::Backspace);
  press(keys::Backspace);
  type("X");
  EXPECT_EQ(text(), "abX");
  undo();
  EXPECT_EQ(text(), "ab");
  undo();
  EXPECT_EQ(text(), "abcd");
  EXPECT_EQ(selection(), std::make_pair(4, 4));
  undo();
  EXPECT_EQ(text(), "");
}

TEST_F(UndoTest, SelectionDeletedOrReplacedComesBackSelected) {
  setText("abcdef");
  box.Selection().setSelStart(1);
  box.Selection().setSelEnd(4);
  press(keys::Delete);
  EXPECT_EQ(text(), "aef");
  undo();
  EXPECT_EQ(text(), "abcdef");
  EXPECT_EQ(selection(), std::make_pair(1, 4));

  type("XY");  // typing over the selection is undone with the typing
  EXPECT_EQ(text(), "aXYef");
  undo();
  EXPECT_EQ(text(), "abcdef");
  EXPECT_EQ(selection(), std::make_pair(1, 4));
}

TEST_F(UndoTest, EachMemberInsertionIsAStepAndMemberFormatsJoinTheOpenOne) {
  setText("abc");
  box.Selection().SelectAll();
  box.CurrentFormat().setBold(true);  // formats of the selection: a step of member changes
  box.Selection().setSelText(u"x");   // an insertion (a term, a placeable): a step of its own
  box.Selection().setSelStart(0);
  box.Selection().setSelEnd(1);
  box.CurrentFormat().setItalic(true);  // joins the insertion's step
  box.Selection().setSelStart(1);
  box.Selection().setSelText(u"y");  // the next insertion is the next step
  EXPECT_EQ(text(), "xy");
  EXPECT_TRUE(boldAt(0));
  undo();
  EXPECT_EQ(text(), "x");
  undo();
  EXPECT_EQ(text(), "abc");
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(boldAt(i)) << i;
  undo();
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(boldAt(i)) << i;
  redo();
  redo();
  EXPECT_EQ(text(), "x");
  EXPECT_TRUE(box.Characters().Item(1).Format().Italic());
  redo();
  EXPECT_EQ(text(), "xy");
  EXPECT_TRUE(boldAt(1));
}

TEST_F(UndoTest, ItemFormatIndexAndEndMarkChangesAreUndone) {
  setText("ab");
  Format bold;
  bold.bold = true;
  std::int32_t index = -1;
  box.CurrentFormat().setBold(true);
  box.GetFormatIndex(box.CurrentFormat(), index);
  box.Characters().Item(3).setFormatIndex(index);  // the end mark
  box.Characters().Item(1).Format().setBold(true);
  EXPECT_TRUE(boldAt(2));
  undo();
  EXPECT_FALSE(boldAt(0));
  EXPECT_FALSE(boldAt(2));
}

TEST_F(UndoTest, EndMarkFormatGivenWithNewContentIsPartOfIt) {
  // An emptied target that takes its model format on the end mark and for what is typed next.
  box.Clear();
  box.Characters().Item(1).Format().setBold(true);
  box.Characters().Item(1).Format().setSize(24);
  box.CurrentFormat().setBold(true);
  box.CurrentFormat().setSize(24);
  EXPECT_FALSE(box.undo());
  EXPECT_TRUE(box.Characters().Item(1).Format().Bold());
  type("x");
  EXPECT_TRUE(boldAt(0));
  EXPECT_EQ(box.document().formats().at(box.document().item(0).formatIndex).size, 24);
  undo();
  EXPECT_EQ(text(), "");
  EXPECT_TRUE(box.CurrentFormat().Bold());  // undoing the typing keeps the handed-over format
  EXPECT_EQ(box.CurrentFormat().Size(), 24);
  EXPECT_TRUE(box.Characters().Item(1).Format().Bold());

  // A fetched translation whose end mark takes the format of its last character.
  box.setTextRTF(u"{\\rtf1\\ansi\\b ab\\b0\\par}");
  const std::int32_t count = box.Characters().Count();
  box.Characters().Item(count).setFormatIndex(box.Characters().Item(count - 1).FormatIndex());
  EXPECT_FALSE(box.undo());
  EXPECT_TRUE(box.Characters().Item(count).Format().Bold());
}

TEST_F(UndoTest, NewChangeForgetsRedoAndNewContentForgetsEverything) {
  type("a");
  undo();
  type("b");
  EXPECT_FALSE(box.redo());
  EXPECT_EQ(text(), "b");

  box.Clear();
  EXPECT_FALSE(box.undo());  // a segment put into the box is where undo stops
  type("c");
  box.Selection().SelectAll();
  box.Selection().setSelText(u"");
  EXPECT_EQ(text(), "");
  undo();
  EXPECT_EQ(text(), "c");
}

TEST_F(UndoTest, UndoRestoresTheInsertionFormat) {
  box.CurrentFormat().setItalic(true);
  type("a");
  box.CommitEdit();
  box.CurrentFormat().setItalic(false);
  type("b");
  undo();
  EXPECT_EQ(text(), "a");
  EXPECT_FALSE(box.CurrentFormat().Italic());  // as it was just before "b" was typed
  undo();
  EXPECT_EQ(text(), "");
  EXPECT_TRUE(box.CurrentFormat().Italic());  // as it was just before "a" was typed
  type("ac");
  const Document& doc = box.document();
  EXPECT_TRUE(doc.formats().at(doc.item(1).formatIndex).italic);
}

TEST_F(UndoTest, HandedOverContentIsWhereUndoStops) {
  struct Case {
    const char* name;
    std::function<void()> handOver;
    const char* content;
  };
  const Case cases[] = {
      {"Clear, then one insertion per character",
       [&] {
         box.Clear();
         for (const char16_t c : std::u16string_view(u"seg")) {
           box.CurrentFormat().setBold(c == u'e');
           box.Selection().setSelText(BStr(1, c));
         }
       },
       "seg"},
      {"TextRTF", [&] { box.setTextRTF(u"{\\rtf1\\ansi seg\\par}"); }, "seg"},
      {"TextRTF, then InsertRTF at its end",
       [&] {
         box.setTextRTF(u"{\\rtf1\\ansi se\\par}");
         box.Selection().MoveToEnd(0, true);
         box.InsertRTF(u"{\\rtf1\\ansi\\b g}");
       },
       "seg"},
      {"Clear, then the end mark's and the current format",
       [&] {
         box.Clear();
         box.Characters().Item(1).Format().setBold(true);
         box.CurrentFormat().setBold(true);
       },
       ""},
  };
  for (const auto& c : cases) {
    type("old");  // history from before
    c.handOver();
    const std::string rtf = automation::toUtf8(box.TextRTF());
    box.gotFocus();
    box.userSelect(0, 0);
    type("x");
    undo();
    undo();
    EXPECT_EQ(text(), c.content) << c.name;
    EXPECT_EQ(automation::toUtf8(box.TextRTF()), rtf) << c.name;  // formats included
    EXPECT_FALSE(box.undo()) << c.name;
  }
}

TEST_F(UndoTest, MemberInsertionAfterTheUserActedIsUndone) {
  // A placeable inserted while the translator works is a step, as typing is.
  box.setTextRTF(u"{\\rtf1\\ansi ab\\par}");
  box.gotFocus();
  box.userSelect(1, 1);
  box.InsertRTF(u"{\\rtf1\\ansi <1>}");
  EXPECT_EQ(text(), "a<1>b");
  undo();
  EXPECT_EQ(text(), "ab");
  redo();
  EXPECT_EQ(text(), "a<1>b");
}

}  // namespace
}  // namespace zeltapj::richtext::testing
