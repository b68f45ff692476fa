// Tests of the reader's fast paths against what the plain rules give: text scanned eight units
// at a time, double-byte characters decoded from the ones met before, text collected into runs
// and property sets resolved through a bounded cache.
#include "richtext/rtf/Rtf.h"
#include "richtext/rtf/UnitScan.h"
#include "RtfTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zeltapj::richtext::rtf {
namespace {

using automation::BStr;
using testing::codePages;
using testing::formatOf;
using testing::textOf;

BStr ascii(const std::string& text) { return BStr(text.begin(), text.end()); }

// Every stop unit at every position of texts longer and shorter than one block of eight.
TEST(ReadingPathsTest, ScansStopAtTheFirstUnitThatEndsTheSpan) {
  struct Stop {
    char16_t unit;
    bool endsLiteral;     // for the tokenizer
    bool endsCharacters;  // for body text
  };
  const Stop stops[] = {{u'\\', true, false}, {u'{', true, false}, {u'}', true, false}, {u'\r', true, false},
                        {u'\n', true, false}, {u'\0', false, true},  {0x80, false, true},  {0xE9, false, true},
                        {0xFF, false, true},  {0x7F, false, false},  {0x100, false, false}, {0xD83D, false, false}};
  for (const Stop& stop : stops) {
    for (std::size_t length = 1; length <= 19; ++length) {
      for (std::size_t at = 0; at < length; ++at) {
        BStr text(length, u'a');
        text[at] = stop.unit;
        bool surrogates = false;
        EXPECT_EQ(literalLength(text.data(), text.size()), stop.endsLiteral ? at : length)
            << "unit " << int(stop.unit) << " at " << at << " of " << length;
        EXPECT_EQ(characterLength(text.data(), text.size(), surrogates), stop.endsCharacters ? at : length)
            << "unit " << int(stop.unit) << " at " << at << " of " << length;
        EXPECT_EQ(surrogates, stop.unit == 0xD83D && !stop.endsCharacters) << "at " << at << " of " << length;
      }
    }
  }
}

TEST(ReadingPathsTest, BodyTextKeepsEveryCharacterWhereverBytesAndPairsFall) {
  // A pair, a byte of the code page and a NUL at every place around the blocks of eight.
  for (std::size_t at = 0; at < 18; ++at) {
    BStr text = BStr(at, u'x') + u"\U0001F600" + BStr(18 - at, u'x');
    text.insert(std::min(text.size(), at + 2 + at % 5), 1, u'\u00E9');  // é, byte 0xE9 of code page 1252
    text.insert(at / 3, 1, u'\0');
    const Document doc = read(u"{\\rtf1\\ansi " + text + u"}", codePages());
    BStr expected = text;
    expected.erase(at / 3, 1);  // a literal NUL is no text
    EXPECT_EQ(textOf(doc), expected) << "at " << at;
    EXPECT_EQ(doc.length(), expected.size() - 1) << "the pair is one item, at " << at;
  }
}

TEST(ReadingPathsTest, DoubleByteTextDecodesAsInOnePieceEvenWhenMetBefore) {
  // Each piece comes twice: the second time its characters come from the ones met before.
  const std::string pieces[] = {
      "\\'93\\'fa\\'96\\'7b\\'8c\\'ea",  // valid pairs
      "\\'b1\\'b2",                       // half-width katakana, one byte each
      "\\'81\\'20\\'93\\'fa",             // a lead byte with a trail byte that cannot be one
      "\\'93\\'fa\\'93",                  // a lead byte cut off by the end of the piece
      "\\'a0\\'fd",                       // bytes that are no character of the page
      "\\'93\\'fa\\'95\\\\",              // a trail byte written as an escaped character
  };
  for (const std::string& piece : pieces) {
    std::string bytes;
    const Document once = read(ascii("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset128 M;}}\\f0 {" + piece + "}}"), codePages());
    const Document twice =
        read(ascii("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset128 M;}}\\f0 {" + piece + "}{" + piece + "}}"), codePages());
    for (std::size_t i = 0; i < piece.size(); ++i) {
      if (piece.compare(i, 2, "\\'") == 0) {
        bytes.push_back(static_cast<char>(std::stoi(piece.substr(i + 2, 2), nullptr, 16)));
        i += 3;
      } else if (piece.compare(i, 2, "\\\\") == 0) {
        bytes.push_back('\\');
        ++i;
      }
    }
    const BStr expected = codePages().decode(932, bytes);
    EXPECT_EQ(textOf(once), expected) << piece;
    EXPECT_EQ(textOf(twice), expected + expected) << piece;
  }
}

TEST(ReadingPathsTest, FormatsStayRightPastTheResolutionBound) {
  // Far more property sets than the reader keeps while the text is short, then back to the
  // first ones: each character keeps its own size and boldness.
  std::string rtf = "{\\rtf1\\ansi ";
  constexpr int sets = 700;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < sets; ++i) rtf += "\\fs" + std::to_string(2 + 2 * i) + (i % 3 == 0 ? "\\b" : "\\b0") + " x";
  }
  rtf += "}";
  const Document doc = read(ascii(rtf), codePages());
  ASSERT_EQ(doc.length(), 2u * sets);
  for (std::size_t item = 0; item < doc.length(); ++item) {
    const int i = static_cast<int>(item % sets);
    EXPECT_EQ(formatOf(doc, item).size, static_cast<float>(1 + i)) << item;
    EXPECT_EQ(formatOf(doc, item).bold, i % 3 == 0) << item;
  }
  EXPECT_EQ(doc.formats().size(), std::size_t{sets}) << "equal formats share one entry; 12 pt plain is the default one";
}

TEST(ReadingPathsTest, LongRunsAndBreaksKeepTheirFormatsAndOrder) {
  // Runs longer than the reader collects before appending, between format changes and breaks.
  const std::string longRun(10'000, 'a');
  const Document doc = read(ascii("{\\rtf1\\ansi " + longRun + "\\b b\\par " + longRun + "\\b0 c\\line d\\par}"), codePages());
  const BStr run(longRun.begin(), longRun.end());
  EXPECT_EQ(textOf(doc), run + u"b\r\n" + run + u"c\vd");
  EXPECT_FALSE(formatOf(doc, 9'999).bold);
  EXPECT_TRUE(formatOf(doc, 10'000).bold);
  EXPECT_TRUE(formatOf(doc, 10'001).bold) << "the paragraph break";
  EXPECT_TRUE(formatOf(doc, 20'001).bold);
  EXPECT_FALSE(formatOf(doc, 20'002).bold);
  EXPECT_EQ(doc.formatRuns().runs(), 3u);
}

}  // namespace
}  // namespace zeltapj::richtext::rtf
