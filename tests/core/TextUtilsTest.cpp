// RemoveAll and IsAsianCharset.
#include "core/TextUtils.h"

#include <gtest/gtest.h>

namespace zeltapj::core {
namespace {

// Checks two helpers against tables of cases: one removes a substring until none is left, the
// other sorts charset numbers into two groups.
TEST(RemoveAll, RemovesEveryOccurrenceIncludingThoseTheRemovalBringsTogether) {
  struct Case {
    const char16_t* text;
    const char16_t* find;
    bool exact;
    const char16_t* expected;
  };
  // Matches ignore word ends, so "\\pard" leaves "d". In "aabb" the inner pair goes first and the
  // outer one then joins up. An empty search text returns the input unchanged.
  const Case cases[] = {
      {u"x\\pard y\\par", u"\\par", true, u"xd y"},
      {u"aabb", u"ab", true, u""},
      {u"ababa", u"aba", true, u"ba"},
      {u"\\pa\\parr", u"\\par", true, u""},  // the removal joins "\\pa" and "r" into a new "\\par"
      {u"ABab", u"ab", false, u""},
      {u"ABab", u"ab", true, u"AB"},
      {u"text", u"", true, u"text"},
      {u"", u"\\par", true, u""},
      {u"\\PAR", u"\\par", true, u"\\PAR"},
  };
  for (const Case& c : cases) EXPECT_EQ(RemoveAll(c.text, c.find, c.exact), c.expected) << automation::toUtf8(c.text);
}

TEST(IsAsianCharset, ExactlyTheDoubleByteAndComplexScriptSets) {
  for (int charset : {128, 129, 130, 134, 136, 177, 178, 179, 180, 181, 222}) EXPECT_TRUE(IsAsianCharset(charset)) << charset;
  // 131 lies between accepted numbers, which rules out a plain range check.
  for (int charset : {0, 1, 2, 77, 161, 162, 163, 186, 204, 238, 255, -128, 131}) EXPECT_FALSE(IsAsianCharset(charset)) << charset;
}

}  // namespace
}  // namespace zeltapj::core
