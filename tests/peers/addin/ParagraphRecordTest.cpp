// The kept source of a paragraph: its runs through the tag text and back with every attribute
// set or left to inheritance, tag text that is not the add-in's refused, and a kept record
// set aside once the paragraph was edited outside the editor.
#include <gtest/gtest.h>

#include "addin/zeltaj/ParagraphRecord.h"
#include "addin/zeltaj/RunCodec.h"
#include "automation/Error.h"

namespace zeltapj::peers::addin::zeltaj {
namespace {

using automation::BStr;
using powerpoint::presentation::Paragraph;
using powerpoint::presentation::RunKind;
using powerpoint::presentation::Shape;
using powerpoint::presentation::TextBody;
using powerpoint::presentation::TextRun;
using powerpoint::presentation::Typeface;

TextRun textRun(BStr text) {
  TextRun run;
  run.text = std::move(text);
  return run;
}

TEST(RunCodec, RunsComeBackWithEveryAttributeAndTheSeparatorsInTheirText) {
  TextRun full = textRun(u"a|b;c%d 日本");
  full.format.bold = true;
  full.format.italic = false;
  full.format.underline = true;
  full.format.emboss = false;
  full.format.shadow = true;
  full.format.attribute4 = -7;
  full.format.attribute3 = 3;
  full.format.offset = -25.5f;
  full.format.colour = 0x00FF8040;
  full.format.asianFont = Typeface{u"MS Gothic", 128};
  full.format.westernFont = Typeface{u"", 0};
  full.format.size = 10.5f;
  full.sourceXml = "<a:r><a:rPr lang=\"de-DE\"/><a:t>x</a:t></a:r>";
  TextRun lineBreak;
  lineBreak.kind = RunKind::LineBreak;
  lineBreak.text = u"\v";
  TextRun field = textRun(u"3");
  field.kind = RunKind::Field;
  // Characters an XML attribute cannot hold as they stand: controls, a tab and line ends, the
  // two non-characters and lone surrogates, beside a pair that makes one character.
  const TextRun controls = textRun(u"a\x01\tb\r\n\uFFFE\uFFFF\xD800x\xDC00\xD83D\xDE00%0B");
  const std::vector<TextRun> cases[] = {{},     {textRun(u"")},  {full}, {textRun(u"plain"), lineBreak, field, full},
                                        {controls}};
  for (const auto& runs : cases) {
    const BStr encoded = encodeRuns(runs);
    EXPECT_EQ(decodeRuns(encoded), runs) << automation::toUtf8(encoded);
    for (std::size_t i = 0; i < encoded.size(); ++i) {
      const char16_t c = encoded[i];
      const bool high = c >= 0xD800 && c <= 0xDBFF;
      const bool low = c >= 0xDC00 && c <= 0xDFFF;
      EXPECT_TRUE(c >= 0x20 && c != 0xFFFE && c != 0xFFFF && !low &&
                  (!high || (i + 1 < encoded.size() && encoded[i + 1] >= 0xDC00 && encoded[i + 1] <= 0xDFFF)))
          << "character " << i << " of " << automation::toUtf8(encoded);
      if (high) ++i;
    }
  }
  EXPECT_NE(encodeRuns({lineBreak}).find(u"B|%0B|"), BStr::npos) << "the line break's own escape";
}

TEST(RunCodec, TextThatIsNotAKeptSourceIsRefused) {
  for (const char16_t* text : {u"T|x", u"X|x|||||||||||||||", u"T|x|2||||||||||||||", u"T|%zz||||||||||||||||",
                               u"T|%u00||||||||||||||||", u"T|x%||||||||||||||||",
                               u"T|x||||||||||||||abc|"}) {
    try {
      (void)decodeRuns(text);
      ADD_FAILURE() << automation::toUtf8(text);
    } catch (const automation::Error& e) {
      EXPECT_EQ(e.number(), 13) << automation::toUtf8(text);
    }
  }
}

class ParagraphRecordTest : public ::testing::Test {
 protected:
  ParagraphRecordTest() { setText(u"Hello world. Second one."); }
  void setText(BStr text) {
    Paragraph p;
    p.runs.push_back(textRun(std::move(text)));
    shape.text = TextBody(nullptr, {p}, "");
  }

  Shape shape;
};

TEST_F(ParagraphRecordTest, AKeptRecordDescribesTheSlideUntilItsTextIsEditedOutside) {
  ParagraphRecord record = paragraphRecord(shape, 0);
  ASSERT_EQ(record.segments.size(), 2u);
  EXPECT_FALSE(record.kept);
  // The first sentence translated, as a save leaves it.
  record.segments[0].targetLength = 5;
  setText(u"Hallo Second one.");
  keepRecord(shape, 0, record);
  const ParagraphRecord kept = paragraphRecord(shape, 0);
  EXPECT_TRUE(kept.kept);
  EXPECT_EQ(kept.segments, record.segments);
  EXPECT_EQ(kept.currentRanges(), (std::vector<segmenting::TextRange>{{0, 5}, {6, 11}}));

  // An edit of the untranslated sentence, or a target of another length, no longer fits.
  for (const char16_t* edited : {u"Hallo Second two.", u"Hallo! Second one.", u"Hallo Second one. More."}) {
    setText(edited);
    const ParagraphRecord fresh = paragraphRecord(shape, 0);
    EXPECT_FALSE(fresh.kept) << automation::toUtf8(edited);
    EXPECT_FALSE(fresh.anyTranslated());
    EXPECT_EQ(fresh.sourceText(), BStr(edited));
  }

  // Malformed segment lists are set aside as well.
  setText(u"Hallo Second one.");
  for (const char16_t* list : {u"", u"0,12", u"0,12,x", u"0,99,5", u"13,11,-;0,12,5", u"0,0,5"}) {
    shape.tags.add(segmentsTagName(0), list);
    EXPECT_FALSE(paragraphRecord(shape, 0).kept) << automation::toUtf8(list);
  }
}

// A field is one object of its sentence: the points of its own text end no sentence, and a
// stretch of fields alone is no segment.
TEST_F(ParagraphRecordTest, FieldsEndNoSentenceAndAloneMakeNone) {
  TextRun field = textRun(u"v. 2. Draft");
  field.kind = powerpoint::presentation::RunKind::Field;
  Paragraph p;
  p.runs = {textRun(u"Made with "), field, textRun(u" today. Next one.")};
  Paragraph alone;
  alone.runs = {textRun(u" "), field};
  shape.text = TextBody(nullptr, {p, alone}, "");
  EXPECT_EQ(paragraphRecord(shape, 0).segments,
            (std::vector<SegmentState>{{{0, 28}, std::nullopt}, {{29, 9}, std::nullopt}}));
  EXPECT_TRUE(paragraphRecord(shape, 1).segments.empty());
}

TEST_F(ParagraphRecordTest, ARecordWithNothingTranslatedLeavesNoTagAndForgetCountsParagraphs) {
  ParagraphRecord record = paragraphRecord(shape, 0);
  shape.tags.add(u"OTHER", u"kept");
  keepRecord(shape, 0, record);
  EXPECT_EQ(shape.tags.count(), 1u);
  record.segments[1].targetLength = 3;
  keepRecord(shape, 0, record);
  EXPECT_EQ(shape.tags.count(), 3u);
  EXPECT_EQ(forgetRecords(shape), 1u);
  EXPECT_EQ(shape.tags.count(), 1u) << "other programs' tags stay";
  EXPECT_EQ(shape.tags.value(u"OTHER"), u"kept");
}

}  // namespace
}  // namespace zeltapj::peers::addin::zeltaj
