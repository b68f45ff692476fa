// The box's RTF members and clipboard commands over the real reader and writer.
#include "BoxFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeltapj::richtext::testing {
namespace {

using automation::BStr;

// These tests run one box's RTF text, header, insertion and clipboard commands through the real
// reader and writer, then compare what arrives in a box. A sample is built by members or keys,
// carried over as TextRTF or through the fixture's clipboard, and read back as items with their
// formats. Boxes made inside a test share that clipboard and the code pages with the fixture's
// box, which is how a copy in one can be pasted in another.
class RtfMembersTest : public BoxFixture {
 protected:
  // Western text with a bold run, a 24-point run, a paragraph and a line break, then a 9-point
  // end mark.
  void fillSample(ctrlRTFBox& target) {
    target.Clear();
    target.CurrentFormat().WesternFont().setName(u"Arial");
    target.Selection().setSelText(u"ab");
    target.CurrentFormat().setBold(true);
    target.Selection().setSelText(u"cd\r\n");
    target.CurrentFormat().setBold(false);
    target.CurrentFormat().setSize(24);
    target.Selection().setSelText(u"e\vf");
    target.Characters().Item(target.Characters().Count()).Format().setSize(9);
  }
  // A format index has meaning only in its own document's table, so each item is paired with the
  // resolved Format. Two boxes whose tables are ordered differently can then still compare equal.
  [[nodiscard]] static std::vector<std::pair<BStr, Format>> items(const ctrlRTFBox& target) {
    std::vector<std::pair<BStr, Format>> out;
    const Document& doc = target.document();
    for (std::size_t i = 0; i < doc.count(); ++i) {
      out.emplace_back(doc.item(i).text, doc.formats().at(doc.item(i).formatIndex));
    }
    return out;
  }
};

TEST_F(RtfMembersTest, TextRTFCarriesTheWholeContentToAnotherBox) {
  fillSample(box);
  ctrlRTFBox other(clipboard, codePages);
  other.Selection().setSelText(u"old content");
  other.Selection().setSelStart(3);
  other.setTextRTF(box.TextRTF());
  EXPECT_EQ(items(other), items(box));
  // The text before the end mark is 24 points, so 9 here shows that the end mark's format travels
  // on its own and is not taken from the last character.
  EXPECT_EQ(other.Characters().Item(other.Characters().Count()).Format().Size(), 9.0f);
  EXPECT_EQ(other.Selection().SelStart(), 0);
  EXPECT_EQ(other.Selection().SelLength(), 0);
  EXPECT_FALSE(other.undo());  // new content is where undo stops
  EXPECT_EQ(other.CurrentFormat().WesternFont().Name(), u"Arial");  // the format at the start
}

TEST_F(RtfMembersTest, TextRTFKeepsEveryKindOfItem) {
  // Breaks at either edge are the delicate cases: a closing paragraph in the RTF stands for the
  // end mark, so a text that ends with its own paragraph must not lose it. The others cover
  // characters outside ASCII, a surrogate pair and the characters RTF itself uses as syntax.
  const BStr samples[] = {u"ends with a paragraph\r\n", u"\r\n\r\nstarts with two", u"line\vbreak\v",
                          u"tab\tand \u00E9\u20AC", u"\U0001F600 pair", u"{braces} \\backslash"};
  for (const auto& sample : samples) {
    box.Clear();
    box.Selection().setSelText(sample);
    ctrlRTFBox other(clipboard, codePages);
    other.setTextRTF(box.TextRTF());
    EXPECT_EQ(items(other), items(box)) << automation::toUtf8(sample);
  }
}

TEST_F(RtfMembersTest, EmptyBoxRoundTripsItsEndMarkFormat) {
  // Item counts from 1, and in an empty box item 1 is the end mark.
  box.Characters().Item(1).Format().setBold(true);
  ctrlRTFBox other(clipboard, codePages);
  other.setTextRTF(box.TextRTF());
  EXPECT_EQ(other.Characters().Count(), 1);
  EXPECT_TRUE(other.Characters().Item(1).Format().Bold());
}

TEST_F(RtfMembersTest, PlainTextWrittenToTextRTFBecomesTheText) {
  box.setTextRTF(u"plain\r\nlines");
  EXPECT_EQ(text(), "plain\r\nlines");
}

TEST_F(RtfMembersTest, HeaderRTFIsWhatTextRTFCarriesAfterItsOpening) {
  fillSample(box);
  const BStr header = box.HeaderRTF();
  const BStr whole = box.TextRTF();
  const BStr opening = u"{\\rtf1\\ansi";
  // An empty header would make the comparison below pass without proving anything, so the test
  // stops here.
  ASSERT_FALSE(header.empty());
  EXPECT_EQ(whole.substr(0, opening.size() + header.size()), opening + header);
}

TEST_F(RtfMembersTest, InsertRTFTakesPlainTextInTheCurrentFormat) {
  setText("ad");
  box.Selection().setSelStart(1);
  box.CurrentFormat().setBold(true);
  box.Selection().setAsianText(true);
  box.InsertRTF(u"b\r\nc");
  // The paragraph break counts as one item, so three items go in at position 1 and the caret ends
  // at 1 + 3 = 4. They are items 2 to 4 when counted from 1, and item 5 is the old "d".
  EXPECT_EQ(text(), "ab\r\ncd");
  EXPECT_EQ(selection(), std::make_pair(4, 4));
  for (std::int32_t i = 2; i <= 4; ++i) {
    EXPECT_TRUE(box.Characters().Item(i).Format().Bold()) << i;
    EXPECT_TRUE(box.Characters().Item(i).AsianText()) << i;
  }
  EXPECT_FALSE(box.Characters().Item(5).Format().Bold());
}

TEST_F(RtfMembersTest, InsertRTFReplacesTheSelectionAndKeepsTheFragmentsFormats) {
  ctrlRTFBox source(clipboard, codePages);
  source.CurrentFormat().setItalic(true);
  source.Selection().setSelText(u"XY");
  setText("abcd");
  box.Selection().setSelStart(1);
  box.Selection().setSelEnd(3);
  // The source's whole content goes in, but its end mark adds no paragraph: "bc" gives way to "XY"
  // and the caret stands at 1 + 2 = 3.
  box.InsertRTF(source.TextRTF());
  EXPECT_EQ(text(), "aXYd");
  EXPECT_EQ(selection(), std::make_pair(3, 3));
  EXPECT_TRUE(box.Characters().Item(2).Format().Italic());
  EXPECT_TRUE(box.Characters().Item(3).Format().Italic());
  EXPECT_FALSE(box.Characters().Item(4).Format().Italic());
  EXPECT_TRUE(box.CurrentFormat().Italic());  // text typed next continues the fragment
  // a placeable is then selected from its start
  box.Selection().setSelStart(1);
  EXPECT_EQ(box.Selection().SelStart(), 1);
}

TEST_F(RtfMembersTest, CopyPutsRtfAndPlainTextAndPasteRecreatesTheFormats) {
  fillSample(box);
  box.Selection().setSelStart(1);
  box.Selection().setSelEnd(7);  // b c d break e line-break
  // A picture is put there first so that its absence after the copy means something.
  clipboard.setPicture("face");
  press(keys::C, keys::CtrlMask);
  EXPECT_EQ(clipboard.text(), u"bcd\r\ne\v");
  ASSERT_TRUE(clipboard.rtf().has_value());
  EXPECT_EQ(clipboard.rtf()->rfind("{\\rtf1\\ansi", 0), 0u);
  EXPECT_FALSE(clipboard.picture().has_value());  // copying replaces the whole clipboard

  ctrlRTFBox other(clipboard, codePages);
  other.keyDown(keys::V, keys::CtrlMask);
  EXPECT_EQ(bodyText(other.document()), "bcd\r\ne\v");
  const auto copied = items(other);
  const auto original = items(box);
  // The copy began at position 1, so item i of the new box matches item i + 1 of the original, in
  // format as well as text.
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(copied[i], original[i + 1]) << i;
}

TEST_F(RtfMembersTest, PastePrefersRtfAndFallsBackToPlainText) {
  ctrlRTFBox source(clipboard, codePages);
  source.CurrentFormat().setUnderline(true);
  source.Selection().setSelText(u"rich");
  // The plain text and the RTF hold different words, so the pasted word tells which of them was
  // used.
  clipboard.setText(u"plain");
  std::string rtfBytes;
  // The clipboard takes RTF as bytes while TextRTF gives UTF-16, so each unit is narrowed. A unit
  // above 0xFF would lose its high byte.
  for (const char16_t c : source.TextRTF()) rtfBytes.push_back(static_cast<char>(c));
  clipboard.setRtf(rtfBytes);

  EXPECT_TRUE(box.paste());
  EXPECT_EQ(text(), "rich");
  EXPECT_TRUE(box.Characters().Item(1).Format().Underline());

  clipboard.clear();
  clipboard.setText(u"plain");
  // The pasted fragment's underline may carry on into the current format, so it is turned off and
  // shadow alone marks what comes next.
  box.CurrentFormat().setUnderline(false);
  box.CurrentFormat().setShadow(true);
  EXPECT_TRUE(box.paste());
  EXPECT_EQ(text(), "richplain");
  EXPECT_TRUE(box.Characters().Item(5).Format().Shadow());  // plain text takes the current format

  clipboard.clear();
  EXPECT_FALSE(box.paste());
  EXPECT_EQ(text(), "richplain");
}

TEST_F(RtfMembersTest, CutAndPasteByTheClassicKeysAndUndo) {
  setText("abcdef");
  box.Selection().setSelStart(2);
  box.Selection().setSelEnd(4);
  press(keys::Delete, keys::ShiftMask);  // cut
  EXPECT_EQ(text(), "abef");
  EXPECT_EQ(clipboard.text(), u"cd");
  press(keys::End);
  press(keys::Insert, keys::ShiftMask);  // paste
  EXPECT_EQ(text(), "abefcd");
  // The cut and the paste are separate steps: the first undo removes only the pasted "cd", the
  // second brings back the cut text and its selection.
  press(keys::Z, keys::CtrlMask);
  EXPECT_EQ(text(), "abef");
  press(keys::Z, keys::CtrlMask);
  EXPECT_EQ(text(), "abcdef");
  EXPECT_EQ(selection(), std::make_pair(2, 4));

  // Moving right drops the selection that undo restored, so the copy and the cut below have
  // nothing to work on.
  press(keys::Right);
  press(keys::Insert, keys::CtrlMask);  // copy with nothing selected leaves the clipboard alone
  EXPECT_EQ(clipboard.text(), u"cd");
  EXPECT_FALSE(box.cut());
}

}  // namespace
}  // namespace zeltapj::richtext::testing
