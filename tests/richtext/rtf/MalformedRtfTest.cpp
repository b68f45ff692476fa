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

struct MalformedCase {
  std::string name;
  BStr rtf;
  BStr text;
};

class MalformedRtfTest : public ::testing::TestWithParam<MalformedCase> {};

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
  rtf += BStr(200000, u'{');
  rtf += u"\\b x";
  rtf += BStr(200000, u'}');
  rtf += u"y}";
  const Document doc = read(rtf, codePages());
  EXPECT_EQ(textOf(doc), u"xy");
  EXPECT_TRUE(formatOf(doc, 0).bold);
  EXPECT_FALSE(formatOf(doc, 1).bold);
}

TEST(MalformedRtfDepthTest, ExtensionWordsOutsideTheirGroupMeanNothing) {
  const Document doc = read(u"{\\rtf1\\zpjattribthree5 a{\\*\\zpjfmt\\zpjattribfour6}b}", codePages());
  EXPECT_EQ(formatOf(doc, 0).attribute3, 0);
  EXPECT_EQ(formatOf(doc, 1).attribute4, 6);
}

TEST(MalformedRtfDepthTest, LeadByteDoesNotSwallowTheEndOfAFontName) {
  const Document doc = read(u"{\\rtf1{\\fonttbl{\\f0\\fcharset128 J\\'82;}{\\f1 K;}}\\f0 a\\f1 b}", codePages());
  EXPECT_EQ(formatOf(doc, 0).westernFont.name, u"J\uFFFD");
  EXPECT_EQ(formatOf(doc, 1).westernFont.name, u"K");
}

}  // namespace
}  // namespace zeltapj::richtext::rtf
