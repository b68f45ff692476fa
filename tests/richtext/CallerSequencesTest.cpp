// The sequences of member calls that the bridge, the workflow commands, the TM link and the
// toolbar run on a box, replayed call for call.
#include "BoxFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace zeltapj::richtext::testing {
namespace {

using automation::BStr;

// Replays fixed call sequences on a rich text box and checks the text, formats, selection and undo
// steps they leave. A test fills the fixture's `box`, and where needed a second box `source`, then
// runs one caller's calls in their order. Results are read through the one-based Characters()
// objects or the zero-based document items; both include the end mark, so an empty box still has
// one item. Inserted text takes the typing format in CurrentFormat(), which is why font, size and
// flags are set before SelText.
class CallerSequencesTest : public BoxFixture {
 protected:
  // Fills `target` with a bold 24-point Georgia "Src" and a plain "x".
  void fillSource(ctrlRTFBox& target) {
    target.Clear();
    target.CurrentFormat().WesternFont().setName(u"Georgia");
    target.CurrentFormat().setBold(true);
    target.CurrentFormat().setSize(24);
    target.Selection().setSelText(u"Src");
    // Bold is switched off after "Src" is in, so only the "x" is plain. CurrentFormat() of the
    // filled box is therefore Georgia 24 without bold, and tests that want the bold format read it
    // from item 1 instead.
    target.CurrentFormat().setBold(false);
    target.Selection().setSelText(u"x");
  }
  // The index is zero-based, one less than the number Characters().Item() takes for the same item.
  // The format comes back as a copy, so later edits of the box don't change it.
  [[nodiscard]] static Format formatAt(const ctrlRTFBox& target, std::size_t zeroBased) {
    const Document& doc = target.document();
    return doc.formats().at(doc.item(zeroBased).formatIndex);
  }
  // The concatenated item texts, as the bridge builds SourceText.
  [[nodiscard]] static BStr allItemTexts(const ctrlRTFBox& target) {
    BStr out;
    // Count() includes the end mark, so the result ends in one more "\r\n" than was typed.
    for (std::int32_t i = 1; i <= target.Characters().Count(); ++i) out += target.Characters().Item(i).Text();
    return out;
  }

  struct WaCharacter {
    BStr text;
    std::int16_t charset;
  };
  static bool asianCharset(std::int16_t charset) {
    // A character set outside this list, such as 161 for the β used below, makes its character
    // Western text.
    for (const int asian : {128, 129, 130, 134, 136, 177, 178, 179, 180, 181, 222}) {
      if (charset == asian) return true;
    }
    return false;
  }
  // A segment handed over as formatting-run text, as the bridge writes it: Clear, font, size
  // and flags, then one SelText per character with its character set and Asian flag.
  static void handOverAsWaText(ctrlRTFBox& target, const BStr& font, float size, bool bold,
                               const std::vector<WaCharacter>& characters) {
    target.Clear();
    // Only the Asian font is named, yet Western characters must be drawn in it too; the tests
    // check this with drawnFont().
    target.CurrentFormat().AsianFont().setName(font);
    target.CurrentFormat().setSize(size);
    target.CurrentFormat().setBold(bold);
    target.CurrentFormat().setItalic(false);
    for (const auto& c : characters) {
      // Character set and flag must be set before SelText, because the inserted character takes
      // whatever is current at that moment. They are set again for each character, so none
      // inherits the values of the one before it.
      target.CurrentFormat().AsianFont().setCharset(c.charset);
      target.Selection().setAsianText(asianCharset(c.charset));
      target.Selection().setSelText(c.text);
    }
    target.Display().Update();
  }
  // The segment read back as formatting-run text, as the bridge reads it.
  static std::string readWaText(const ctrlRTFBox& target) {
    // A count of 1 means that only the end mark is there. Returning here also guarantees the loop
    // below at least one pass, which the replacement of the last comma relies on.
    if (target.Characters().Count() <= 1) return "";
    const FormatObject f = target.CurrentFormat();
    char size[32];
    // %g drops trailing zeros, so a size of 18 is written as "18" and 12.5 as "12.5".
    std::snprintf(size, sizeof size, "%g", static_cast<double>(f.Size()));
    std::string out = automation::toUtf8(f.AsianFont().Name()) + "#" + size + "#" + (f.Bold() ? "1" : "0") +
                      (f.Italic() ? "1" : "0") + "#";
    // Stops before Count(), since the last item is the end mark and belongs to no character of the
    // segment.
    for (std::int32_t d = 1; d < target.Characters().Count(); ++d) {
      const CharacterObject item = target.Characters().Item(d);
      // An item's format holds two fonts, and the item's own flag decides which of them its
      // character set is read from.
      const FontObject font = item.AsianText() ? item.Format().AsianFont() : item.Format().WesternFont();
      out += std::to_string(font.Charset()) + ",";
    }
    // Turns the comma behind the last character set into the field separator: "0,128," becomes
    // "0,128#".
    out.back() = '#';
    // SelText returns only what is selected, so the whole text has to be selected for the read.
    // The caller's selection is kept here and put back afterwards, start before end.
    const std::int32_t start = target.Selection().SelStart();
    const std::int32_t end = target.Selection().SelEnd();
    target.Selection().SelectAll();
    out += automation::toUtf8(target.Selection().SelText());
    target.Selection().setSelStart(start);
    target.Selection().setSelEnd(end);
    return out;
  }
  // A term inserted as the TM link does it: in the Western font, flagged double-byte.
  static void insertTerm(ctrlRTFBox& target, const BStr& term) {
    // The typing format's Asian font is borrowed for the term, so its name and character set are
    // saved first and restored at the end. Without that, Asian text typed later would appear in
    // the Western font.
    const BStr oldName = target.CurrentFormat().AsianFont().Name();
    const std::int16_t oldCharset = target.CurrentFormat().AsianFont().Charset();
    target.CurrentFormat().AsianFont().setName(target.CurrentFormat().WesternFont().Name());
    target.CurrentFormat().AsianFont().setCharset(target.CurrentFormat().WesternFont().Charset());
    target.Selection().setAsianText(true);
    target.Selection().setSelText(term);
    // Insertion leaves the caret behind the term; this moves it in front. Positions count items
    // while size() counts UTF-16 units, so the term must consist of characters of one unit each,
    // without paragraph breaks. "Café" at position 1 takes the caret from 5 back to 1.
    target.Selection().setSelStart(target.Selection().SelStart() - static_cast<std::int32_t>(term.size()));
    // Flag and font are reset only now that nothing is selected, so the change reaches the typing
    // format and leaves the inserted term as it is.
    target.Selection().setAsianText(false);
    target.CurrentFormat().AsianFont().setName(oldName);
    target.CurrentFormat().AsianFont().setCharset(oldCharset);
    target.Refresh();
  }
  // The name of the font an item is drawn in.
  [[nodiscard]] static BStr drawnFont(const ctrlRTFBox& target, std::size_t zeroBased) {
    // Uses the same rule as readWaText(): the item's flag, not its character, picks the font.
    const CharItem& item = target.document().item(zeroBased);
    const Format& f = target.document().formats().at(item.formatIndex);
    return item.asianText ? f.asianFont.name : f.westernFont.name;
  }

  // Shares the clipboard and code pages of the fixture with `box`, but has its own document and
  // format table.
  ctrlRTFBox source{clipboard, codePages};
};

TEST_F(CallerSequencesTest, EmptyTargetTakesTheSourceFormatForTypingAndClicking) {
  fillSource(source);
  box.setTextRTF(u"{\\rtf1\\ansi old\\par}");
  const FormatObject model = source.Characters().Item(1).Format();
  box.Clear();
  // After Clear, item 1 is the end mark. It gets the format as well as the typing format below,
  // because the click into the empty box must not lose it before the "T" is typed.
  copyFormat(model, box.Characters().Item(1).Format());
  copyFormat(model, box.CurrentFormat());
  box.Refresh();
  box.Display().Update();

  EXPECT_EQ(box.Characters().Count(), 1);
  EXPECT_EQ(box.TextRTF().find(u"old"), BStr::npos);
  box.gotFocus();
  box.userSelect(0, 0);  // the translator clicks into the empty box
  type("T");
  EXPECT_TRUE(formatAt(box, 0).bold);
  EXPECT_EQ(formatAt(box, 0).size, 24);
  EXPECT_EQ(formatAt(box, 0).westernFont.name, u"Georgia");
}

TEST_F(CallerSequencesTest, FormattingRunWriteAndReadLoops) {
  // Write: font, size, flags, then one character at a time with its character set.
  box.Clear();
  box.CurrentFormat().AsianFont().setName(u"Arial");
  box.CurrentFormat().setSize(18);
  box.CurrentFormat().setBold(true);
  box.CurrentFormat().setItalic(false);
  const BStr text = u"A日B";
  // The Latin "B" is deliberately given 161, to show that a Western character keeps its set even
  // though it was passed in through AsianFont().
  const std::int16_t charsets[] = {0, 128, 161};
  for (std::size_t i = 0; i < text.size(); ++i) {
    box.CurrentFormat().AsianFont().setCharset(charsets[i]);
    box.Selection().setAsianText(charsets[i] == 128);
    box.Selection().setSelText(BStr(1, text[i]));
  }
  box.Display().Update();

  // Read: per item the charset of the font its flag selects, then the whole text.
  ASSERT_EQ(box.Characters().Count(), 4);
  std::vector<std::int16_t> read;
  for (std::int32_t d = 1; d < box.Characters().Count(); ++d) {
    const CharacterObject item = box.Characters().Item(d);
    const FontObject font = item.AsianText() ? item.Format().AsianFont() : item.Format().WesternFont();
    read.push_back(font.Charset());
  }
  // A Western character keeps the character set it was written with (Greek stays Greek).
  EXPECT_EQ(read, (std::vector<std::int16_t>{0, 128, 161}));
  EXPECT_EQ(box.Characters().Item(2).Format().AsianFont().Charset(), 128);
  EXPECT_EQ(box.Characters().Item(3).Format().AsianFont().Charset(), 161);
  EXPECT_FALSE(box.Characters().Item(3).AsianText());
  EXPECT_EQ(box.CurrentFormat().AsianFont().Name(), u"Arial");
  EXPECT_EQ(box.CurrentFormat().Size(), 18);
  EXPECT_TRUE(box.CurrentFormat().Bold());

  // Selects the middle character, then repeats the save, SelectAll and restore steps of the read.
  // SelectAll leaves out the end mark, as the text compared below has no final break.
  box.Selection().setSelStart(1);
  box.Selection().setSelEnd(2);
  const std::int32_t start = box.Selection().SelStart();
  const std::int32_t end = box.Selection().SelEnd();
  box.Selection().SelectAll();
  EXPECT_EQ(box.Selection().SelText(), text);
  box.Selection().setSelStart(start);
  box.Selection().setSelEnd(end);
  EXPECT_EQ(selection(), std::make_pair(1, 2));
}

TEST_F(CallerSequencesTest, ClearedTargetEndMarkTakesTheCurrentFormatByIndex) {
  fillSource(source);
  box.setTextRTF(u"{\\rtf1\\ansi old\\par}");
  box.Clear();
  box.Refresh();
  // The source's typing format is copied, not that of its first item, so the box gets size 24
  // without bold.
  box.CurrentFormat().AsianFont().setName(source.CurrentFormat().AsianFont().Name());
  box.CurrentFormat().setBold(source.CurrentFormat().Bold());
  box.CurrentFormat().setSize(source.CurrentFormat().Size());
  // GetFormatIndex() returns its result through this argument; the end mark then points to the
  // same table entry as the typing format.
  std::int32_t index = -1;
  box.GetFormatIndex(box.CurrentFormat(), index);
  box.Characters().Item(1).setFormatIndex(index);

  EXPECT_EQ(box.Characters().Item(1).FormatIndex(), index);
  EXPECT_EQ(box.Characters().Item(1).Format().value(), box.CurrentFormat().value());
  EXPECT_EQ(box.Characters().Item(1).Format().Size(), source.CurrentFormat().Size());
  // The end mark's format survives a round trip, so storing and reloading keeps it.
  ctrlRTFBox copy{clipboard, codePages};
  copy.setTextRTF(box.TextRTF());
  EXPECT_EQ(copy.Characters().Item(1).Format().value(), box.Characters().Item(1).Format().value());
}

TEST_F(CallerSequencesTest, FetchedTranslationWithTheSourceHeaderSplicedIn) {
  fillSource(source);
  ctrlRTFBox stored{clipboard, codePages};
  stored.CurrentFormat().WesternFont().setName(u"Verdana");
  stored.CurrentFormat().setItalic(true);
  stored.Selection().setSelText(u"Zi\r\nel");
  // What the memory holds: the box's RTF with every "\par" removed.
  BStr memory = stored.TextRTF();
  // Taking out the paragraph word joins "Zi" and "el", which is why the text expected below is
  // "Ziel".
  for (auto p = memory.find(u"\\par"); p != BStr::npos; p = memory.find(u"\\par")) memory.erase(p, 4);

  const BStr opening = u"{\\rtf1\\ansi";
  const auto p = memory.find(opening);
  ASSERT_NE(p, BStr::npos);
  // The source's header goes in directly behind the opening, ahead of the stored text's own
  // tables. The later tables win, so the text stays Verdana; the placeable test splices the other
  // way round.
  const BStr spliced = memory.substr(0, p + opening.size()) + source.HeaderRTF() + memory.substr(p + opening.size());
  box.setTextRTF(spliced);
  const std::int32_t count = box.Characters().Count();
  // Item numbers start at 1, so the step to `count - 1` needs at least one character before the
  // end mark. Here the count is 5, and the end mark takes over the format of item 4, the "l".
  ASSERT_GT(count, 1);
  box.Characters().Item(count).setFormatIndex(box.Characters().Item(count - 1).FormatIndex());
  box.Refresh();

  EXPECT_EQ(text(), "Ziel");
  EXPECT_EQ(formatAt(box, 0).westernFont.name, u"Verdana");
  EXPECT_TRUE(formatAt(box, 3).italic);
  EXPECT_EQ(box.Characters().Item(count).Format().value(), formatAt(box, 3));
}

TEST_F(CallerSequencesTest, PlaceableInsertedAtTheCaretWithTheSourceHeaderBeforeItsStylesheet) {
  fillSource(source);
  setText("ab");
  BStr placeable =
      u"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Tahoma;}}{\\colortbl;\\red255\\green0\\blue0;}"
      u"{\\stylesheet{\\s0 Normal;}}\\pard\\plain\\f0\\cf1\\b <1>\\par}";
  const auto p = placeable.find(u"{\\stylesheet");
  // Here the source's header follows the placeable's own font and colour tables, so \f0 gives
  // Georgia rather than Tahoma and \cf1 gives colour 0 rather than red.
  placeable = placeable.substr(0, p) + source.HeaderRTF() + placeable.substr(p);

  box.Selection().setSelStart(1);
  // Remembers where the insertion begins. InsertRTF moves the caret behind the new text, and
  // setting it back to 1 leaves it before "<1>".
  const std::int32_t q = box.Selection().SelLength() > 0 ? box.Selection().SelStart() : box.Selection().SelEnd();
  box.InsertRTF(placeable);
  box.Selection().setSelStart(q);
  box.Refresh();

  EXPECT_EQ(text(), "a<1>b");
  EXPECT_EQ(selection(), std::make_pair(1, 1));
  // The source's header stands last, so its font 0 and colour 1 are the ones that count.
  EXPECT_EQ(formatAt(box, 1).westernFont.name, u"Georgia");
  EXPECT_EQ(formatAt(box, 1).fontColour, 0);
  EXPECT_TRUE(formatAt(box, 1).bold);
  EXPECT_FALSE(formatAt(box, 4).bold);
}

TEST_F(CallerSequencesTest, TermInsertedAsAsianTextInTheWesternFontSurvivesStoring) {
  box.CurrentFormat().AsianFont().setName(u"MS Mincho");
  box.CurrentFormat().AsianFont().setCharset(128);
  box.CurrentFormat().WesternFont().setName(u"Arial");
  box.Selection().setSelText(u"a\r\nb");
  // The term goes between "a" and the break. It thus takes items 2 to 5, and these numbers still
  // match in the fetched box, where the break is missing and only the "b" has moved up.
  box.Selection().setSelStart(1);
  const BStr oldName = box.CurrentFormat().AsianFont().Name();
  const std::int16_t oldCharset = box.CurrentFormat().AsianFont().Charset();
  box.CurrentFormat().AsianFont().setName(box.CurrentFormat().WesternFont().Name());
  box.CurrentFormat().AsianFont().setCharset(box.CurrentFormat().WesternFont().Charset());
  box.Selection().setAsianText(true);
  box.Selection().setSelText(u"Café");
  box.Selection().setSelStart(box.Selection().SelStart() - 4);
  box.Selection().setAsianText(false);
  box.CurrentFormat().AsianFont().setName(oldName);
  box.CurrentFormat().AsianFont().setCharset(oldCharset);
  EXPECT_EQ(selection(), std::make_pair(1, 1));

  // Stored in the memory without its paragraph words and fetched back into another box.
  BStr memory = box.TextRTF();
  for (auto p = memory.find(u"\\par"); p != BStr::npos; p = memory.find(u"\\par")) memory.erase(p, 4);
  ctrlRTFBox fetched{clipboard, codePages};
  fetched.setTextRTF(memory);
  ASSERT_EQ(bodyText(fetched.document()), "aCaféb");  // only the paragraph break is gone
  for (std::int32_t i = 2; i <= 5; ++i) {
    EXPECT_TRUE(fetched.Characters().Item(i).AsianText()) << i;
    EXPECT_EQ(fetched.Characters().Item(i).Format().value(), box.Characters().Item(i).Format().value()) << i;
  }
  EXPECT_FALSE(fetched.Characters().Item(1).AsianText());
  EXPECT_EQ(fetched.Characters().Item(1).Format().value(), box.Characters().Item(1).Format().value());
}

TEST_F(CallerSequencesTest, PlainTextOfTheBoxesKeepsOrDropsBreaks) {
  box.Selection().setSelText(u"Hello\vworld\r\nnext");
  // The last "\r\n" is the end mark's text, not a typed break.
  EXPECT_EQ(allItemTexts(box), u"Hello\vworld\r\nnext\r\n");
  BStr withoutBreaks;
  for (std::int32_t i = 1; i <= box.Characters().Count(); ++i) {
    const BStr t = box.Characters().Item(i).Text();
    // Whole item texts are compared, which works because a CR LF pair is a single item.
    if (t != u"\v" && t != u"\r\n" && t != u"\n" && t != u"\r") withoutBreaks += t;
  }
  EXPECT_EQ(withoutBreaks, u"Helloworldnext");
}

TEST_F(CallerSequencesTest, SourceAppendedAtTheEndOrOverTheSelection) {
  setText("one");
  box.Selection().setSelStart(0);
  box.Selection().setSelEnd(1);
  box.InsertRTF(u"{\\rtf1\\ansi X}");
  EXPECT_EQ(text(), "Xne");
  box.Selection().setSelStart(0);
  // Must leave a caret at the end rather than a selection reaching back to 0, or the next
  // insertion would replace "Xne".
  box.Selection().MoveToEnd(0, true);
  // The first space ends the \b word and the second is text. The closing \par adds no break, so
  // the caret ends at 3 + 4 = 7.
  box.InsertRTF(u"{\\rtf1\\ansi\\b  two\\par}");
  EXPECT_EQ(text(), "Xne two");
  EXPECT_EQ(selection(), std::make_pair(7, 7));
}

TEST_F(CallerSequencesTest, CopySourceReplacesTheTargetAndKeepsItsZoom) {
  fillSource(source);
  box.setZoom(150);
  setText("old");
  box.Clear();
  box.setTextRTF(source.TextRTF());
  box.Refresh();
  EXPECT_EQ(text(), "Srcx");
  EXPECT_EQ(formatAt(box, 0), formatAt(source, 0));
  // "Srcx" has four items, so item 5 is the end mark; its format has to come across too.
  EXPECT_EQ(box.Characters().Item(5).Format().value(), source.Characters().Item(5).Format().value());
  EXPECT_EQ(box.Zoom(), 150);
}

TEST_F(CallerSequencesTest, SegmentHandedOverAsWaTextIsEditedUndoneAndReadBack) {
  // The expected string is font, size, bold and italic digits, character sets and text, separated
  // by "#". Six characters go in but only five sets come out, because CR and LF merge into one
  // item.
  handOverAsWaText(box, u"MS Gothic", 18, true, {{u"A", 0}, {u"\r", 0}, {u"\n", 0}, {u"β", 161}, {u"b", 0}, {u"日", 128}});
  // CR and LF given one after the other are one paragraph break
  EXPECT_EQ(readWaText(box), "MS Gothic#18#10#0,0,161,0,128#A\r\nβb日");
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(drawnFont(box, i), u"MS Gothic") << i;

  // The translator clicks behind the segment and types.
  box.gotFocus();
  box.userSelect(5, 5);
  // The key press alone must not change the text or the typing format; the character arrives with
  // type().
  press(keys::C);  // the key comes down before its character
  type("c");
  EXPECT_FALSE(box.Characters().Item(6).AsianText());  // not marked by the segment's last character
  EXPECT_EQ(drawnFont(box, 5), u"MS Gothic");
  EXPECT_EQ(readWaText(box), "MS Gothic#18#10#0,0,161,0,128,0#A\r\nβb日c");

  press(keys::Z, keys::CtrlMask);
  EXPECT_EQ(text(), "A\r\nβb日");
  press(keys::Z, keys::CtrlMask);  // the segment handed over is where undo stops
  EXPECT_EQ(text(), "A\r\nβb日");
  EXPECT_EQ(readWaText(box), "MS Gothic#18#10#0,0,161,0,128#A\r\nβb日");
  EXPECT_EQ(box.TextRTF().find(u" ;}"), BStr::npos);  // every font has its name
}

TEST_F(CallerSequencesTest, TwoTermsInsertedByKeyboardAreTwoUndoSteps) {
  handOverAsWaText(box, u"Arial", 12, false, {{u"a", 0}, {u"b", 0}});
  constexpr std::int16_t termKey = 117;  // the window's command key for the current term
  BStr nextTerm = u"one";
  // Captures `nextTerm` by reference, so the test can change the term between key presses without
  // setting a new handler.
  box.events().KeyDown = [&](std::int16_t& keyCode, std::int16_t) {
    if (keyCode != termKey) return;
    // Clearing the key code tells the box that the key has been dealt with.
    keyCode = 0;
    insertTerm(box, nextTerm);
    // insertTerm() leaves the caret before the term. Moving it behind makes the second term follow
    // the first; otherwise the text would become "abtwoone".
    box.Selection().setSelStart(box.Selection().SelStart() + static_cast<std::int32_t>(nextTerm.size()));
  };
  press(termKey);
  nextTerm = u"two";
  press(termKey);
  EXPECT_EQ(text(), "abonetwo");
  EXPECT_TRUE(box.Characters().Item(3).AsianText());

  // One key press is one undo step, although its handler makes several calls on the box. The third
  // undo finds nothing left, since the segment handed over can't be undone.
  press(keys::Z, keys::CtrlMask);
  EXPECT_EQ(text(), "abone");
  press(keys::Z, keys::CtrlMask);
  EXPECT_EQ(text(), "ab");
  press(keys::Z, keys::CtrlMask);
  EXPECT_EQ(text(), "ab");
}

TEST_F(CallerSequencesTest, FontBoxPainterAndRestoreSourceShowOnLatinText) {
  // The source: "Src" in Georgia, whose Asian font is the box's default face.
  fillSource(source);
  // fillSource() names only the Western font, yet the Asian font must report Georgia as well,
  // because the cases below copy the name from there.
  ASSERT_EQ(source.CurrentFormat().AsianFont().Name(), u"Georgia");  // what the font box shows
  const auto fillTarget = [this] {
    // Gives three items: "a" and "b" as Western text in Times New Roman, and 日 (26085) as Asian
    // text in MS Mincho. A case that changed only one of the two fonts would fail on some item.
    box.setTextRTF(u"{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}{\\f1\\fcharset128 MS Mincho;}}"
                   u"\\loch\\f0\\dbch\\af1\\loch ab\\dbch\\u26085?\\par}");
    box.gotFocus();
  };
  struct Case {
    const char* name;
    std::function<void()> apply;
    std::size_t items;  // the items that must be drawn in Georgia
  };
  const Case cases[] = {
      {"font box",
       [&] {
         box.userSelect(0, 3);
         box.CurrentFormat().AsianFont().setName(u"Georgia");
       },
       3},
      {"format painter",
       [&] {
         // `f` stands for the box's own format, so its setters change the box directly, while `s`
         // is only read.
         const FormatObject s = source.CurrentFormat();
         const FormatObject f = box.CurrentFormat();
         f.setBold(s.Bold());
         f.setItalic(s.Italic());
         f.setUnderline(s.Underline());
         f.setEmboss(s.Emboss());
         f.setShadow(s.Shadow());
         f.setOffset(s.Offset());
         f.FontColour().setRGB(s.FontColour().RGB());
         f.setSize(s.Size());
         f.AsianFont().setName(s.AsianFont().Name());
         f.AsianFont().setCharset(s.AsianFont().Charset());
         // PaintFormat() comes before the selection, because the painter applies the format to the
         // text selected next.
         box.PaintFormat();
         box.userSelect(0, 3);
       },
       3},
      {"restore source",
       [&] {
         box.Clear();
         box.Refresh();
         box.Display().Update();
         const FormatObject s = source.CurrentFormat();
         const FormatObject f = box.CurrentFormat();
         f.AsianFont().setName(s.AsianFont().Name());
         f.setBold(s.Bold());
         f.FontColour().setRGB(s.FontColour().RGB());
         f.setEmboss(s.Emboss());
         f.setItalic(s.Italic());
         f.setOffset(s.Offset());
         f.setShadow(s.Shadow());
         f.setSize(s.Size());
         f.setUnderline(s.Underline());
         // The typing format alone would leave the end mark as Clear made it, so the end mark is
         // given the same format by index before the "T" is typed.
         std::int32_t index = -1;
         box.GetFormatIndex(box.CurrentFormat(), index);
         box.Characters().Item(1).setFormatIndex(index);
         box.Refresh();
         type("T");
       },
       1},
  };
  for (const auto& c : cases) {
    // Reloads the target, so no case sees the formats left by the one before.
    fillTarget();
    c.apply();
    for (std::size_t i = 0; i < c.items; ++i) EXPECT_EQ(drawnFont(box, i), u"Georgia") << c.name << " item " << i;
    // Selects the first character, which is Western text, and checks that the font box would show
    // Georgia for it through AsianFont().
    box.userSelect(0, 1);
    EXPECT_EQ(box.CurrentFormat().AsianFont().Name(), u"Georgia") << c.name;
  }
}

}  // namespace
}  // namespace zeltapj::richtext::testing
