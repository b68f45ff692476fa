// The Lexaro stand-in's text handling: RTF to plain text, match scores and the bounded
// distance, placeables and their look, terms.
#include "lexaro/Glossary.h"
#include "lexaro/MachineCodePages.h"
#include "lexaro/MatchScore.h"
#include "lexaro/PatternDistance.h"
#include "lexaro/Placeables.h"
#include "lexaro/PlainText.h"
#include "richtext/Document.h"
#include "richtext/rtf/Rtf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace zeltapj::peers::lexaro {
namespace {

using automation::BStr;

// Holds the lexaro text functions to tables of expected results and, for the edit distances, to a
// slow table built here as the reference. The random tests draw texts from generators with fixed
// seeds, take the true distance from referenceDistance, and expect the bounded forms to give that
// distance or, past the limit, the limit plus one. The placeable tests find tags, numbers and
// codes with their positions, then write one as RTF and read it back. The tests share no state, so
// their order does not matter.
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
      // RTF with paragraph words ignores raw line breaks; without any (the client removed
      // them), the line breaks left where they stood are paragraph breaks.
      {u"{\\rtf1 line\r\nbreak\\par}", u"linebreak"},
      {u"{\\rtf1 Hello\r\nWorld\r\n}", u"Hello World"},
      {u"{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\b one\r\n\\b0 two\nthree}", u"one two three"},
      {u"{\\rtf1 back\\\\\r\nslash}", u"back\\ slash"},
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
    // The score is expected in both argument orders. One differing character in four leaves 75; a
    // text compared with an empty one has nothing in common and gets 0, while two empty texts are
    // identical and get 100.
    std::int32_t score;
  } cases[] = {
      {u"Open the file", u"Open the file", 100},
      {u"", u"", 100},
      {u"Open the file", u"open the file", 98},   // case costs a few points, not an edit
      {u"OPEN THE FILE", u"open the file", 97},
      {u"Open the files", u"open the file", 90},  // 92 for the edit, two for the case
      {u"caf\u00c9", u"caf\u00e9", 98},
      {u"\u0414\u043e\u043c", u"\u0434\u043e\u043c", 98},
      {u"The quick brown fox", u"The quick brown fax", 94},
      {u"abcd", u"abce", 75},
      {u"abc", u"", 0},
      {u"abc", u"xyz", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(matchScore(c.a, c.b), c.score) << automation::toUtf8(c.a);
    // Swapping the arguments also puts the empty text and the shorter text on either side.
    EXPECT_EQ(matchScore(c.b, c.a), c.score) << "symmetric: " << automation::toUtf8(c.a);
  }
  // One edit in two hundred would round to 100 without the cap.
  const BStr longText(200, u'x');
  BStr nearly = longText;
  nearly[100] = u'y';
  EXPECT_EQ(matchScore(longText, nearly), 99);
}

// The plain table the banded distance must agree with.
std::size_t referenceDistance(automation::BStrView a, automation::BStrView b) {
  // d[i][j] is the distance between the first i units of a and the first j units of b. The extra
  // row and column stand for the empty prefix, so empty texts need no special case.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  // Reaching an empty text from i units takes i deletions; the next line does the same for
  // insertions.
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  // Each cell takes the cheapest of a deletion, an insertion, and a match or substitution. For
  // "ab" against "b", d[2][1] is the least of 1 + 1, 2 + 1 and 1 + 0, so 1: the b matches and only
  // the a goes. Rows must be filled in rising order, since a cell reads the one above, the one to
  // the left and the one diagonal to it.
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j)
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                          d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
  return d[a.size()][b.size()];
}

TEST(LexaroMatchScore, BoundedDistanceIsExactWithinItsLimitAndOverItOtherwise) {
  std::mt19937 random(7);
  auto text = [&](std::size_t length) {
    BStr t;
    for (std::size_t k = 0; k < length; ++k) t.push_back(static_cast<char16_t>(u'a' + random() % 3));
    return t;
  };
  // The same vector goes into every call and is not cleared here, so what a call with other
  // lengths left in it must not change a result.
  std::vector<std::size_t> rows;
  for (int round = 0; round < 300; ++round) {
    const BStr a = text(random() % 12);
    const BStr b = text(random() % 12);
    const std::size_t exact = referenceDistance(a, b);
    // Texts have at most 11 units, so no distance is over 11 and the limits run from too tight to
    // more than enough.
    for (std::size_t limit = 0; limit <= 13; ++limit) {
      // With an exact distance of 5, limit 3 must give 4 and limit 5 must give 5. The caller can
      // thus tell "over the limit" from any distance within it.
      ASSERT_EQ(boundedDistance(a, b, limit, rows), std::min(exact, limit + 1))
          << automation::toUtf8(a) << " / " << automation::toUtf8(b) << " limit " << limit;
    }
  }
}

TEST(LexaroMatchScore, BitParallelDistanceAgreesAcrossBlocksAndLimits) {
  // Lengths around the 64-unit blocks, alphabets small enough for many matches, units beyond
  // ASCII, and texts holding units the pattern lacks.
  std::mt19937 random(3);
  auto text = [&](std::size_t length, char16_t first, int letters) {
    BStr t;
    for (std::size_t k = 0; k < length; ++k)
      t.push_back(static_cast<char16_t>(first + static_cast<int>(random() % letters)));
    return t;
  };
  // One object serves all rounds, so setPattern has to replace everything the previous pattern
  // left, including when the new one is shorter or empty.
  PatternDistance pattern;
  for (int round = 0; round < 200; ++round) {
    const std::size_t lengths[] = {0, 1, 63, 64, 65, 127, 128, 129, 200};
    const BStr a = text(lengths[random() % 9] + random() % 3, u'a', 4);
    // Even rounds use five letters against the pattern's four, so an e is never in the pattern.
    // Odd rounds use U+3041 to U+3043 at the pattern's own length; nothing matches, and the
    // distance is that whole length.
    const BStr b = round % 2 == 0 ? text(lengths[random() % 9], u'a', 5) : text(a.size(), 0x3041, 3);
    pattern.setPattern(a);
    const std::size_t exact = referenceDistance(a, b);
    // The limits sit under, at and just over the true distance, where an early stop would go wrong
    // by one; 500 is more than any distance here, as no text is longer than 202 units.
    for (const std::size_t limit : {std::size_t{0}, exact / 2, exact, exact + 1, std::size_t{500}})
      ASSERT_EQ(pattern.distance(b, limit), std::min(exact, limit + 1))
          << a.size() << " / " << b.size() << " limit " << limit;
  }
}

TEST(LexaroMatchScore, DistancesInLanesAgreeWithOneAtATime) {
  // Many texts of mixed lengths through the lanes at once, each with a limit of its own (under,
  // at and over its distance), for patterns of one to five blocks; texts longer and shorter
  // than the pattern end at different columns and stop early on the last diagonal.
  std::mt19937 random(5);
  auto text = [&](std::size_t length, int letters) {
    BStr t;
    for (std::size_t k = 0; k < length; ++k) t.push_back(static_cast<char16_t>(u'a' + random() % letters));
    return t;
  };
  PatternDistance pattern;
  const std::size_t lengths[] = {0, 1, 2, 7, 63, 64, 65, 90, 128, 129, 200, 256, 257, 320};
  for (int round = 0; round < 60; ++round) {
    const int letters = 2 + round % 5;
    // Index 0 is left out, so the pattern is never empty here, though the texts compared with it
    // may be.
    const BStr a = text(lengths[1 + random() % 13], letters);
    pattern.setPattern(a);
    std::vector<BStr> texts;
    std::vector<std::size_t> exact;
    std::vector<std::size_t> limits;
    for (int k = 0; k < 23; ++k) {
      texts.push_back(k % 3 == 0 ? text(a.size(), letters) : text(lengths[random() % 14] + random() % 3, letters));
      exact.push_back(referenceDistance(a, texts.back()));
      // Equal texts have distance 0, and subtracting 1 from an unsigned 0 would wrap to a huge
      // limit, hence the test before it.
      const std::size_t choices[] = {0, exact.back() / 2, exact.back() == 0 ? 0 : exact.back() - 1,
                                     exact.back(), exact.back() + 1, 1000};
      limits.push_back(choices[random() % 6]);
    }
    // The views point into the strings, so they are made only once texts has its final size; a
    // push_back after this could move the strings and leave the views dangling.
    const std::vector<automation::BStrView> views(texts.begin(), texts.end());
    // The results go through a bare pointer, so the room for them must exist before the call.
    // Entry k belongs to text k and limit k.
    std::vector<std::size_t> out(texts.size());
    pattern.distances(views.data(), limits.data(), views.size(), out.data());
    for (std::size_t k = 0; k < texts.size(); ++k)
      ASSERT_EQ(out[k], std::min(exact[k], limits[k] + 1))
          << a.size() << " / " << texts[k].size() << " limit " << limits[k];
  }
}

TEST(LexaroMatchScore, DistanceLimitIsTheLargestDistanceKeepingTheScore) {
  for (std::size_t n = 1; n <= 120; ++n) {
    for (std::int32_t score = 1; score <= 100; ++score) {
      const std::size_t limit = distanceLimitFor(score, n);
      ASSERT_GE(scoreOfDistance(limit, n), score) << n << " " << score;
      // A distance cannot exceed the longer text's length n, so at a limit of n there is no larger
      // distance to test.
      if (limit < n) {
        ASSERT_LT(scoreOfDistance(limit + 1, n), score) << n << " " << score;
      }
    }
  }
}

TEST(LexaroPlaceables, TagsAndNumbersInReadingOrder) {
  const auto found = findPlaceables(u"Press <b>OK</b> 3 times, pay 1,250.50 now. a < b 7");
  // Positions count UTF-16 units from 0: "Press " fills 0 to 5, so the first tag is at 6, and OK
  // at 9 and 10 puts the closing tag at 11. The lone < before b opens no tag and is passed over.
  const std::vector<Placeable> expected{
      {u"<b>", 6}, {u"</b>", 11}, {u"3", 16}, {u"1,250.50", 29}, {u"7", 49}};
  EXPECT_EQ(found, expected);
  EXPECT_TRUE(findPlaceables(u"no placeables here").empty());
}

TEST(LexaroPlaceables, SignsCodesDatesTimesAndAddressesAreTakenWhole) {
  struct Case {
    const char16_t* text;
    // An empty list means nothing may be found. A minus counts as a sign only where no digit or
    // letter stands before it, so 3-5 gives 3 and 5. Two parts such as 1/2 or 1:2 are separate
    // numbers, while 3/12/24 and 10:30 stay whole. Punctuation that ends a sentence is left out.
    std::vector<BStr> placeables;
  } cases[] = {
      {u"from -5 to \u22123 and 3-5", {u"-5", u"\u22123", u"3", u"5"}},
      {u"x-5 costs 1,250.50.", {u"x-5", u"1,250.50"}},
      {u"A4 paper, MP3 files, 4K screens, COVID-19", {u"A4", u"MP3", u"4K", u"COVID-19"}},
      {u"model X-2000b or caf\u00e92", {u"X-2000b", u"caf\u00e92"}},
      {u"on 12.03.2024, 3/12/24 or 2024-03-12.", {u"12.03.2024", u"3/12/24", u"2024-03-12"}},
      {u"1.250.500 and 1/2", {u"1.250.500", u"1", u"2"}},
      {u"at 10:30 or 9:05:59; ratio 1:2", {u"10:30", u"9:05:59", u"1", u"2"}},
      {u"see https://example.com/a?b=1&c=2. or www.example.org/x)", {u"https://example.com/a?b=1&c=2", u"www.example.org/x"}},
      {u"(HTTP://Example.com/Path), ftp://files.example.net/f.zip!", {u"HTTP://Example.com/Path", u"ftp://files.example.net/f.zip"}},
      {u"mail john.doe+tm@mail.example.co.uk. or <a@b.c>", {u"john.doe+tm@mail.example.co.uk", u"<a@b.c>"}},
      {u"no@address, a@b.c and x@y..com", {}},
      {u"Version 2 of e-mail", {u"2"}},
  };
  for (const Case& c : cases) {
    std::vector<BStr> texts;
    for (const Placeable& p : findPlaceables(c.text)) {
      // The table lists only texts, so the position is checked by cutting the same stretch out of
      // the input.
      EXPECT_EQ(BStr(c.text).substr(p.at, p.text.size()), p.text) << automation::toUtf8(c.text);
      texts.push_back(p.text);
    }
    EXPECT_EQ(texts, c.placeables) << automation::toUtf8(c.text);
  }
}

TEST(LexaroPlaceables, TextsThatCouldRescanStayLinear) {
  // Runs of name characters and joined word parts without an address or a code, each part a
  // new start: scanned once, not once per start.
  BStr dots;
  BStr dashes;
  // Each string grows to 400,000 units with 200,000 possible starts. Scanning to the end from each
  // start would take about 40 billion steps, which would show as a test that hardly finishes,
  // since no time is asserted.
  for (int k = 0; k < 200000; ++k) {
    dots += u"a.";
    dashes += u"b-";
  }
  EXPECT_TRUE(findPlaceables(dots).empty());
  EXPECT_TRUE(findPlaceables(dashes).empty());
}

TEST(LexaroPlaceables, FromPlainTextTheRtfHasAStyleSheetAndNoHeaderTables) {
  const BStr rtf = placeableRtf(u"{x}\u00e9", nullptr);
  EXPECT_EQ(rtf, u"{\\rtf1\\ansi{\\stylesheet{\\s0 Normal;}}\\pard\\plain \\{x\\}\\u233?}");
  EXPECT_EQ(plainTextOf(rtf), u"{x}\u00e9");
}

TEST(LexaroPlaceables, TheRtfKeepsTheSourceRunsLookWhenTheClientSplicesItsHeaderIn) {
  Look look;
  look.format.bold = true;
  look.format.size = 18.5F;
  look.format.fontColour = 0x0000FF;
  look.format.westernFont = {u"Arial", 0};
  look.format.asianFont = {u"MS Mincho", 128};
  const BStr rtf = placeableRtf(u"1,250", &look);
  const std::size_t styleSheet = rtf.find(u"{\\stylesheet");
  // The splice below cuts at this position, so the test stops here if the style sheet is not
  // found.
  ASSERT_NE(styleSheet, BStr::npos);
  // A client header numbering its own fonts and colours, spliced in before the style sheet.
  const BStr spliced = rtf.substr(0, styleSheet) +
                       u"{\\fonttbl{\\f0\\fcharset0 Times New Roman;}{\\f1 Courier;}}"
                       u"{\\colortbl;\\red0\\green255\\blue0;}" +
                       rtf.substr(styleSheet);
  // The spliced tables give f0 and f1 to other fonts and define a green. If the placeable relied
  // on the client's numbers instead of bringing its own font and colour, its text would read back
  // in the wrong look.
  const richtext::Document document = richtext::rtf::read(spliced, machineCodePages());
  ASSERT_EQ(document.text(0, document.length()), u"1,250");
  for (std::size_t i = 0; i < document.length(); ++i) {
    const Look read{document.formats().at(document.item(i).formatIndex), document.item(i).asianText};
    EXPECT_TRUE(looksAlike(read, look)) << i;
    EXPECT_EQ(read.format.size, 18.5F);
  }
}

TEST(LexaroGlossary, WholeWordTermsInOrderOfOccurrence) {
  Glossary glossary;
  glossary.add(u"file", u"Datei");
  glossary.add(u"Save", u"Speichern");
  glossary.add(u"cat", u"Katze");
  glossary.add(u"e-mail", u"E-Mail");
  // "FILE" matches in spite of its case, "category" does not count as cat, and the second file
  // adds no second Datei. Speichern comes first because save stands first in the text, although
  // file was added before it.
  const auto terms = glossary.termsIn(u"save the FILE, then e-mail the category file");
  const std::vector<BStr> expected{u"Speichern", u"Datei", u"E-Mail"};
  EXPECT_EQ(terms, expected);
}

TEST(LexaroGlossary, WordBoundariesAndCaseFollowUnicode) {
  Glossary glossary;
  // This term is the beginning of the next one, so it must not be found in a text that holds only
  // the longer word.
  glossary.add(u"caf", u"T-caf");
  glossary.add(u"caf\u00e9", u"T-cafe");
  glossary.add(u"na\u00efve", u"T-naive");
  glossary.add(u"\u5370\u5237", u"T-insatsu");     // Japanese, found inside Japanese text
  glossary.add(u"\u0444\u0430\u0439\u043b", u"T-fail");  // Russian, not inside a longer word
  glossary.add(u"PowerPoint", u"T-pp");
  struct Case {
    const char16_t* text;
    // Japanese is written without blanks, so a term counts inside a run of it, and a Latin word
    // ends where kana begins. In Russian a further letter makes another word, so only the first of
    // the two words in the sixth case matches.
    std::vector<BStr> terms;
  } cases[] = {
      {u"Un caf\u00e9 noir", {u"T-cafe"}},
      {u"CAF\u00c9 au lait", {u"T-cafe"}},
      {u"caf\u0301 and caf2", {}},  // a combining mark and a digit stay inside the word
      {u"caf, then na\u00efve", {u"T-caf", u"T-naive"}},
      {u"\u30da\u30fc\u30b8\u3092\u5370\u5237\u3057\u307e\u3059", {u"T-insatsu"}},
      {u"PowerPoint\u3067\u5370\u5237", {u"T-pp", u"T-insatsu"}},
      {u"\u0424\u0430\u0439\u043b \u0444\u0430\u0439\u043b\u044b", {u"T-fail"}},
      {u"\u0444\u0430\u0439\u043b\u044b", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(glossary.termsIn(c.text), c.terms) << automation::toUtf8(c.text);
}

}  // namespace
}  // namespace zeltapj::peers::lexaro
