// Paragraphs made from text as TextRange.Text writes them, and the tag list's rules.
#include <gtest/gtest.h>

#include "powerpoint/presentation/Tags.h"
#include "powerpoint/presentation/TextModel.h"

namespace zeltapj::peers::powerpoint::presentation {
namespace {

using automation::BStr;

// Checks how plain text becomes paragraphs and how a tag list treats names. model() supplies a
// centred paragraph with one bold run and a second paragraph that has no runs, and
// paragraphsForText lays new text over them, so the properties expected below are its literals.
// The tag test drives one Tags object and the Revision shared with it, and its steps build on each
// other.
std::vector<Paragraph> model() {
  TextRun bold;
  bold.text = u"Old";
  bold.format.bold = true;
  bold.sourceXml = "<a:r><a:rPr b=\"1\"/><a:t>Old</a:t></a:r>";
  Paragraph first{{bold}, "<a:pPr algn=\"ctr\"/>", ""};
  Paragraph second{{}, "<a:pPr lvl=\"1\"/>", "<a:endParaRPr/>"};
  return {first, second};
}

TEST(TextModelTest, TextSplitsIntoParagraphsAndBreaksKeepingTheModelsProperties) {
  struct Case {
    BStr text;
    std::vector<BStr> paragraphs;
  };
  const Case cases[] = {
      {u"One", {u"One"}},
      {u"One\rTwo", {u"One", u"Two"}},
      {u"One\r\nTwo\nThree", {u"One", u"Two", u"Three"}},
      {u"Line\vbreak", {u"Line\vbreak"}},
      {u"", {u""}},
      {u"End\r", {u"End", u""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(automation::toUtf8(c.text));
    const std::vector<Paragraph> out = paragraphsForText(c.text, model());
    // A wrong count ends the test here, because the loop indexes c.paragraphs up to out.size().
    ASSERT_EQ(out.size(), c.paragraphs.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(out[i].text(), c.paragraphs[i]);
      // Paragraph properties come from the paragraph replaced, the last one's past the end.
      EXPECT_EQ(out[i].propertiesXml, i == 0 ? "<a:pPr algn=\"ctr\"/>" : "<a:pPr lvl=\"1\"/>");
      // In "One\rTwo" the second model paragraph has no run to copy from, yet "Two" must still
      // come out bold.
      for (const TextRun& run : out[i].runs) EXPECT_EQ(run.format.bold, true);
    }
  }
  const std::vector<Paragraph> broken = paragraphsForText(u"a\vb", model());
  // The break is a run of its own, so "a\vb" gives text, break, text.
  ASSERT_EQ(broken[0].runs.size(), 3u);
  EXPECT_EQ(broken[0].runs[1].kind, RunKind::LineBreak);
  EXPECT_EQ(textOf(paragraphsForText(u"x\ry\vz", model())), u"x\ry\vz");
}

TEST(TagsTest, NamesAreUpperCaseAndOneValueEach) {
  auto revision = std::make_shared<Revision>();
  Tags tags(revision);
  tags.add(u"zpjSource", u"first");
  tags.add(u"ZPJSOURCE", u"second");
  tags.add(u"other", u"x");
  ASSERT_EQ(tags.count(), 2u);
  EXPECT_EQ(tags.entries()[0].first, u"ZPJSOURCE");
  EXPECT_EQ(tags.value(u"zpjsource"), u"second");
  EXPECT_EQ(tags.value(u"missing"), u"");
  // Taken after the adds, so the first remove must leave it alone and only the second, which
  // matches OTHER, may raise it.
  const std::uint64_t before = revision->count;
  tags.remove(u"missing");
  EXPECT_EQ(revision->count, before);
  tags.remove(u"Other");
  EXPECT_EQ(tags.count(), 1u);
  EXPECT_GT(revision->count, before);
  EXPECT_TRUE(tags.changedSinceFile());
}

}  // namespace
}  // namespace zeltapj::peers::powerpoint::presentation
