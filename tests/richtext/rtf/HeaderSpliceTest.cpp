// Tests of the header groups and of the documents that splicing them into other RTF makes.
#include "richtext/rtf/Rtf.h"
#include "RtfTestSupport.h"

#include <gtest/gtest.h>

namespace zeltapj::richtext::rtf {
namespace {

using automation::BStr;
using testing::codePages;
using testing::formatOf;
using testing::textOf;

// Builds a small source document and splices its written font and colour tables into other RTF,
// then reads the result to see which definition of each number holds. One helper puts the header
// right after the opening words, so the target's own tables follow it. The other puts it before
// the style sheet, so it follows the tables already there. In both places the later definition of
// a number is expected to win. The source's first run gives font 0, font 1 and colour 1, and its
// second run adds font 2 and colour 2.
Document sourceDocument() {
  Document doc;
  Format f;
  f.westernFont = {u"Georgia", 0};
  f.asianFont = {u"ＭＳ 明朝", 128};
  f.fontColour = 0x00FF00;
  doc.append(u"Source ", f, false);
  f.westernFont = {u"Verdana", 0};
  f.fontColour = 0x0000FF;
  doc.append(u"原文", f, true);
  doc.setEndMarkFormat(f);
  return doc;
}

// Splices `header` in after the first "{\rtf1\ansi", as fetching a translation does.
BStr afterRtfAnsi(const BStr& rtf, const BStr& header) {
  const BStr start = u"{\\rtf1\\ansi";
  // RTF without these opening words comes back unchanged, so a splice that found no place shows up
  // later as a failed comparison.
  const auto p = rtf.find(start);
  return p == BStr::npos ? rtf : rtf.substr(0, p + start.size()) + header + rtf.substr(p + start.size());
}

// Splices `header` in before the first "{\stylesheet", as inserting a placeable does.
BStr beforeStylesheet(const BStr& rtf, const BStr& header) {
  const auto p = rtf.find(u"{\\stylesheet");
  return p == BStr::npos ? rtf : rtf.substr(0, p) + header + rtf.substr(p);
}

TEST(HeaderSpliceTest, HeaderIsTheFontAndColourTableGroups) {
  const BStr header = writeHeader(sourceDocument(), codePages());
  // Numbers follow first use: Georgia and the Asian font come from the first run, and the second
  // run adds only Verdana because its Asian font is already listed. The lone semicolon after
  // \colortbl is entry 0, so green is colour 1. Colours keep red in the lowest byte, which is why
  // 0x0000FF is written as red 255.
  EXPECT_EQ(header,
            u"{\\fonttbl{\\f0\\fnil\\fcharset0 Georgia;}{\\f1\\fnil\\fcharset128 \\'82\\'6c\\'82\\'72 \\'96\\'be\\'92\\'a9;}"
            u"{\\f2\\fnil\\fcharset0 Verdana;}}{\\colortbl;\\red0\\green255\\blue0;\\red255\\green0\\blue0;}");
}

TEST(HeaderSpliceTest, OwnTablesAfterASplicedHeaderWin) {
  Document translation;
  Format f;
  f.westernFont = {u"Courier New", 0};
  f.fontColour = 0x808080;
  f.bold = true;
  translation.append(u"Translated", f, false);
  // The written translation has its own header directly after \ansi, so font 0 and colour 1 are
  // defined twice here, first by the source and then by the translation.
  const BStr spliced = afterRtfAnsi(write(translation, codePages()), writeHeader(sourceDocument(), codePages()));
  const Document doc = read(spliced, codePages());
  EXPECT_EQ(firstDifference(translation, doc), "") << automation::toUtf8(spliced);
}

TEST(HeaderSpliceTest, SplicedHeaderRedefinesTheNumbersOfTheHeaderBeforeIt) {
  // Fonts 0 and 5 and colours 1 to 3 are defined here, but the text also uses font 2, which exists
  // only once the source header is in.
  const BStr placeable =
      u"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times;}{\\f5\\fswiss Kept;}}"
      u"{\\colortbl;\\red1\\green2\\blue3;\\red4\\green5\\blue6;\\red7\\green8\\blue9;}"
      u"{\\stylesheet{\\s0 Normal;}}\\pard\\plain\\f0\\cf1 one\\f5\\cf3 two\\f2\\cf2 three\\par}";
  const Document doc = read(beforeStylesheet(placeable, writeHeader(sourceDocument(), codePages())), codePages());
  EXPECT_EQ(textOf(doc), u"onetwothree");
  const Format& one = formatOf(doc, 0);
  EXPECT_EQ(one.westernFont.name, u"Georgia");  // font 0 and colour 1 are the source's now
  EXPECT_EQ(one.fontColour, 0x00FF00);
  const Format& two = formatOf(doc, 3);
  EXPECT_EQ(two.westernFont.name, u"Kept");      // numbers the source does not use stay
  // Colour 3 is red 7, green 8, blue 9, which is 0x090807 with red in the lowest byte.
  EXPECT_EQ(two.fontColour, 0x090807);
  const Format& three = formatOf(doc, 6);
  EXPECT_EQ(three.westernFont.name, u"Verdana");
  EXPECT_EQ(three.fontColour, 0x0000FF);
}

TEST(HeaderSpliceTest, ForeignTranslationWithTheSourceHeaderInFront) {
  const BStr translation =
      u"{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fnil\\fcharset128 MS UI Gothic;}}"
      u"{\\colortbl;\\red10\\green20\\blue30;}\\uc1\\pard\\plain\\f0\\cf1\\'96\\'7c\\'96\\'f3\\par}";
  const Document doc = read(afterRtfAnsi(translation, writeHeader(sourceDocument(), codePages())), codePages());
  EXPECT_EQ(textOf(doc), u"翻訳");
  // The text has no \dbch, so the Asian flag has to be found without it; the font in use has
  // character set 128.
  EXPECT_TRUE(doc.item(0).asianText);
  EXPECT_EQ(formatOf(doc, 0).asianFont, (FontSpec{u"MS UI Gothic", 128}));
  EXPECT_EQ(formatOf(doc, 0).fontColour, 0x1E140A);
}

}  // namespace
}  // namespace zeltapj::richtext::rtf
