// Tests of the code page conversions that RTF's 8-bit text relies on.
#include <gtest/gtest.h>

#include "automation/Error.h"
#include "platform/CodePages.h"
#include "platform/posix/IconvCodePages.h"

#include <ostream>
#include <string>

namespace zeltapj::platform {
namespace {

using automation::BStr;

// Checks conversion between the bytes of a code page and UTF-16 through IconvCodePages, and the
// table from RTF charsets to pages. Rows of DecodeCase feed one parameterised test that covers
// short inputs, with a damaged byte becoming U+FFFD. The tests after it use long text, text that a
// page can't hold and unknown page numbers, where decoding and encoding both raise.
struct DecodeCase {
  std::uint32_t codePage;
  std::string bytes;
  BStr text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DecodeCase. It gives the length because the bytes themselves are not readable text in most
// pages.
void PrintTo(const DecodeCase& c, std::ostream* os) {
  *os << "code page " << c.codePage << ", " << c.bytes.size() << " bytes";
}

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, DecodesPageText) {
  const posix::IconvCodePages pages;
  const auto& c = GetParam();
  // Decoding an unknown page raises, so an unsupported page ends the case here with a clearer
  // message.
  ASSERT_TRUE(pages.supports(c.codePage));
  EXPECT_EQ(pages.decode(c.codePage, c.bytes), c.text);
}

// Some literals are split, as in "a\x81" "b", because a hex escape takes every hex digit that
// follows and would swallow the b.
INSTANTIATE_TEST_SUITE_P(
    Pages, DecodeTest,
    ::testing::Values(
        DecodeCase{1252, "caf\xE9 \x80", u"café €"},
        DecodeCase{1252, "a\x81" "b", u"a\uFFFDb"},  // a hole in the page
        DecodeCase{932, "\x93\xFA\x96\x7B\xB1", u"日本ｱ"},
        DecodeCase{932, "\x93 x", u"\uFFFD x"},       // lead byte without a trail byte
        DecodeCase{932, "ab\x93", u"ab\uFFFD"},       // cut off at the end
        DecodeCase{936, "\xC4\xE3\xBA\xC3", u"你好"},
        DecodeCase{949, "\xC7\xD1\xB1\xDB\x81\x41", u"한글갂"},  // UHC's extension included
        DecodeCase{950, "\xA4\xA4\xA4\xE5", u"中文"},
        DecodeCase{1250, "\x8A", u"Š"},
        DecodeCase{1251, "\xCF\xF0\xE8", u"При"},
        DecodeCase{1253, "\xE1", u"α"},
        DecodeCase{1254, "\xF0", u"ğ"},
        DecodeCase{1255, "\xE0", u"א"},
        DecodeCase{1256, "\xC7", u"ا"},
        DecodeCase{1257, "\xE0", u"ą"},
        DecodeCase{1258, "\xD0" "a", u"Đa"},          // the last base character is not held back
        DecodeCase{1258, "a\xCC", u"a\u0300"},        // a mark stays apart from its letter
        DecodeCase{1255, "\xE0\xC8", u"\u05D0\u05B8"},  // no presentation forms
        DecodeCase{874, "\xA1", u"ก"},
        DecodeCase{437, "\x82\xB0", u"é░"}));

TEST(CodePages, LongInputKeepsEveryCharacterAroundBadBytes) {
  const posix::IconvCodePages pages;
  std::string bytes;
  BStr expected;
  for (int i = 0; i < 3000; ++i) {
    bytes += "\x93\xFA";
    expected += u"日";
    // True for i = 0, 700, 1400, 2100 and 2800, so five bad bytes lie among 6000 good ones and
    // 3005 characters must come out. Each bad byte costs one U+FFFD and must not take the lead
    // byte after it along.
    if (i % 700 == 0) {
      bytes += '\xFF';
      expected += u'\uFFFD';
    }
  }
  EXPECT_EQ(pages.decode(932, bytes), expected);
}

TEST(CodePages, EncodesWhatThePageHoldsAndRefusesTheRest) {
  const posix::IconvCodePages pages;
  std::string bytes = "untouched";
  EXPECT_TRUE(pages.tryEncode(932, u"日本ｱA", bytes));
  // The result replaces what the string held before; nothing is appended.
  EXPECT_EQ(bytes, "\x93\xFA\x96\x7B\xB1" "A");
  EXPECT_TRUE(pages.tryEncode(1252, u"€é", bytes));
  EXPECT_EQ(bytes, "\x80\xE9");

  bytes = "untouched";
  // The "a" would fit the page, but a single character that doesn't makes the whole call return
  // false with the output left alone. The next two rows do the same with half of a surrogate pair.
  EXPECT_FALSE(pages.tryEncode(1252, u"a日", bytes));
  EXPECT_FALSE(pages.tryEncode(932, BStr(u"a") + char16_t(0xD800) + u"b", bytes));
  EXPECT_FALSE(pages.tryEncode(936, BStr(1, char16_t(0xDC00)), bytes));
  EXPECT_EQ(bytes, "untouched");
}

TEST(CodePages, RoundTripsLongText) {
  const posix::IconvCodePages pages;
  BStr text;
  // 8000 UTF-16 units, which become 14000 bytes in page 949: two for each syllable and one for
  // each blank.
  for (int i = 0; i < 2000; ++i) text += u"한국어 ";
  std::string bytes;
  ASSERT_TRUE(pages.tryEncode(949, text, bytes));
  EXPECT_EQ(pages.decode(949, bytes), text);
}

TEST(CodePages, UnknownPageIsReportedNotGuessed) {
  const posix::IconvCodePages pages;
  // 0 is also what codePageOfCharset returns when a charset has no page, so that result is refused
  // here and not taken for a default page.
  EXPECT_FALSE(pages.supports(0));
  EXPECT_FALSE(pages.supports(12345));
  try {
    (void)pages.decode(12345, "abc");
    FAIL() << "decode of an unknown page must raise";
  } catch (const automation::Error& e) {
    EXPECT_EQ(e.number(), automation::errc::InvalidProcedureCall);
  }
  std::string bytes;
  // False is kept for characters the page lacks; an unknown page raises instead.
  EXPECT_THROW((void)pages.tryEncode(0, u"a", bytes), automation::Error);
}

TEST(CodePages, CharsetsMapToTheirPages) {
  // Charsets 1, 2 and 255 and the out-of-range -1 have no page of their own and give 0.
  const std::pair<int, std::uint32_t> table[] = {
      {0, 1252},   {2, 0},      {1, 0},      {128, 932},  {129, 949},  {130, 1361}, {134, 936},
      {136, 950},  {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256},
      {186, 1257}, {204, 1251}, {222, 874},  {238, 1250}, {255, 0},    {-1, 0}};
  for (const auto& [charset, page] : table) {
    EXPECT_EQ(codePageOfCharset(charset), page) << "charset " << charset;
  }
}

}  // namespace
}  // namespace zeltapj::platform
