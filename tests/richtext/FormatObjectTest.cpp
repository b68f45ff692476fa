// Live format objects: item formats, the current format, copying, the format index.
#include "BoxFixture.h"
#include "automation/Error.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zeltapj::richtext::testing {
namespace {

using zeltapj::testing::errorNumberOf;

class FormatObjectTest : public BoxFixture {
 protected:
  [[nodiscard]] Format formatOfItem(std::size_t zeroBased) const {
    const Document& doc = box.document();
    return doc.formats().at(doc.item(zeroBased).formatIndex);
  }
};

using automation::BStr;

TEST_F(FormatObjectTest, ItemFormatWritesThroughToThatItemOnly) {
  setText("abc");
  const FormatObject second = box.Characters().Item(2).Format();
  second.setBold(true);
  second.AsianFont().setName(u"MS Mincho");
  second.AsianFont().setCharset(128);
  second.FontColour().setRGB(0x0000FF);
  EXPECT_TRUE(formatOfItem(1).bold);
  EXPECT_EQ(formatOfItem(1).asianFont, (FontSpec{u"MS Mincho", 128}));
  EXPECT_EQ(formatOfItem(1).fontColour, 0x0000FF);
  EXPECT_EQ(formatOfItem(0), plainFormat());
  EXPECT_EQ(formatOfItem(2), plainFormat());
  // a second object for the same item sees the change at once
  EXPECT_EQ(box.Characters().Item(2).Format().AsianFont().Charset(), 128);
  EXPECT_EQ(box.Characters().Item(2).FormatIndex(), box.document().item(1).formatIndex);
}

TEST_F(FormatObjectTest, CurrentFormatFontPartsTakeEffectOnTextInsertedNext) {
  box.CurrentFormat().AsianFont().setCharset(128);
  box.CurrentFormat().WesternFont().setName(u"Arial");
  box.CurrentFormat().setSize(18);
  box.Selection().setSelText(u"x");
  EXPECT_EQ(formatOfItem(0).asianFont.charset, 128);
  EXPECT_EQ(formatOfItem(0).westernFont.name, u"Arial");
  EXPECT_EQ(formatOfItem(0).size, 18.0f);
  EXPECT_EQ(box.Characters().Item(1).Format().AsianFont().Charset(), 128);
  EXPECT_EQ(box.CurrentFormat().AsianFont().Charset(), 0);  // "x" is Latin: its Western font's
}

TEST_F(FormatObjectTest, CurrentFormatChangesOnlyTheWrittenAttributeOfEachSelectedItem) {
  setText("abc");
  box.Characters().Item(1).Format().setBold(true);
  box.Characters().Item(2).Format().setItalic(true);
  box.Selection().setSelStart(0);
  box.Selection().setSelEnd(2);
  EXPECT_TRUE(box.CurrentFormat().Bold());  // the first selected item's format
  box.CurrentFormat().setUnderline(true);
  EXPECT_TRUE(formatOfItem(0).bold && formatOfItem(0).underline && !formatOfItem(0).italic);
  EXPECT_TRUE(formatOfItem(1).italic && formatOfItem(1).underline && !formatOfItem(1).bold);
  EXPECT_FALSE(formatOfItem(2).underline);  // not selected
  EXPECT_TRUE(box.CurrentFormat().Underline());
  EXPECT_TRUE(box.CurrentFormat().Bold());
}

TEST_F(FormatObjectTest, CurrentFormatFollowsTheSelection) {
  setText("ab\r\ncd");
  box.Characters().Item(2).Format().setSize(24);   // b
  box.Characters().Item(4).Format().setSize(30);   // c
  struct Case {
    std::int32_t start, end;
    float size;
  };
  const Case cases[] = {
      {0, 0, 12},   // the start: the first item
      {2, 2, 24},   // after b
      {1, 2, 24},   // b selected
      {3, 3, 30},   // start of a paragraph: the item after the break
      {4, 4, 30},   // after c
      {0, 4, 12},   // a mixed selection reads its first item
  };
  for (const auto& c : cases) {
    box.Selection().setSelStart(c.start);
    box.Selection().setSelEnd(c.end);
    EXPECT_EQ(box.CurrentFormat().Size(), c.size) << c.start << ".." << c.end;
  }
}

TEST_F(FormatObjectTest, CurrentFormatStaysWhileTheSelectionDoesNotMove) {
  // An emptied target given a format for typing: the translator clicks into it, then types.
  box.Clear();
  box.CurrentFormat().setBold(true);
  box.userSelect(0, 0);
  box.Selection().setSelStart(0);
  type("a");
  EXPECT_TRUE(formatOfItem(0).bold);

  box.CurrentFormat().setBold(false);
  box.userSelect(1, 1);  // where the caret stands
  type("b");
  EXPECT_FALSE(formatOfItem(1).bold);
  box.CurrentFormat().setItalic(true);
  box.userSelect(1, 1);  // moved: the format comes from the text again
  EXPECT_TRUE(box.CurrentFormat().Bold());
  EXPECT_FALSE(box.CurrentFormat().Italic());
}

TEST_F(FormatObjectTest, CopyFormatCarriesAllFourteenAttributes) {
  ctrlRTFBox other(clipboard, codePages);
  other.Selection().setSelText(u"s");
  const FormatObject from = other.Characters().Item(1).Format();
  from.setBold(true);
  from.setItalic(true);
  from.setUnderline(true);
  from.setEmboss(true);
  from.setShadow(true);
  from.setAttribute4(4);
  from.setAttribute3(3);
  from.setOffset(-33.5f);
  from.FontColour().setRGB(0x123456);
  from.AsianFont().setName(u"MS Gothic");
  from.AsianFont().setCharset(128);
  from.WesternFont().setName(u"Times New Roman");
  from.WesternFont().setCharset(0);
  from.setSize(10.5f);

  copyFormat(from, box.CurrentFormat());
  EXPECT_EQ(box.CurrentFormat().value(), from.value());
  type("t");
  EXPECT_EQ(formatOfItem(0), from.value());
}

TEST_F(FormatObjectTest, AnOffsetSetOnASuperscriptKeepsItSmallerAndOnOtherTextKeepsTheSize) {
  box.setTextRTF(u"{\\rtf1 \\super a\\nosupersub b}");
  ASSERT_TRUE(formatOfItem(0).reducedScript);
  box.Characters().Item(1).Format().setOffset(-20);  // still a script, now below
  box.Characters().Item(2).Format().setOffset(30);   // raised at full size
  EXPECT_TRUE(formatOfItem(0).reducedScript);
  EXPECT_FALSE(formatOfItem(1).reducedScript);
  box.Characters().Item(1).Format().setOffset(0);  // no longer a script at all
  box.Characters().Item(1).Format().setOffset(30);
  EXPECT_FALSE(formatOfItem(0).reducedScript);
  EXPECT_EQ(formatOfItem(0), formatOfItem(1));
}

TEST_F(FormatObjectTest, EmptyBoxKeepsEndMarkAndCurrentFormatApart) {
  // An empty target that takes a model format on its end mark and for text typed next.
  Format model = plainFormat();
  model.bold = true;
  model.size = 24;
  box.Clear();
  box.Characters().Item(1).Format().setBold(true);
  box.Characters().Item(1).Format().setSize(24);
  EXPECT_EQ(formatOfItem(0), model);
  EXPECT_EQ(box.CurrentFormat().value(), plainFormat());  // writing the end mark leaves it alone

  box.CurrentFormat().setItalic(true);
  EXPECT_FALSE(formatOfItem(0).italic);  // and writing it leaves the end mark alone
  type("x");
  EXPECT_TRUE(formatOfItem(0).italic);
  EXPECT_FALSE(formatOfItem(0).bold);
}

TEST_F(FormatObjectTest, GetFormatIndexFindsOrAddsAndTheEndMarkTakesIt) {
  box.Clear();
  box.CurrentFormat().setShadow(true);
  box.CurrentFormat().setSize(9);
  std::int32_t index = -1;
  box.GetFormatIndex(box.CurrentFormat(), index);
  EXPECT_EQ(box.document().formats().at(index), box.CurrentFormat().value());
  std::int32_t again = -1;
  box.GetFormatIndex(box.CurrentFormat(), again);
  EXPECT_EQ(again, index);

  box.Characters().Item(1).setFormatIndex(index);
  EXPECT_EQ(box.Characters().Item(1).FormatIndex(), index);
  EXPECT_TRUE(box.Characters().Item(1).Format().Shadow());

  std::int32_t defaultIndex = -1;
  box.GetFormatIndex(box.Characters().Item(1).Format(), defaultIndex);  // a format already held
  EXPECT_EQ(defaultIndex, index);
}

TEST_F(FormatObjectTest, RefusesBadIndicesPositionsAndSizes) {
  setText("ab");
  EXPECT_EQ(errorNumberOf([&] { (void)box.Characters().Item(0); }), automation::errc::SubscriptOutOfRange);
  EXPECT_EQ(errorNumberOf([&] { (void)box.Characters().Item(4); }), automation::errc::SubscriptOutOfRange);
  EXPECT_EQ(errorNumberOf([&] { box.Characters().Item(1).setFormatIndex(99); }),
            automation::errc::SubscriptOutOfRange);
  EXPECT_EQ(errorNumberOf([&] { box.Characters().Item(1).setFormatIndex(-1); }),
            automation::errc::SubscriptOutOfRange);
  EXPECT_EQ(errorNumberOf([&] { box.CurrentFormat().setSize(0); }), automation::errc::InvalidProcedureCall);
  EXPECT_EQ(errorNumberOf([&] { box.CurrentFormat().setSize(std::numeric_limits<float>::quiet_NaN()); }),
            automation::errc::InvalidProcedureCall);
  EXPECT_EQ(errorNumberOf([&] { box.CurrentFormat().setOffset(std::numeric_limits<float>::infinity()); }),
            automation::errc::InvalidProcedureCall);
  EXPECT_EQ(box.CurrentFormat().value(), plainFormat());

  // an item object outlives its item: it then reports error 9 instead of touching another
  const CharacterObject third = box.Characters().Item(3);  // the end mark of "ab"
  const FormatObject thirdFormat = third.Format();
  box.Clear();
  EXPECT_EQ(errorNumberOf([&] { (void)third.Text(); }), automation::errc::SubscriptOutOfRange);
  EXPECT_EQ(errorNumberOf([&] { thirdFormat.setBold(true); }), automation::errc::SubscriptOutOfRange);
}

TEST_F(FormatObjectTest, ItemObjectsReportTextAndAsianFlag) {
  box.Selection().setAsianText(true);
  box.Selection().setSelText(u"\u65E5");
  box.Selection().setAsianText(false);
  box.Selection().setSelText(u"a\vb\r\n");
  const CharactersObject chars = box.Characters();
  ASSERT_EQ(chars.Count(), 6);
  const BStr texts[] = {u"\u65E5", u"a", u"\v", u"b", u"\r\n", u"\r\n"};
  for (std::int32_t i = 1; i <= 6; ++i) EXPECT_EQ(chars.Item(i).Text(), texts[i - 1]) << i;
  EXPECT_TRUE(chars.Item(1).AsianText());
  EXPECT_FALSE(chars.Item(2).AsianText());
}

}  // namespace
}  // namespace zeltapj::richtext::testing
