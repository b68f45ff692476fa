// UTF-8 / UTF-16 conversion at the edges.
#include "automation/BStr.h"

#include <gtest/gtest.h>

namespace zeltapj::automation {
namespace {

TEST(BStr, Utf8RoundTripIncludingSurrogates) {
  const std::string text = "A\xC3\xA9\xE6\x97\xA5\xE6\x9C\xAC\xF0\x9F\x98\x80";  // A é 日本 😀
  const BStr wide = fromUtf8(text);
  EXPECT_EQ(wide, BStr(u"A\u00E9\u65E5\u672C\U0001F600"));
  EXPECT_EQ(wide.size(), 6u);  // the emoji is two code units, as VB's Len counts it
  EXPECT_EQ(toUtf8(wide), text);
}

TEST(BStr, IllFormedInputBecomesReplacementCharacters) {
  EXPECT_EQ(fromUtf8("a\xFF" "b"), BStr(u"a\uFFFDb"));
  EXPECT_EQ(fromUtf8("a\xE6\x97"), BStr(u"a\uFFFD"));       // truncated sequence
  EXPECT_EQ(fromUtf8("\xC0\xAF"), BStr(u"\uFFFD"));         // overlong form
  EXPECT_EQ(toUtf8(BStr(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(BStr, CaseInsensitiveEqualityFoldsAsciiOnly) {
  EXPECT_TRUE(equalsIgnoringCase(u"PowerPoint.Application", u"powerpoint.APPLICATION"));
  EXPECT_FALSE(equalsIgnoringCase(u"abc", u"abd"));
  EXPECT_FALSE(equalsIgnoringCase(u"abc", u"ab"));
}

}  // namespace
}  // namespace zeltapj::automation
