// A unit's text as a TMX segment and back: visible text apart from the RTF codes, the codes as
// paired or isolated inline elements, and the same text and formatting read back.
#include "lexaro/TmxSegment.h"

#include "lexaro/InlineCodes.h"
#include "lexaro/MachineCodePages.h"
#include "lexaro/PlainText.h"
#include "lexaro/TmxReader.h"
#include "richtext/Document.h"
#include "richtext/rtf/Rtf.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace zeltapj::peers::lexaro {
namespace {

using automation::BStr;
using automation::BStrView;

std::string unescaped(std::string text) {
  for (const auto& [from, to] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&#xD;", "\r"}, {"&amp;", "&"}})
    for (std::size_t at; (at = text.find(from)) != std::string::npos;)
      text.replace(at, std::string(from).size(), to);
  return text;
}

// The segment's text outside its elements (our own markup never nests them).
std::string textOf(const std::string& markup) {
  static const std::regex element(R"(<\w+[^>]*/>|<(\w+)[^>]*>[^<]*</\1>)");
  return unescaped(std::regex_replace(markup, element, ""));
}

// The unit the memory reads from the segment.
ReadUnit readBack(const std::string& markup) {
  const MemoryContent content = readTmx(
      "<tmx version=\"1.4\"><header srclang=\"en\"/><body><tu><tuv xml:lang=\"en\"><seg>" + markup +
      "</seg></tuv></tu></body></tmx>");
  return content.units.at(0);
}

richtext::Format font(const char16_t* name, std::int16_t charset) {
  richtext::Format f;
  f.size = 12;
  f.westernFont = {name, charset};
  f.asianFont = {u"MS Mincho", 128};
  return f;
}

BStr boxRtf() {
  richtext::Document document;
  richtext::Format plain = font(u"Arial", 0);
  richtext::Format bold = plain;
  bold.bold = true;
  document.append(u"Save ", plain, false);
  document.append(u"the {file}", bold, false);
  document.append(u" now \u00e9\\ ", plain, false);
  document.append(u"\u4fdd\u5b58", plain, true);
  document.setEndMarkFormat(plain);
  BStr rtf = richtext::rtf::write(document, machineCodePages());
  // As clients store it: without its paragraph words.
  for (std::size_t at; (at = rtf.find(u"\\par")) != BStr::npos;) rtf.erase(at, 4);
  return rtf;
}

struct SegmentCase {
  const char* name;
  BStr unit;
  std::string text;  // the segment's text outside its elements
};

class SegmentCases : public ::testing::TestWithParam<SegmentCase> {};

std::vector<CodeKind> kindsOf(const std::vector<InlineCode>& codes) {
  std::vector<CodeKind> kinds;
  for (const InlineCode& code : codes) kinds.push_back(code.kind);
  return kinds;
}

TEST_P(SegmentCases, TextStandsApartFromCodesAndReadsBackTheSame) {
  const SegmentCase& c = GetParam();
  const std::string markup = segmentMarkup(c.unit);
  EXPECT_EQ(textOf(markup), c.text) << markup;
  for (const char* rtf : {"\\rtf", "\\plain", "\\f0", "\\b ", "\\line", "\\tab"})
    EXPECT_EQ(markup.find(rtf), std::string::npos) << "no RTF: " << markup;

  const ReadUnit read = readBack(markup);
  const BStr& back = read.unit.sourceRtf;
  const SegmentText before = readSegment(c.unit);
  const SegmentText after = readSegment(back);
  EXPECT_EQ(after.text, before.text) << automation::toUtf8(back);
  // The memory matches on the shown text, and the codes read back are the sentence's.
  EXPECT_EQ(read.sourceText, before.text);
  EXPECT_EQ(read.foldedSource, before.folded);
  EXPECT_EQ(kindsOf(codesOfMarkup(read.unit.record.sourceMarkup)), kindsOf(codesOfSegment(before))) << markup;
  // Once read back, the segment is written the same way again.
  const std::string again = read.unit.record.sourceMarkup.empty() ? segmentMarkup(back) : read.unit.record.sourceMarkup;
  EXPECT_EQ(again, markup);
}

INSTANTIATE_TEST_SUITE_P(
    Units, SegmentCases,
    ::testing::Values(
        SegmentCase{"Plain", u"Fish & <chips> \"now\"", "Fish & <chips> \"now\""},
        SegmentCase{"TheBoxsRtf", boxRtf(), "Save the {file} now \u00e9\\ \u4fdd\u5b58"},
        SegmentCase{"CodePageBytesUnicodeAndWords",
                    u"{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset128 MS Gothic;}}"
                    u"\\f0 caf\\'e9\\emdash\\tab x\\uc2\\u8364\\'80\\'80 {\\dbch\\f1 \\'82\\'a0}\\uc0\\u8364 1}",
                    "caf\u00e9\u2014\tx\u20ac \u3042\u20ac1"},
        SegmentCase{"UnbalancedGroups", u"{\\rtf1 a}}{\\b b", "ab"},
        SegmentCase{"BreaksAndHyphens",
                    u"{\\rtf1 one\\line two\\cell three\r\nfour\\-five\\~six\\_seven{\\*\\x \\par}}",
                    "one\ntwo\tthreefour\u00adfive\u00a0six\u2011seven"},
        SegmentCase{"FieldInstructionsAreCode",
                    u"{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt here}}.}", "see here."}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SegmentMarkup, StretchesInAnotherLookArePairsAndFieldsPlaceholdersTiedBySourceAndTranslation) {
  WrittenCodes source;
  const std::string markup = segmentMarkup(
      u"{\\rtf1\\ansi\\f0 one \\b two\\b0  three {\\i four five} {\\b six} seven \\u65532? eight nine ten}", nullptr,
      &source);
  EXPECT_EQ(markup,
            "one <bpt i=\"1\" x=\"1\" type=\"bold\"/>two<ept i=\"1\"/> three "
            "<bpt i=\"2\" x=\"2\" type=\"italic\"/>four five<ept i=\"2\"/> <bpt i=\"3\" x=\"3\" type=\"bold\"/>six"
            "<ept i=\"3\"/> seven <ph x=\"4\" type=\"x-field\"/> eight nine ten");
  // The translation's codes take the x of the source's code of their look, wherever they stand.
  EXPECT_EQ(segmentMarkup(u"{\\rtf1\\ansi\\f0 \\u65532? eins {\\i vier} zwei {\\b sechs} drei {\\ul neu} "
                          u"sieben acht neun zehn}",
                          &source),
            "<ph x=\"4\" type=\"x-field\"/> eins <bpt i=\"1\" x=\"2\" type=\"italic\"/>vier<ept i=\"1\"/> zwei "
            "<bpt i=\"2\" x=\"1\" type=\"bold\"/>sechs<ept i=\"2\"/> drei <bpt i=\"3\" x=\"5\" type=\"ulined\"/>neu"
            "<ept i=\"3\"/> sieben acht neun zehn");
  // Blanks between words of one look stay inside their pair; a sentence in one look has none.
  EXPECT_EQ(segmentMarkup(u"{\\rtf1 a b {\\b c d} e f g}"), "a b <bpt i=\"1\" x=\"1\" type=\"bold\"/>c d<ept i=\"1\"/> e f g");
  EXPECT_EQ(segmentMarkup(u"{\\rtf1\\b all bold\\par}"), "all bold");
  EXPECT_EQ(segmentMarkup(u"Plain \uFFFC & <b>"), "Plain <ph x=\"1\" type=\"x-field\"/> &amp; &lt;b&gt;");
}

// A segment this program wrote before, with its RTF inside the codes, still reads as RTF.
TEST(TextsOfSegment, OldSegmentsHoldingRtfReadAsRtf) {
  const ReadUnit read = readBack("<bpt i=\"1\">{\\rtf1\\ansi\\f0 </bpt>one <bpt i=\"2\">\\b </bpt>two<ept i=\"2\"/>"
                                 "<bpt i=\"3\">\\b0 </bpt> three<ept i=\"3\"/><ept i=\"1\">}</ept>");
  const SegmentText text = readSegment(read.unit.sourceRtf);
  EXPECT_EQ(text.text, u"one two three");
  ASSERT_EQ(text.looks.size(), 13u);
  EXPECT_TRUE(text.looks[4].format.bold);
  EXPECT_FALSE(text.looks[0].format.bold);
}

TEST(TextsOfSegment, RtfInCodesShowsWhatTheRichTextReaderShowsSoThatTheUnitReadsAgainAlike) {
  // Text in the codes makes the RTF itself tell what is shown; a font table opened after text in
  // its group is hidden by the reader, and the unit written without RTF must show the same.
  const ReadUnit read = readBack("<bpt i=\"1\">{\\rtf1 ab{cd\\fonttbl{\\f1 Hidden;}}ef </bpt>Datei<ept i=\"1\">}</ept>");
  EXPECT_EQ(read.sourceText, normalisedText(plainTextOf(read.unit.sourceRtf)));
  EXPECT_EQ(readBack(segmentMarkup(read.unit.sourceRtf)).sourceText, read.sourceText);
  // A character XML cannot hold reads as the U+FFFD it is written as.
  const ReadUnit control = readBack("<bpt i=\"1\">{\\rtf1 ab\\u1?cd </bpt>Datei<ept i=\"1\">}</ept>");
  EXPECT_EQ(control.sourceText, u"ab\uFFFDcd Datei");
  EXPECT_EQ(readBack(segmentMarkup(control.unit.sourceRtf)).sourceText, control.sourceText);
  // A code may hide the text after it: what the reader shows, nothing here, is what is written.
  const ReadUnit hiding = readBack("<bpt i=\"1\">{\\rtf1\\tc1 </bpt>Save<ept i=\"1\">}</ept>");
  EXPECT_EQ(readBack(segmentMarkup(hiding.unit.sourceRtf)).sourceText, hiding.sourceText);
  // Text that begins as RTF does is no RTF: it keeps its characters.
  const ReadUnit literal = readBack("{\\rtf1 is how RTF begins");
  EXPECT_EQ(literal.sourceText, u"{\\rtf1 is how RTF begins");
  EXPECT_EQ(readBack(segmentMarkup(literal.unit.sourceRtf)).sourceText, literal.sourceText);
}

TEST(TextsOfSegment, ForeignCodesAreNoTextAndRtfTextIsEscaped) {
  // Another tool's codes leave the words; a placeholder stands as one object mark.
  EXPECT_EQ(textsOfSegment({{false, "Press "}, {true, "<b>", "bpt"}, {false, "Save"}, {true, "</b>", "ept"},
                            {false, " on "}, {true, "{slide}", "ph"}, {true, "<i>", "it"}})
                .unit,
            u"Press Save on \uFFFC");
  // Text next to a word is parted from it; braces, backslashes and non-ASCII are escaped.
  const SegmentTexts rtf =
      textsOfSegment({{true, "{\\rtf1\\b"}, {false, "1{\\}\u00e9"}, {true, "\\uc0"}, {false, "\u00e9"},
                      {true, "\\line"}, {false, "2\r\n"}, {true, "}"}});
  EXPECT_EQ(rtf.unit, u"{\\rtf1\\b 1\\{\\u92?\\}\\u233?\\uc0\\u233\\line 2\r\n}");
  EXPECT_EQ(rtf.shown, u"1{\\}\u00e9\u00e9 2");  // the final line end shows nothing
}

}  // namespace
}  // namespace zeltapj::peers::lexaro
