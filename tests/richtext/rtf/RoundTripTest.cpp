// Tests that the writer's RTF reads back as the same document, also with every "\par" removed.
#include "core/TextUtils.h"
#include "richtext/rtf/Rtf.h"
#include "RtfTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeltapj::richtext::rtf {
namespace {

using automation::BStr;
using testing::codePages;
using testing::formatOf;

// Writes documents as RTF, reads them back and compares the two. A table of cases is turned into
// documents by appending runs and then setting the end mark, and each document goes through two
// tests: one with the RTF as written, one with the paragraph words cut out. The writer tests at
// the end look at the RTF itself, because a wasteful or non-standard output could still read back
// correctly.
struct Run {
  BStr text;
  Format format;
  bool asian = false;
};

// The end mark has a format and an Asian flag of its own, separate from the runs, so even a
// document without text has something to keep. The name becomes part of the test's name and may
// hold only letters, digits and underscores.
struct DocumentCase {
  std::string name;
  std::vector<Run> runs;
  Format endMark;
  bool endMarkAsian = false;
};

Format base() {
  Format f;
  f.westernFont = {u"Arial", 0};
  f.asianFont = {u"ＭＳ 明朝", 128};
  return f;
}

// Returns the base format with one change applied, so a case shows just the properties in which it
// differs.
template <typename Change>
Format with(Change change) {
  Format f = base();
  change(f);
  return f;
}

Document build(const DocumentCase& c) {
  Document doc;
  for (const Run& run : c.runs) doc.append(run.text, run.format, run.asian);
  doc.setEndMarkFormat(c.endMark);
  // The item at index length() is the end mark, so this must come after the runs are appended;
  // earlier, the index would mean another item.
  doc.setAsianText(doc.length(), c.endMarkAsian);
  return doc;
}

std::vector<DocumentCase> documents() {
  const Format b = base();
  return {
      {"Empty", {}, b},
      {"EmptyWithFormattedEndMark", {}, with([](Format& f) { f.bold = true; f.size = 24; f.fontColour = 0xFF; }), true},
      {"Toggles",
       {{u"plain ", b},
        {u"bold ", with([](Format& f) { f.bold = true; })},
        {u"italic ", with([](Format& f) { f.italic = true; })},
        {u"under ", with([](Format& f) { f.underline = true; })},
        {u"emboss ", with([](Format& f) { f.emboss = true; })},
        {u"shadow", with([](Format& f) { f.shadow = true; f.bold = true; f.italic = true; })},
        {u"struck", with([](Format& f) { f.strikethrough = true; })},
        {u"struck bold", with([](Format& f) { f.strikethrough = true; f.bold = true; })}},
       b},
      {"Offsets",
       {{u"x", with([](Format& f) { f.offset = 30; })},
        {u"2", with([](Format& f) { f.offset = -25; })},
        {u"a", with([](Format& f) { f.offset = 12.5f; })},
        {u"b", with([](Format& f) { f.offset = -33.3f; })},
        {u"c", with([](Format& f) { f.offset = 100; })},
        // superscript and subscript drawn smaller, next to offsets at full size of one value
        {u"d", with([](Format& f) { f.offset = 30; f.reducedScript = true; })},
        {u"e", with([](Format& f) { f.offset = 30; })},
        {u"f", with([](Format& f) { f.offset = -25; f.reducedScript = true; })},
        {u"g", with([](Format& f) { f.offset = -33.3f; f.reducedScript = true; })},
        {u"h", with([](Format& f) { f.offset = -33.3f; })},
        {u"i", with([](Format& f) { f.offset = 12.5f; f.reducedScript = true; })},
        {u"j", with([](Format& f) { f.offset = 0.01f; })},
        {u"k", with([](Format& f) { f.offset = 30; f.size = 11.3f; })}},
       with([](Format& f) { f.offset = 7.25f; f.reducedScript = true; })},
      {"SizesAndColours",
       {{u"s", with([](Format& f) { f.size = 10.5f; })},
        {u"t", with([](Format& f) { f.size = 11.3f; })},
        {u"u", with([](Format& f) { f.size = 0.25f; })},
        {u"v", with([](Format& f) { f.size = 20000; })},
        {u"w", with([](Format& f) { f.fontColour = 0x123456; })},
        {u"x", with([](Format& f) { f.fontColour = static_cast<std::int32_t>(0x80000008u); })},
        {u"y", with([](Format& f) { f.fontColour = 0x123456; f.attribute3 = -7; f.attribute4 = 2147483647; })}},
       b},
      {"FontsAndFlags",
       {{u"Western ", b},
        {u"日本語", b, true},
        {u"中文", with([](Format& f) { f.asianFont = {u"宋体", 134}; }), true},
        {u"한국어", with([](Format& f) { f.asianFont = {u"굴림", 129}; }), true},
        {u"繁體", with([](Format& f) { f.asianFont = {u"新細明體", 136}; }), true},
        // a Western run in a font whose character set is Asian keeps its flag
        {u"ABC", with([](Format& f) { f.westernFont = {u"ＭＳ ゴシック", 128}; })},
        // an Asian run whose Asian font is a Western one
        {u"xyz", with([](Format& f) { f.asianFont = {u"Arial", 0}; }), true},
        {u"Ελληνικά", with([](Format& f) { f.westernFont = {u"Arial Greek", 161}; })},
        {u"odd", with([](Format& f) { f.westernFont = {u"", -5}; f.asianFont = {u"a;b\\c{d}", 300}; })}},
       b, true},
      {"Characters",
       {{u"{braces} back\\slash \\par \\pard;", b},
        {u"tab\there\vline\r\npara\r\n\r\nend", b},
        {u"café €1 ¥ \u00a0\u2014", b},
        {u"😀 \U0001F600", b},
        {BStr(u"lone\xD800 x\xDC00y\x01\x7f\uFFFD"), b},
        {u"¥〜～", b, true},
        {u"0123 4", with([](Format& f) { f.bold = true; })}},
       with([](Format& f) { f.italic = true; })},
      // the last paragraph break is a paragraph of its own, not the end mark
      {"EndsWithAParagraphBreak", {{u"one\r\n", b}, {u"\r\n", with([](Format& f) { f.bold = true; })}}, b},
  };
}

class RoundTripTest : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(RoundTripTest, ReadsBackTheSameDocument) {
  const Document doc = build(GetParam());
  const BStr rtf = write(doc, codePages());
  // The header has to follow \ansi directly, which is what code that splices by text search relies
  // on.
  EXPECT_TRUE(rtf.starts_with(u"{\\rtf1\\ansi" + writeHeader(doc, codePages()))) << automation::toUtf8(rtf);
  EXPECT_TRUE(rtf.ends_with(u"}"));
  const Document back = read(rtf, codePages());
  EXPECT_EQ(firstDifference(doc, back), "") << automation::toUtf8(rtf);
  // Writing the document that was read must give the identical string. This also catches
  // differences in the output that the comparison of documents does not report.
  EXPECT_EQ(write(back, codePages()), rtf);
  EXPECT_EQ(roundTripFault(rtf, codePages()), "");
}

// The link to the translation memory removes every "\par" from the RTF it sends; what is left
// must read as the same characters with the same formats, without the paragraph breaks.
TEST_P(RoundTripTest, KeepsEverythingButParagraphsWhenParIsRemoved) {
  const Document doc = build(GetParam());
  // The case named Characters has \par and \pard as ordinary text, and they must survive this
  // removal. The writer therefore can't escape a backslash as a doubled one in front of those
  // letters, since the second backslash and the letters would be cut out with the real paragraph
  // words.
  const BStr stripped = core::RemoveAll(write(doc, codePages()), u"\\par", true);
  Document expected;
  for (std::size_t i = 0; i < doc.length(); ++i) {
    const CharItem& item = doc.item(i);
    // Paragraph breaks are items of their own, so leaving them out keeps the format and flag of
    // every other item.
    if (item.text != kParagraphText) expected.append(item.text, doc.formats().at(item.formatIndex), item.asianText);
  }
  expected.setEndMarkFormat(formatOf(doc, doc.length()));
  // The end mark moves forward when breaks are dropped, so it is at expected.length() here and at
  // doc.length() in the source.
  expected.setAsianText(expected.length(), doc.item(doc.length()).asianText);
  EXPECT_EQ(firstDifference(expected, read(stripped, codePages())), "") << automation::toUtf8(stripped);
}

INSTANTIATE_TEST_SUITE_P(Documents, RoundTripTest, ::testing::ValuesIn(documents()),
                         [](const auto& param) { return param.param.name; });

TEST(WriterTest, UsesStandardWordsAndTheFontsCodePage) {
  Document doc;
  Format f = base();
  f.bold = true;
  f.size = 10;
  f.fontColour = 0x0000FF;
  doc.append(u"日本", f, true);
  f.bold = false;
  f.offset = 30;
  f.reducedScript = true;
  doc.append(u"é", f, false);
  doc.setEndMarkFormat(f);
  const BStr rtf = write(doc, codePages());
  EXPECT_NE(rtf.find(u"{\\f1\\fnil\\fcharset128 \\'82\\'6c\\'82\\'72 \\'96\\'be\\'92\\'a9;}"), BStr::npos)
      << automation::toUtf8(rtf);
  EXPECT_NE(rtf.find(u"{\\colortbl;\\red255\\green0\\blue0;}"), BStr::npos);
  EXPECT_NE(rtf.find(u"\\plain\\b\\cf1\\fs20\\f0\\dbch\\af1\\'93\\'fa\\'96\\'7b"), BStr::npos) << automation::toUtf8(rtf);
  // The next run states only what changes.
  EXPECT_NE(rtf.find(u"\\'7b\\b0\\super\\loch\\'e9\\par"), BStr::npos) << automation::toUtf8(rtf);
  EXPECT_EQ(rtf.find(u"zpj"), BStr::npos);  // nothing here needs more than the standard words
}

TEST(WriterTest, OffsetsAndStrikethroughInTheWordsOtherReadersKnow) {
  // Superscript and subscript drawn smaller are \super and \sub; an offset at full size is
  // \up or \dn in half points of the text's size, with the exact percentage beside them only
  // where the half points do not give it back.
  struct Case {
    const char* name;
    float offset;
    bool reduced;
    bool strikethrough;
    const char16_t* words;
    bool exactOffsetWritten;
  };
  for (const Case& c : {
           Case{"superscript", 30, true, false, u"\\super\\", false},
           Case{"subscript", -25, true, false, u"\\sub\\", false},
           Case{"raised", 25, false, false, u"\\up6\\", false},  // 25 % of 12 points: 3 points
           Case{"lowered", -25, false, false, u"\\dn6\\", false},
           Case{"raised by a share that half points round off", 30, false, false, u"\\up7\\", true},
           Case{"struck through", 0, false, true, u"\\strike\\", false},
       }) {
    SCOPED_TRACE(c.name);
    Document doc;
    Format f = base();
    f.offset = c.offset;
    f.reducedScript = c.reduced;
    f.strikethrough = c.strikethrough;
    doc.append(u"x", f, false);
    doc.append(u"y", base(), false);
    const BStr rtf = write(doc, codePages());
    EXPECT_NE(rtf.find(c.words), BStr::npos) << automation::toUtf8(rtf);
    if (!c.exactOffsetWritten) {
      EXPECT_NE(rtf.find(c.strikethrough ? u"\\strike0 y" : u"\\nosupersub y"), BStr::npos) << automation::toUtf8(rtf);
    }
    EXPECT_EQ(rtf.find(u"zpjoffset") != BStr::npos, c.exactOffsetWritten) << automation::toUtf8(rtf);
    EXPECT_EQ(firstDifference(doc, read(rtf, codePages())), "");
  }
}

TEST(WriterTest, StatesOnlyChangesAndWritesARunThatReturnsAsAGroup) {
  Document doc;
  Format f = base();
  doc.append(u"one ", f, false);
  // The format stays the same and only the flag changes, so \dbch is all that the group around
  // this character has to state.
  doc.append(u"日", f, true);  // differs from what follows only in its mode
  doc.append(u" two ", f, false);
  Format bold = f;
  bold.bold = true;
  doc.append(u"three", bold, false);  // between two runs of one format
  doc.append(u" four", f, false);
  const BStr rtf = write(doc, codePages());
  // Closing a group restores the state before it, so the text after each group needs no words to
  // switch \dbch or bold off again.
  EXPECT_NE(rtf.find(u"one {\\dbch\\'93\\'fa} two {\\b three} four"), BStr::npos) << automation::toUtf8(rtf);
  // The first and the last place found are the same only if the word does not occur twice.
  EXPECT_EQ(rtf.find(u"\\plain"), rtf.rfind(u"\\plain")) << "the whole format is written once";
  EXPECT_EQ(firstDifference(doc, read(rtf, codePages())), "");
}

}  // namespace
}  // namespace zeltapj::richtext::rtf
