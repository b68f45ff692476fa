// Tests of reading RTF as other programs write it: code pages, Unicode, fonts, skipped parts.
#include "richtext/rtf/Rtf.h"
#include "RtfTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace zeltapj::richtext::rtf {
namespace {

using automation::BStr;
using testing::codePages;
using testing::fixture;
using testing::formatOf;
using testing::itemAt;
using testing::textOf;

TEST(ForeignRtfTest, RichEditRunsWithOneFontPerRun) {
  const Document doc = read(fixture("richedit-japanese.rtf"), codePages());
  EXPECT_EQ(textOf(doc), u"Hello bold 日本語.\r\nLine two\vafter\ttab") << "the closing \\par is the end mark, not another paragraph";

  const Format& hello = formatOf(doc, itemAt(doc, u"Hello"));
  EXPECT_EQ(hello.westernFont, (FontSpec{u"Arial", 0}));
  EXPECT_EQ(hello.size, 10);
  EXPECT_FALSE(hello.bold);
  const Format& bold = formatOf(doc, itemAt(doc, u"bold"));
  EXPECT_TRUE(bold.bold);
  EXPECT_EQ(bold.fontColour, 0x0000FF);

  // the run's font has a Japanese character set: it is the Asian font and the text Asian text
  const std::size_t japanese = itemAt(doc, u"日本語");
  EXPECT_TRUE(doc.item(japanese).asianText);
  EXPECT_EQ(formatOf(doc, japanese).asianFont, (FontSpec{u"ＭＳ ゴシック", 128}));
  EXPECT_EQ(formatOf(doc, japanese).size, 11);
  const std::size_t point = itemAt(doc, u".");
  EXPECT_FALSE(doc.item(point).asianText);
  EXPECT_EQ(formatOf(doc, point).westernFont.name, u"Arial");

  // the format in effect at the end is the end mark's
  EXPECT_EQ(formatOf(doc, doc.length()).westernFont.name, u"Arial");
  EXPECT_EQ(formatOf(doc, doc.length()).size, 10);
}

TEST(ForeignRtfTest, AssociatedFontsCodePagesAndSkippedDestinations) {
  const Document doc = read(fixture("word-associated-fonts.rtf"), codePages());
  EXPECT_EQ(textOf(doc), u"Bold 日本你好한글中文Ελληνικάupdnsblink€ euro and 日 end");

  const std::size_t bold = itemAt(doc, u"Bold");
  EXPECT_TRUE(formatOf(doc, bold).bold);
  EXPECT_FALSE(doc.item(bold).asianText);
  EXPECT_EQ(formatOf(doc, bold).westernFont, (FontSpec{u"Times New Roman", 0}));
  EXPECT_EQ(formatOf(doc, bold).asianFont, (FontSpec{u"ＭＳ 明朝", 128}));

  struct Asian {
    const char16_t* text;
    FontSpec font;
  };
  for (const Asian& a : {Asian{u"日本", {u"ＭＳ 明朝", 128}}, Asian{u"你好", {u"SimSun", 134}},
                         Asian{u"한글", {u"Gulim", 129}}, Asian{u"中文", {u"MingLiU", 136}}}) {
    const std::size_t i = itemAt(doc, a.text);
    EXPECT_TRUE(doc.item(i).asianText) << automation::toUtf8(a.text);
    EXPECT_EQ(formatOf(doc, i).asianFont, a.font) << automation::toUtf8(a.text);
  }
  EXPECT_EQ(formatOf(doc, itemAt(doc, u"日本")).fontColour, 0xFF0000);

  const std::size_t greek = itemAt(doc, u"Ελληνικά");
  EXPECT_FALSE(doc.item(greek).asianText);
  EXPECT_EQ(formatOf(doc, greek).westernFont, (FontSpec{u"Times New Roman Greek", 161}));

  EXPECT_FLOAT_EQ(formatOf(doc, itemAt(doc, u"up")).offset, 25);         // 3 pt of 12 pt
  EXPECT_FLOAT_EQ(formatOf(doc, itemAt(doc, u"dn")).offset, -100.0f / 6);  // 2 pt of 12 pt
  EXPECT_EQ(formatOf(doc, itemAt(doc, u"s")).offset, 30);
  EXPECT_EQ(formatOf(doc, itemAt(doc, u"b")).offset, -25);
  EXPECT_TRUE(formatOf(doc, itemAt(doc, u"link")).underline);
  EXPECT_FALSE(formatOf(doc, itemAt(doc, u" and")).underline);
}

TEST(ForeignRtfTest, PresentationRunsWithLiteralTrailBytes) {
  const Document doc = read(fixture("presentation-runs.rtf"), codePages());
  EXPECT_EQ(textOf(doc), u"Shadowed™ signテストテスト\r\nx2 y");
  const Format& shadowed = formatOf(doc, 0);
  EXPECT_TRUE(shadowed.shadow);
  EXPECT_TRUE(shadowed.emboss);
  EXPECT_EQ(shadowed.fontColour, 0x008000);
  EXPECT_EQ(shadowed.size, 18);
  const std::size_t test = itemAt(doc, u"テスト");
  EXPECT_TRUE(doc.item(test).asianText);
  EXPECT_EQ(formatOf(doc, test).asianFont, (FontSpec{u"MS PGothic", 128}));
  EXPECT_FLOAT_EQ(formatOf(doc, itemAt(doc, u"2")).offset, 100.0f / 3);  // 6 pt of 18 pt
  EXPECT_EQ(formatOf(doc, itemAt(doc, u" y")).offset, 0);
}

TEST(ForeignRtfTest, TrailByteWrittenAsAnEscapedCharacterCompletesTheLeadByte) {
  // A writer that escapes byte by byte writes the trail bytes 0x5C, 0x7B and 0x7D so.
  struct Case {
    BStr escaped;
    char trail;
  };
  const Case cases[] = {{u"\\\\", '\x5C'}, {u"\\{", '\x7B'}, {u"\\}", '\x7D'}};
  for (const Case& c : cases) {
    const BStr rtf = u"{\\rtf1{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0 a\\'95" + c.escaped + u"b\\'95" + c.escaped + u"}";
    const BStr character = codePages().decode(932, std::string{'\x95', c.trail});
    ASSERT_EQ(character.size(), 1u);
    EXPECT_EQ(textOf(read(rtf, codePages())), u"a" + character + u"b" + character) << automation::toUtf8(c.escaped);
  }
  EXPECT_EQ(textOf(read(u"{\\rtf1{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0 \\'95\\\\}", codePages())), u"表");
  // Without a lead byte before it, an escaped backslash is a backslash.
  EXPECT_EQ(textOf(read(u"{\\rtf1{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0 \\'41\\\\}", codePages())), u"A\\");
}

TEST(ForeignRtfTest, EightBitCharactersAreBytesOfTheFontsCodePage) {
  const Document doc = read(fixture("raw-8bit-ansicpg.rtf"), codePages());
  // a font without a character set is in the document's code page
  EXPECT_EQ(textOf(doc), u"Привет café");
}

TEST(ForeignRtfTest, CodePageOfAFontComesFromCpgCharsetOrTheDocument) {
  struct Case {
    const char16_t* rtf;
    const char16_t* text;
  };
  for (const Case& c : {
           Case{u"{\\rtf1\\pc{\\fonttbl{\\f0 A;}}\\f0 \\'82}", u"é"},                    // \\pc: 437
           Case{u"{\\rtf1\\pca{\\fonttbl{\\f0 A;}}\\f0 \\'d5}", u"ı"},                   // \\pca: 850
           Case{u"{\\rtf1\\mac{\\fonttbl{\\f0 A;}}\\f0 \\'8e}", u"é"},                   // \\mac: 10000
           Case{u"{\\rtf1{\\fonttbl{\\f0\\cpg1251\\fcharset0 A;}}\\f0 \\'cf}", u"П"},      // \\cpg wins
           Case{u"{\\rtf1\\ansicpg1250{\\fonttbl{\\f0\\fcharset1 A;}}\\f0 \\'b9}", u"ą"},  // DEFAULT_CHARSET
           Case{u"{\\rtf1{\\fonttbl{\\f0\\fcharset2 Symbol;}}\\f0 \\'b7}", u"\u00b7"},   // no page: Latin-1
           Case{u"{\\rtf1\\ansicpg1253 \\'e1}", u"α"},                                    // no font at all
       }) {
    EXPECT_EQ(textOf(read(c.rtf, codePages())), c.text) << automation::toUtf8(c.rtf);
  }
}

TEST(ForeignRtfTest, CharactersAboveByteRangeAreUnicode) {
  const Document doc = read(u"{\\rtf1{\\fonttbl{\\f0\\fcharset128 X;}}\\f0 日本\\'82\\'a0}", codePages());
  EXPECT_EQ(textOf(doc), u"日本あ");
}

TEST(ForeignRtfTest, UnicodeWithFallbackSkipping) {
  struct Case {
    const char16_t* rtf;
    const char16_t* text;
  };
  for (const Case& c : {
           Case{u"{\\rtf1 \\u-10179?\\u-8704?x}", u"😀x"},
           Case{u"{\\rtf1\\uc2 \\u26085\\'93\\'fa!}", u"日!"},
           Case{u"{\\rtf1\\uc0 \\u26085 !}", u"日!"},
           Case{u"{\\rtf1\\uc3 \\u26085\\b x{y}}", u"日y"},  // the group ends the fallback
           Case{u"{\\rtf1 {\\uc2 a}\\u26085 ab}", u"a日b"},  // \uc belongs to its group
           Case{u"{\\rtf1 \\emdash\\~\\{\\}\\\\\\lquote\\rquote}", u"—\u00a0{}\\‘’"},
       }) {
    EXPECT_EQ(textOf(read(c.rtf, codePages())), c.text) << automation::toUtf8(c.rtf);
  }
}

TEST(ForeignRtfTest, UnknownWordsAreIgnoredAndUnknownIgnorableGroupsSkipped) {
  const Document doc = read(u"{\\rtf1 a\\madeup12 b{\\*\\madeup c}{\\*\\b d}{\\madeup e}\\pard\\sectd f}", codePages());
  EXPECT_EQ(textOf(doc), u"abef");
}

TEST(ForeignRtfTest, PlainTextIsTakenAsItStands) {
  const Document doc = read(u"not {\\rtf but text\r\nline", codePages());
  EXPECT_EQ(textOf(doc), u"not {\\rtf but text\r\nline");
  EXPECT_EQ(doc.length(), 23u);
  EXPECT_EQ(formatOf(doc, 0), Format{});
}

TEST(ForeignRtfTest, WordsOtherWritersUseBesidesTheOnesWeWrite) {
  // \nosupersub ends \super and \up alike.
  const Document scripts = read(u"{\\rtf1 \\super a\\nosupersub b\\up6 c\\nosupersub d}", codePages());
  EXPECT_GT(formatOf(scripts, 0).offset, 0);
  EXPECT_EQ(formatOf(scripts, 1).offset, 0);
  EXPECT_GT(formatOf(scripts, 2).offset, 0);
  EXPECT_EQ(formatOf(scripts, 3).offset, 0);
  // \super and \sub are drawn smaller; \up and \dn keep the size.
  EXPECT_TRUE(formatOf(scripts, 0).reducedScript);
  EXPECT_FALSE(formatOf(scripts, 2).reducedScript);
  EXPECT_FALSE(formatOf(scripts, 3).reducedScript);
  const Document lowered = read(u"{\\rtf1 \\sub a\\dn6 b\\nosupersub\\dn6 c}", codePages());
  EXPECT_EQ(formatOf(lowered, 0).offset, -25);
  EXPECT_TRUE(formatOf(lowered, 0).reducedScript);
  EXPECT_EQ(formatOf(lowered, 1).offset, -25);  // 3 points of 12: still the subscript
  EXPECT_TRUE(formatOf(lowered, 1).reducedScript);
  EXPECT_EQ(formatOf(lowered, 2).offset, -25);
  EXPECT_FALSE(formatOf(lowered, 2).reducedScript);
  // Strikethrough, double strikethrough drawn as one line, both ended by 0 or \plain.
  const Document struck =
      read(u"{\\rtf1 \\strike a\\strike0 b\\striked1 c\\striked0 d{\\strike e}f\\strike\\plain g}", codePages());
  std::string lines;
  for (std::size_t i = 0; i < struck.length(); ++i) lines += formatOf(struck, i).strikethrough ? '-' : '.';
  EXPECT_EQ(lines, "-.-.-..");
  // A backslash before a line feed is a paragraph mark.
  EXPECT_EQ(textOf(read(u"{\\rtf1 a\\\nb}", codePages())), u"a\r\nb");
  // The colour table's last entry may lack its semicolon.
  const Document colours = read(u"{\\rtf1{\\colortbl;\\red255\\green0\\blue0}\\cf1 x}", codePages());
  EXPECT_EQ(formatOf(colours, 0).fontColour, 0x0000FF);
  // A high surrogate with nothing after it is kept rather than lost with the end of the text.
  EXPECT_EQ(textOf(read(u"{\\rtf1 a\\u-10179?}", codePages())), automation::BStr(u"a") + char16_t{0xD83D});
}

TEST(ForeignRtfTest, PlainResetsCharacterFormatting) {
  const Document doc = read(u"{\\rtf1{\\fonttbl{\\f0 A;}{\\f1 B;}}\\deff1\\b\\i\\f0\\fs40\\super x\\plain y}", codePages());
  const Format& y = formatOf(doc, 1);
  EXPECT_FALSE(y.bold || y.italic);
  EXPECT_EQ(y.offset, 0);
  EXPECT_EQ(y.size, 12);
  EXPECT_EQ(y.westernFont.name, u"B");  // the default font
}

}  // namespace
}  // namespace zeltapj::richtext::rtf
