// Inline codes in the memory: another tool's TMX codes match a sentence's words in other looks
// and its fields by kind and order, each code that differs costs a point, and a unit's codes
// put the sentence's looks on the translation's words.
#include "lexaro/InlineCodes.h"

#include "lexaro/Lexaro.h"
#include "lexaro/Placeables.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zeltapj::peers::lexaro {
namespace {

using automation::BStr;

const std::filesystem::path kCodes = std::filesystem::path(ZELTAPJ_TEST_DATA_DIR) / "tmx" / "codes.tmx";

class InlineCodesTest : public ::testing::Test {
 protected:
  InlineCodesTest() { lexaro.loadMemory(kCodes, LanguagePair{"", "de-DE"}); }

  // The best match's score and its translation as handed out for the segment.
  std::pair<std::int32_t, BStr> best(const BStr& segment) {
    const SearchResult result = lexaro.store().search(segment);
    if (result.matches().empty()) return {0, {}};
    const Unit& unit = lexaro.units()[result.matches()[0].unit];
    return {result.matches()[0].score, translationRtf(unit.translationRtf, segment, unit.record.sourceMarkup,
                                                      unit.record.translationMarkup)};
  }

  Lexaro lexaro;
};

TEST_F(InlineCodesTest, CodesOfKindAndOrderAlikeScoreFullAndEachOneThatDiffersAPoint) {
  const struct {
    const char16_t* segment;
    std::int32_t score;
  } cases[] = {
      {u"{\\rtf1 Press {\\b Save} now}", 100},     // <bpt>/<ept> around the bold word
      {u"{\\rtf1 Press {\\i Save} now}", 100},     // codes agree by kind, whatever they do
      {u"{\\rtf1 Press Save now}", 99},             // the unit's code has no counterpart
      {u"{\\rtf1 Press {\\b Save} {\\i now}}", 99},  // one code more than the unit's
      {u"{\\rtf1 Slide \\u65532? of 10}", 100},    // a field against a <ph>
      {u"{\\rtf1 A {\\b bold} and an {\\i italic} word}", 100},
      {u"{\\rtf1 Mark {\\ul this} word}", 100},  // <hi>
      {u"{\\rtf1 {\\i Carried on here}}", 99},  // an <it> is a code a sentence of one look lacks
      {u"{\\rtf1\\b Open the file now}", 100},   // one look throughout is the base look
      {u"{\\rtf1 Open the {\\b file} now}", 99},  // a plain unit for a sentence with a bold word
      {u"{\\rtf1 {\\b one} {\\i two} {\\ul three} {\\b four} {\\i five} {\\ul six} seven}", 95},  // at most five
  };
  for (const auto& c : cases) EXPECT_EQ(best(c.segment).first, c.score) << automation::toUtf8(c.segment);
}

TEST_F(InlineCodesTest, TheUnitsCodesPutTheSentencesLooksOnTheTranslationsWords) {
  // Each character's look in a translation handed out: 'b' bold, 'i' italic, '.' the base.
  auto looks = [](const BStr& rtf) {
    const SegmentText text = readSegment(rtf);
    std::string out;
    for (std::size_t c = 0; c < text.looks.size(); ++c) {
      const richtext::Format& f = text.looks[c].format;
      out += text.text[c] == u' ' ? ' ' : f.bold ? (f.italic ? '?' : 'b') : f.italic ? 'i' : '.';
    }
    return out;
  };
  const struct {
    const char16_t* segment;
    const char16_t* translation;
    const char* looks;
  } cases[] = {
      {u"{\\rtf1\\fs36 Press {\\b Save} now}", u"Jetzt Speichern drücken", "..... bbbbbbbbb ......."},
      // The translation's codes swap places; x tells which is which.
      {u"{\\rtf1 A {\\b bold} and an {\\i italic} word}", u"Ein kursives und ein fettes Wort",
       "... iiiiiiii ... ... bbbbbb ...."},
      {u"{\\rtf1 Slide \\u65532? of 10}", u"Folie \uFFFC von 10", "..... . ... .."},
      // A plain unit takes the sentence's base look, not its bold first word's.
      {u"{\\rtf1 {\\b Open} the file now}", u"Datei jetzt öffnen", "..... ..... ......"},
  };
  for (const auto& c : cases) {
    const auto [score, translation] = best(c.segment);
    EXPECT_EQ(readSegment(translation).text, c.translation) << automation::toUtf8(c.segment);
    EXPECT_EQ(looks(translation), c.looks) << automation::toUtf8(c.segment);
  }
  EXPECT_EQ(readSegment(best(u"{\\rtf1\\fs36 Press {\\b Save} now}").second).looks.at(0).format.size, 18)
      << "in the sentence's size";
}

TEST(InlineCodes, MarkupGivesItsTextAndCodesWithTheirPairingAndIdentity) {
  const std::vector<MarkupPiece> pieces = markupPieces(
      "a&amp;<![CDATA[<b>]]><bpt i=\"2\" x=\"7\">&lt;b&gt;<sub>alt</sub></bpt>b<ept i=\"2\"/><!-- c -->"
      "<ph x='3' type=\"a>b\"/><hi>h</hi><it pos=\"end\">x</it>&#x263A;");
  std::string shown;
  for (const MarkupPiece& p : pieces)
    shown += p.type == MarkupPiece::Type::Text ? p.text
             : p.type == MarkupPiece::Type::Open ? "[" + p.text + std::to_string(p.i) + "x" + std::to_string(p.x)
             : p.type == MarkupPiece::Type::Close ? "]" + p.text
                                                  : "#" + p.text + "x" + std::to_string(p.x);
  EXPECT_EQ(shown, "a&<b>[bpt2x7b]ept#phx3[hi0x0h]hi]it\u263A");
  std::vector<int> ids;
  const std::vector<InlineCode> codes = codesOfMarkup("a<bpt i=\"1\" x=\"4\"/>b<ept i=\"1\"/><ph/><it pos=\"end\"/>", &ids);
  ASSERT_EQ(codes.size(), 3u);
  EXPECT_EQ(codes[0].kind, CodeKind::Format);
  EXPECT_EQ(codes[1].kind, CodeKind::Object);
  EXPECT_EQ(codes[2].kind, CodeKind::Format);
  EXPECT_EQ(ids, (std::vector<int>{4, 0, 0}));
}

}  // namespace
}  // namespace zeltapj::peers::lexaro
