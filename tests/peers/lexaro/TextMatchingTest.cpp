// The Lexaro stand-in's text handling: RTF to plain text, match scores, placeables, terms.
#include "lexaro/Glossary.h"
#include "lexaro/MatchScore.h"
#include "lexaro/Placeables.h"
#include "lexaro/PlainText.h"

#include <gtest/gtest.h>

namespace zeltapj::peers::lexaro {
namespace {

using automation::BStr;

TEST(LexaroPlainText, KeepsOnlyTheVisibleText) {
  struct Case {
    const char16_t* rtf;
    const char16_t* text;
  } cases[] = {
      {u"plain words", u"plain words"},
      {u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
       u"\\f0\\fs20 Hello \\b World\\b0}",
       u"Hello World"},
      {u"{\\rtf1{\\*\\generator Writer;}{\\stylesheet{\\s0 Normal;}}one\\par two\\tab three}",
       u"one two three"},
      {u"{\\rtf1 a\\{b\\}c\\\\d}", u"a{b}c\\d"},
      {u"{\\rtf1 caf\\'e9 \\u26085?\\u-3?x}", u"caf\u00e9 \u65e5\ufffdx"},
      {u"{\\rtf1 line\r\nbreak}", u"linebreak"},
  };
  for (const Case& c : cases) EXPECT_EQ(plainTextOf(c.rtf), c.text) << automation::toUtf8(c.rtf);
}

TEST(LexaroPlainText, NormalisingFoldsAndTrimsBlanks) {
  EXPECT_EQ(normalisedText(u"  a \t b\r\n\r\nc  "), u"a b c");
  EXPECT_EQ(normalisedText(u""), u"");
}

TEST(LexaroMatchScore, HundredOnlyForIdenticalTexts) {
  struct Case {
    const char16_t* a;
    const char16_t* b;
    std::int32_t score;
  } cases[] = {
      {u"Open the file", u"Open the file", 100},
      {u"", u"", 100},
      {u"Open the file", u"open the file", 92},   // case counts: 1 edit in 13
      {u"The quick brown fox", u"The quick brown fax", 94},
      {u"abcd", u"abce", 75},
      {u"abc", u"", 0},
      {u"abc", u"xyz", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(matchScore(c.a, c.b), c.score) << automation::toUtf8(c.a);
    EXPECT_EQ(matchScore(c.b, c.a), c.score) << "symmetric: " << automation::toUtf8(c.a);
  }
  // One edit in two hundred would round to 100 without the cap.
  const BStr longText(200, u'x');
  BStr nearly = longText;
  nearly[100] = u'y';
  EXPECT_EQ(matchScore(longText, nearly), 99);
}

TEST(LexaroPlaceables, TagsAndNumbersInReadingOrder) {
  const auto found = findPlaceables(u"Press <b>OK</b> 3 times, pay 1,250.50 now. a < b 7");
  const std::vector<BStr> expected{u"<b>", u"</b>", u"3", u"1,250.50", u"7"};
  EXPECT_EQ(found, expected);
  EXPECT_TRUE(findPlaceables(u"no placeables here").empty());
}

TEST(LexaroPlaceables, RtfHasAStyleSheetAndNoHeaderTables) {
  const BStr rtf = placeableRtf(u"{x}\u00e9");
  EXPECT_EQ(rtf, u"{\\rtf1\\ansi{\\stylesheet{\\s0 Normal;}}\\pard\\plain \\{x\\}\\u233?}");
  EXPECT_EQ(plainTextOf(rtf), u"{x}\u00e9");
}

TEST(LexaroGlossary, WholeWordTermsInOrderOfOccurrence) {
  Glossary glossary;
  glossary.add(u"file", u"Datei");
  glossary.add(u"Save", u"Speichern");
  glossary.add(u"cat", u"Katze");
  glossary.add(u"e-mail", u"E-Mail");
  const auto terms = glossary.termsIn(u"save the FILE, then e-mail the category file");
  const std::vector<BStr> expected{u"Speichern", u"Datei", u"E-Mail"};
  EXPECT_EQ(terms, expected);
}

}  // namespace
}  // namespace zeltapj::peers::lexaro
