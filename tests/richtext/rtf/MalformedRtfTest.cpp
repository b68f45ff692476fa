// Tests that malformed RTF never fails and keeps every character that could be read.
#include "richtext/rtf/Rtf.h"
#include "RtfTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace zeltapj::richtext::rtf {
namespace {

using automation::BStr;
using testing::codePages;
using testing::formatOf;
using testing::textOf;

// Feeds broken RTF to the reader and checks the text that survives, then the formatting. The table
// of cases pairs an input with its expected text and also sends the input through the round trip
// check. The separate tests below cover what text alone can't show: bold state across very deep
// groups, extension words in the wrong place, and font names that end in half a character.
struct MalformedCase {
  std::string name;
  BStr rtf;
  BStr text;
};

class MalformedRtfTest : public ::testing::TestWithParam<MalformedCase> {};

// An empty string from the round trip check means no fault, so what was read from the broken input
// must also survive being written and read again.
TEST_P(MalformedRtfTest, KeepsWhatCanBeRead) {
  const Document doc = read(GetParam().rtf, codePages());
  EXPECT_EQ(textOf(doc), GetParam().text);
  EXPECT_EQ(roundTripFault(GetParam().rtf, codePages()), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedRtfTest,
    ::testing::Values(
        MalformedCase{"Truncated", u"{\\rtf1 abc{\\b de", u"abcde"},
        MalformedCase{"TruncatedInWord", u"{\\rtf1 abc\\fs2", u"abc"},
        MalformedCase{"TruncatedInFontTable", u"{\\rtf1{\\fonttbl{\\f0\\fcharset128 Bro", u""},
        MalformedCase{"TruncatedDoubleByte", u"{\\rtf1{\\fonttbl{\\f0\\fcharset128 J;}}\\f0 \\'82", u"\uFFFD"},
        MalformedCase{"LeadByteBeforeControlWord", u"{\\rtf1{\\fonttbl{\\f0\\fcharset128 J;}}\\f0 \\'82\\b x}", u"\uFFFDx"},
        MalformedCase{"TooManyCloses", u"{\\rtf1 {\\b abc}}}} def}", u"abc def"},
        MalformedCase{"BadHex", u"{\\rtf1 \\'zzabc\\'4", u"zzabc4"},
        MalformedCase{"LoneBackslash", u"{\\rtf1 a\\", u"a"},
        MalformedCase{"HugeUnicode", u"{\\rtf1 \\u99999999999?x}", u"\uFFFDx"},
        MalformedCase{"NegativeSkip", u"{\\rtf1\\uc-5 \\u65?abc}", u"A?abc"},
        MalformedCase{"HugeSkip", u"{\\rtf1{\\uc2147483647 \\u65 abc}def}", u"Adef"},
        MalformedCase{"BinaryPastTheEnd", u"{\\rtf1 ab\\bin99999999999 cd}", u"ab"},
        MalformedCase{"HugeNumbers",
                      u"{\\rtf1\\fs99999999999\\cf2147483647\\f-2147483648\\dn-2147483648\\up99999999999\\ansicpg-4 x}",
                      u"x"},
        MalformedCase{"NonFiniteExtension",
                      u"{\\rtf1{\\*\\zpjfmt\\zpjoffset2143289344\\zpjsize2139095040}x}", u"x"},
        MalformedCase{"NegativeExtensionSize", u"{\\rtf1{\\*\\zpjfmt\\zpjsize-1082130432}x}", u"x"},
        MalformedCase{"UnknownCodePage", u"{\\rtf1\\ansicpg12345 caf\\'e9}", u"caf\u00e9"},
        MalformedCase{"NulAndControls", BStr(u"{\\rtf1 a\0b\x01\\u0?}", 16), BStr(u"ab\x01\0", 4)},
        MalformedCase{"TrailingNul", BStr(u"{\\rtf1 ab}\0", 11), u"ab"}),
    [](const auto& param) { return param.param.name; });

TEST(MalformedRtfDepthTest, DeepNestingIsReadWithoutGrowingWithoutBound) {
  BStr rtf = u"{\\rtf1 ";
  // As many groups are closed as are opened, so y stands in the outermost group again and must not
  // inherit the bold set at the innermost level.
  rtf += BStr(200000, u'{');
  rtf += u"\\b x";
  rtf += BStr(200000, u'}');
  rtf += u"y}";
  const Document doc = read(rtf, codePages());
  EXPECT_EQ(textOf(doc), u"xy");
  EXPECT_TRUE(formatOf(doc, 0).bold);
  EXPECT_FALSE(formatOf(doc, 1).bold);
}

TEST(MalformedRtfDepthTest, FormattingOfDeepGroupsEndsWithTheirGroup) {
  // Level k sets bold when k is odd and clears it when k is even; after the "}" of level k
  // comes one character, in the state of level k - 1. The levels reach far beyond the stack
  // of group states that the reader keeps.
  constexpr int levels = 10000;
  BStr rtf = u"{\\rtf1 ";
  // Neighbouring levels always differ in boldness, so a state restored from a level one too high
  // or too low gives a wrong result.
  for (int k = 1; k <= levels; ++k) rtf += k % 2 == 1 ? u"{\\b " : u"{\\b0 ";
  rtf += u"x";
  for (int k = levels; k >= 1; --k) rtf += u"}y";
  rtf += u"}";
  const Document doc = read(rtf, codePages());
  // One x and one y for each level closed.
  ASSERT_EQ(doc.length(), static_cast<std::size_t>(levels) + 1);
  EXPECT_FALSE(formatOf(doc, 0).bold);  // x stands in level 10000, which is even
  for (int k = levels; k >= 1; --k) {
    // Item 0 is x, and the y after level k is item levels - k + 1. For k = 10000 that is item 1,
    // in the state of level 9999, which is odd and so bold; for k = 1 it is item 10000, in the
    // plain outermost state.
    const auto item = static_cast<std::size_t>(levels - k + 1);
    ASSERT_EQ(formatOf(doc, item).bold, (k - 1) % 2 == 1) << "after the group of level " << k;
  }

  BStr leak = u"{\\rtf1 ";
  // The outer groups set nothing, so bold is first switched on at a depth of thousands. Both y,
  // one level up, and z, after all the groups are closed, must be plain again.
  leak += BStr(5000, u'{');
  leak += u"{\\b x}y";
  leak += BStr(5000, u'}');
  leak += u"z}";
  const Document deep = read(leak, codePages());
  EXPECT_EQ(textOf(deep), u"xyz");
  EXPECT_TRUE(formatOf(deep, 0).bold);
  EXPECT_FALSE(formatOf(deep, 1).bold);
  EXPECT_FALSE(formatOf(deep, 2).bold);
}

TEST(MalformedRtfDepthTest, ExtensionWordsOutsideTheirGroupMeanNothing) {
  // The first word stands in the body and is ignored. The second stands in a \zpjfmt group and
  // applies to b, although that group is closed before b comes: the group changes the state of the
  // text around it.
  const Document doc = read(u"{\\rtf1\\zpjattribthree5 a{\\*\\zpjfmt\\zpjattribfour6}b}", codePages());
  EXPECT_EQ(formatOf(doc, 0).attribute3, 0);
  EXPECT_EQ(formatOf(doc, 1).attribute4, 6);
}

TEST(MalformedRtfDepthTest, LeadByteDoesNotSwallowTheEndOfAFontName) {
  // The semicolon can't be the trail byte of 0x82 in this character set. If it were taken as one,
  // the name would not end there, so the lead byte becomes U+FFFD and the semicolon still closes
  // the entry.
  const Document doc = read(u"{\\rtf1{\\fonttbl{\\f0\\fcharset128 J\\'82;}{\\f1 K;}}\\f0 a\\f1 b}", codePages());
  EXPECT_EQ(formatOf(doc, 0).westernFont.name, u"J\uFFFD");
  EXPECT_EQ(formatOf(doc, 1).westernFont.name, u"K");
}

}  // namespace
}  // namespace zeltapj::richtext::rtf
