// Tests of the RTF tokenizer and the control word table.
#include "richtext/rtf/ControlWords.h"
#include "richtext/rtf/Tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeltapj::richtext::rtf {
namespace {

using automation::BStr;
using automation::toUtf8;

// Turns each token of an input into a short string, so that a whole token sequence can be compared
// with a list written by hand. The prefix gives the kind of token and the rest its content. The
// case table runs inputs through this helper, and the last test looks up control words directly,
// without the tokenizer.
std::vector<std::string> tokens(const BStr& input) {
  Tokenizer tokenizer(input);
  std::vector<std::string> out;
  // The End token stops the loop and adds nothing, so input that yields no tokens gives an empty
  // list.
  for (Token t = tokenizer.next(); t.kind != TokenKind::End; t = tokenizer.next()) {
    switch (t.kind) {
      case TokenKind::GroupOpen: out.emplace_back("{"); break;
      case TokenKind::GroupClose: out.emplace_back("}"); break;
      case TokenKind::ControlWord:
        // The parameter is added only when one was written, which keeps \b apart from \b0: they
        // become W:b and W:b:0.
        out.push_back("W:" + toUtf8(t.text) + (t.hasParameter ? ":" + std::to_string(t.parameter) : ""));
        break;
      case TokenKind::ControlSymbol: out.push_back("S:" + toUtf8(BStr(1, t.symbol))); break;
      // Bytes are shown in decimal, so \'4A appears as H:74.
      case TokenKind::HexByte: out.push_back("H:" + std::to_string(t.byte)); break;
      case TokenKind::Text: out.push_back("T:" + toUtf8(t.text)); break;
      case TokenKind::Binary: out.push_back("B:" + toUtf8(t.text)); break;
      case TokenKind::End: break;
    }
  }
  return out;
}

struct TokenCase {
  const char16_t* input;
  std::vector<std::string> expected;
};

class TokenizerTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenizerTest, Splits) { EXPECT_EQ(tokens(GetParam().input), GetParam().expected); }

// Broken input loses as little as possible: \'zz drops just the backslash and quote, and a
// backslash at the very end yields no token. \bin3 takes the next three characters as data even if
// they are braces or a backslash, a negative count takes none, and a count past the end takes what
// is left. Parameters too large for 32 bits stop at the nearest limit, such as 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Cases, TokenizerTest,
    ::testing::Values(
        // the delimiting space belongs to the word, a second one is text
        TokenCase{u"{\\b0  x}", {"{", "W:b:0", "T: x", "}"}},
        TokenCase{u"\\fs-12x\\b-x", {"W:fs:-12", "T:x", "W:b", "T:-x"}},
        TokenCase{u"\\'4A\\'e9\\'zz\\'4", {"H:74", "H:233", "T:zz", "T:4"}},
        TokenCase{u"\\{\\}\\\\\\~\\*\\'", {"S:{", "S:}", "S:\\", "S:~", "S:*"}},
        // raw line breaks are not text; a backslash before one is a paragraph
        TokenCase{u"a\r\nb\\\nc", {"T:a", "T:b", "S:\n", "T:c"}},
        TokenCase{u"\\bin3 {}\\x\\bin-1 y\\bin99 ab", {"B:{}\\", "T:x", "B:", "T:y", "B:ab"}},
        TokenCase{u"\\u99999999999999999999?\\u-99999999999?",
                  {"W:u:2147483647", "T:?", "W:u:-2147483648", "T:?"}},
        TokenCase{u"\\ud\\upr\\zpjattribthree5 x", {"W:ud", "W:upr", "W:zpjattribthree:5", "T:x"}},
        TokenCase{u"abc\\", {"T:abc"}},
        TokenCase{u"日本\u00e9", {"T:日本\u00e9"}}));

TEST(ControlWordsTest, KnowsWordsByExactName) {
  const ControlWordInfo* par = findControlWord(u"par");
  ASSERT_NE(par, nullptr);
  EXPECT_EQ(par->word, Word::Paragraph);
  const ControlWordInfo* fs = findControlWord(u"fs");
  ASSERT_NE(fs, nullptr);
  // \fs without a number means 24 half points, which is 12 pt.
  EXPECT_EQ(fs->defaultParameter, 24);
  // \pard carries paragraph formatting only, which a box does not hold
  EXPECT_EQ(findControlWord(u"pard"), nullptr);
  // Names are case-sensitive, and a 40-letter or empty name simply isn't found.
  EXPECT_EQ(findControlWord(u"PAR"), nullptr);
  EXPECT_EQ(findControlWord(BStr(40, u'b')), nullptr);
  EXPECT_EQ(findControlWord(u""), nullptr);
}

}  // namespace
}  // namespace zeltapj::richtext::rtf
