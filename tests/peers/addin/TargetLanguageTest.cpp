// Which target languages read right to left and which run their sentences together.
#include <gtest/gtest.h>

#include "addin/zeltaj/TargetLanguage.h"

namespace zeltapj::peers::addin::zeltaj {
namespace {

TEST(TargetLanguage, ScriptAndSentenceJointFollowTheTag) {
  struct Case {
    const char* tag;
    bool rightToLeft;
    bool spaced;
  };
  // A script subtag outranks the language: az-Arab reads right to left, sd-Deva does not. Case and
  // an underscore separator make no difference, and arn must not match as ar. An empty tag counts
  // as left to right and spaced.
  const Case cases[] = {
      {"ar-EG", true, true},   {"AR", true, true},      {"he_IL", true, true},   {"fa-IR", true, true},
      {"ur", true, true},      {"yi", true, true},      {"az-Arab", true, true}, {"pa-Arab-PK", true, true},
      {"sd-Deva", false, true}, {"en-US", false, true}, {"fr", false, true},     {"arn", false, true},
      {"ja-JP", false, false}, {"zh-Hant-TW", false, false}, {"yue", false, false}, {"ko-KR", false, true},
      {"", false, true},
  };
  for (const Case& c : cases) {
    // EXPECT lets the remaining rows run after a mismatch, so the streamed tag is what identifies
    // the failing row.
    EXPECT_EQ(writesRightToLeft(c.tag), c.rightToLeft) << c.tag;
    EXPECT_EQ(spacesSentences(c.tag), c.spaced) << c.tag;
  }
}

}  // namespace
}  // namespace zeltapj::peers::addin::zeltaj
