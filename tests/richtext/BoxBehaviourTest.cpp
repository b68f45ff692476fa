// The box's own behaviour: format painter, focus events, view state, zoom, Clear.
#include "BoxFixture.h"
#include "automation/Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zeltapj::richtext::testing {
namespace {

using automation::BStr;

// Drives a box through the calls a window makes (keys, selections, focus, properties) and checks
// its document, selection and events afterwards. The painter tests share a set-up that arms the
// painter with bold at size 20 and then changes the size, so paintedItems can tell painted text by
// that pair of values. The painted counter follows FormatPainted, which is raised when the painter
// paints and also when it is ended without painting. The tables of painter cases call SetUp again
// for each case, so that it starts armed and with fresh text.
class PainterTest : public BoxFixture {
 protected:
  void SetUp() override {
    setText("abcdef");
    box.events().FormatPainted = [this] { ++painted; };
    box.Selection().setSelStart(0);
    // With nothing selected, bold and size 20 go to the current format and not to the text, so no
    // item counts as painted at the start.
    box.CurrentFormat().setBold(true);
    box.CurrentFormat().setSize(20);
    box.PaintFormat();
    box.CurrentFormat().setSize(8);  // later changes do not alter what is painted
  }
  // Gives one mark per item, without the end mark: "abcdef" with items 1 and 2 painted reads
  // ".PP...".
  [[nodiscard]] std::string paintedItems() const {
    std::string marks;
    const Document& doc = box.document();
    for (std::size_t i = 0; i < doc.length(); ++i) {
      const Format& f = doc.formats().at(doc.item(i).formatIndex);
      marks += f.bold && f.size == 20 ? 'P' : '.';
    }
    return marks;
  }
  int painted = 0;
};

TEST_F(PainterTest, NextUserSelectionTakesTheArmedFormat) {
  struct Case {
    const char* name;
    std::function<void()> select;
    const char* items;
  };
  const Case cases[] = {
      {"mouse selection", [this] { box.userSelect(1, 3); }, ".PP..."},
      {"mouse selection backwards", [this] { box.userSelect(5, 2); }, "..PPP."},
      {"shift released after extending",
       [this] {
         press(keys::Right);
         press(keys::Right, keys::ShiftMask);
         press(keys::Right, keys::ShiftMask);
         EXPECT_EQ(painted, 0);  // not while Shift is still held
         // Right moved the caret to 1 and two Shift+Right extended the selection to 3, so the
         // release of Shift is what completes it and paints items 1 and 2.
         box.keyUp(keys::Shift, 0);
       },
       ".PP..."},
      {"ctrl+a", [this] { press(keys::A, keys::CtrlMask); }, "PPPPPP"},
  };
  for (const auto& c : cases) {
    // The painter may still be armed from the fixture's own SetUp, and the Clear inside this call
    // then ends it and raises FormatPainted. The counter is therefore zeroed after SetUp, not
    // before.
    SetUp();
    painted = 0;
    c.select();
    EXPECT_EQ(paintedItems(), c.items) << c.name;
    EXPECT_EQ(painted, 1) << c.name;
    EXPECT_FALSE(box.painterArmed()) << c.name;
    box.userSelect(4, 6);  // disarmed: a further selection is not painted
    EXPECT_EQ(paintedItems(), c.items) << c.name;
    painted = 0;
  }
}

TEST_F(PainterTest, CaretPlacedOrFocusPassedWithoutSelectingKeepsItArmed) {
  box.lostFocus();  // the window hands the focus to the other box and back after its click
  box.gotFocus();
  // Equal ends place the caret without selecting, so there is nothing to paint and the painter
  // waits for the selection from 2 to 4.
  box.userSelect(2, 2);
  press(keys::Right);
  EXPECT_TRUE(box.painterArmed());
  EXPECT_EQ(painted, 0);
  box.userSelect(2, 4);
  EXPECT_EQ(paintedItems(), "..PP..");
}

TEST_F(PainterTest, EscapeEditsAndNewContentEndItWithoutPainting) {
  const std::vector<std::pair<const char*, std::function<void()>>> enders = {
      {"escape", [&] { press(keys::Escape); }},
      {"typing", [&] { type("z"); }},
      {"delete", [&] { press(keys::Delete); }},
      {"clear", [&] { box.Clear(); }},
      {"painter button released", [&] { box.cancelPainter(); }},
      {"new content", [&] { box.setTextRTF(u"{\\rtf1\\ansi abcdef}"); }},
  };
  for (const auto& [name, end] : enders) {
    SetUp();
    painted = 0;
    end();
    EXPECT_FALSE(box.painterArmed()) << name;
    EXPECT_EQ(painted, 1) << name;  // the window's painter button comes up again
    box.userSelect(0, 2);
    // The text differs from case to case (empty after clear, longer after typing), so the check
    // looks for any painted item instead of a fixed string.
    EXPECT_EQ(paintedItems().find('P'), std::string::npos) << name;
  }
}

TEST_F(PainterTest, PaintingIsOneUndoStep) {
  box.userSelect(0, 6);
  EXPECT_EQ(paintedItems(), "PPPPPP");
  // setText closed its insertion with CommitEdit, so this undo takes back bold and size on all six
  // items together and leaves the text alone.
  press(keys::Z, keys::CtrlMask);
  EXPECT_EQ(paintedItems(), "......");
  EXPECT_EQ(text(), "abcdef");
}

class BoxTest : public BoxFixture {};

TEST_F(BoxTest, FocusEntriesRaiseTheirEvents) {
  std::vector<std::string> events;
  box.events().GotFocus = [&] { events.emplace_back("got"); };
  box.events().LostFocus = [&] { events.emplace_back("lost"); };
  box.gotFocus();
  EXPECT_TRUE(box.hasFocus());
  box.lostFocus();
  EXPECT_FALSE(box.hasFocus());
  EXPECT_EQ(events, (std::vector<std::string>{"got", "lost"}));
}

TEST_F(BoxTest, ViewIsStaleAfterAChangeUntilRefreshOrDisplayUpdate) {
  box.Refresh();
  EXPECT_TRUE(box.displayCurrent());
  type("a");
  EXPECT_FALSE(box.displayCurrent());
  box.Refresh();
  EXPECT_TRUE(box.displayCurrent());
  // Characters are counted from 1, the document's items from 0. A format set on a character makes
  // the view stale just as typing does.
  box.Characters().Item(1).Format().setBold(true);
  EXPECT_FALSE(box.displayCurrent());
  box.Display().Update();
  EXPECT_TRUE(box.displayCurrent());
}

TEST_F(BoxTest, RefreshAlwaysRedrawsAndDisplayUpdateWhenSomethingChanged) {
  setText("abc");
  box.Refresh();
  const std::uint64_t drawn = box.redrawCount();
  box.Refresh();  // a redraw whether or not anything changed
  EXPECT_EQ(box.redrawCount(), drawn + 1);
  box.Display().Update();  // the view shows the box already
  EXPECT_EQ(box.redrawCount(), drawn + 1);

  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"typing", [&] { type("d"); }},
      {"a selection", [&] { box.userSelect(0, 2); }},
      {"a format", [&] { box.CurrentFormat().setItalic(true); }},
      {"zoom", [&] { box.setZoom(150); }},
      {"back colour", [&] { box.setBackColour(0x00CCFFFF); }},
      {"marks", [&] { box.setShowMarks(true); }},
      {"new content", [&] { box.setTextRTF(u"{\\rtf1\\ansi new\\par}"); }},
  };
  for (const auto& [name, change] : changes) {
    // The changes build on one another in this order: the italic one, for example, works on the
    // selection made just before it. The count is taken anew each time because the box is never
    // reset.
    const std::uint64_t before = box.redrawCount();
    change();
    EXPECT_FALSE(box.displayCurrent()) << name;
    box.Display().Update();
    EXPECT_TRUE(box.displayCurrent()) << name;
    // Exactly one more: the change itself must not redraw, and the update draws once however much
    // has changed.
    EXPECT_EQ(box.redrawCount(), before + 1) << name;
  }
}

TEST_F(BoxTest, ZoomRefusesValuesBelowOne) {
  EXPECT_EQ(box.Zoom(), 100);
  box.setZoom(400);
  EXPECT_EQ(box.Zoom(), 400);
  try {
    box.setZoom(0);
    // FAIL leaves the test at once, so the last check is reached only after the error was thrown;
    // it shows that the refused value did not replace 400.
    FAIL() << "zoom 0 accepted";
  } catch (const automation::Error& e) {
    EXPECT_EQ(e.number(), automation::errc::InvalidProcedureCall);
  }
  EXPECT_EQ(box.Zoom(), 400);
}

TEST_F(BoxTest, ClearEmptiesContentFormatsAndSelectionButKeepsDisplaySettings) {
  box.setZoom(150);
  box.setShowMarks(true);
  box.setBackColour(0x00CCFFFF);
  box.CurrentFormat().setBold(true);
  type("abc");
  box.Selection().setSelStart(1);
  box.Clear();
  // An emptied box still has one character, the end mark, whose format is checked below.
  EXPECT_EQ(box.Characters().Count(), 1);
  EXPECT_EQ(selection(), std::make_pair(0, 0));
  EXPECT_EQ(box.CurrentFormat().value(), plainFormat());
  EXPECT_EQ(box.Characters().Item(1).Format().value(), plainFormat());
  // The bold format that "abc" used has to leave the table too, not just lose its users.
  EXPECT_EQ(box.document().formats().size(), 1u);
  EXPECT_EQ(box.Zoom(), 150);
  EXPECT_TRUE(box.ShowMarks());
  EXPECT_EQ(box.BackColour(), 0x00CCFFFF);
}

TEST_F(BoxTest, TermInsertedWithWesternFontLeavesTheFontAsItWasRead) {
  // The insertion of a term: Western font as Asian font, flagged double-byte, then restored,
  // once after Latin text and once after Asian text.
  struct Case {
    const char* name;
    std::int32_t caret;
    // What AsianFont reads at the caret before the insertion. It depends on the character in
    // front: behind the Latin "a" it gives the Western font, behind "日" the Asian one.
    FontSpec readBefore;
  };
  const Case cases[] = {
      {"after Latin text", 1, {u"Arial", 0}},
      {"after Asian text", 2, {u"MS Mincho", 128}},
  };
  for (const auto& c : cases) {
    box.Clear();
    box.CurrentFormat().AsianFont().setName(u"MS Mincho");
    box.CurrentFormat().AsianFont().setCharset(128);
    box.CurrentFormat().WesternFont().setName(u"Arial");
    box.CurrentFormat().WesternFont().setCharset(0);
    for (const BStr& piece : {BStr(u"a"), BStr(u"日"), BStr(u"b")}) {
      // The flag is set before each piece, as it applies to the text inserted next. The content
      // becomes "a日b", so caret 1 stands behind "a" and caret 2 behind "日".
      box.Selection().setAsianText(piece == u"日");
      box.Selection().setSelText(piece);
    }
    box.Selection().setAsianText(false);
    box.Selection().setSelStart(c.caret);

    // Name and charset have to be read before the calls below overwrite them; they are put back
    // once the term is in.
    const BStr oldName = box.CurrentFormat().AsianFont().Name();
    const std::int16_t oldCharset = box.CurrentFormat().AsianFont().Charset();
    EXPECT_EQ((FontSpec{oldName, oldCharset}), c.readBefore) << c.name;
    box.CurrentFormat().AsianFont().setName(box.CurrentFormat().WesternFont().Name());
    box.CurrentFormat().AsianFont().setCharset(box.CurrentFormat().WesternFont().Charset());
    box.Selection().setAsianText(true);
    box.Selection().setSelText(u"TM");
    // The insertion leaves the caret behind the term, at 3 in the first case, and this takes it
    // back to 1. The old font is then restored in front of the term, and the term must keep Arial.
    box.Selection().setSelStart(box.Selection().SelStart() - 2);
    box.Selection().setAsianText(false);
    box.CurrentFormat().AsianFont().setName(oldName);
    box.CurrentFormat().AsianFont().setCharset(oldCharset);

    const Document& doc = box.document();
    // With the caret at 1 the term takes items 1 and 2, and the old text goes on at item 3, which
    // is the caret + 2 used below.
    for (const std::size_t term : {std::size_t(c.caret), std::size_t(c.caret) + 1}) {
      EXPECT_TRUE(doc.item(term).asianText) << c.name;
      EXPECT_EQ(doc.formats().at(doc.item(term).formatIndex).asianFont, (FontSpec{u"Arial", 0})) << c.name;
    }
    EXPECT_EQ(box.CurrentFormat().AsianFont().Name(), c.readBefore.name) << c.name;
    EXPECT_EQ(box.CurrentFormat().AsianFont().Charset(), c.readBefore.charset) << c.name;
    // the text around the term keeps both its fonts
    const Format& after = doc.formats().at(doc.item(c.caret + 2).formatIndex);
    EXPECT_EQ(after.asianFont, (FontSpec{u"MS Mincho", 128})) << c.name;
    EXPECT_EQ(after.westernFont, (FontSpec{u"Arial", 0})) << c.name;
  }
}

}  // namespace
}  // namespace zeltapj::richtext::testing
