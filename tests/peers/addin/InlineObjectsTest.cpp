// Fields and links inside a sentence on their way back from the editor: each field mark the
// source's field in order, a missing one where the source had it, links told apart by order.
#include "addin/zeltaj/InlineObjects.h"

#include "addin/zeltaj/RunsRtf.h"
#include "platform/fakes/FakeCodePages.h"

#include <gtest/gtest.h>

namespace zeltapj::peers::addin::zeltaj {
namespace {

using automation::BStr;
using powerpoint::presentation::RunKind;
using powerpoint::presentation::TextRun;

// The default XML names no field type and no link, so a plain run can be told from a field or a
// link by its XML alone.
TextRun text(BStr words, std::string xml = "<a:r><a:rPr lang=\"en-US\"/></a:r>") {
  TextRun run;
  run.text = std::move(words);
  run.sourceXml = std::move(xml);
  return run;
}

// The type goes into the XML, where shown() reads it back; the field's own text, such as "3", does
// not appear in the compared results.
TextRun field(BStr shown, std::string type) {
  TextRun run = text(std::move(shown), "<a:fld type=\"" + type + "\"/>");
  run.kind = RunKind::Field;
  return run;
}

// Stands for a field as the editor returns it: a single mark character, with XML that names no
// type. If it came back still a field but without the source's XML, shown() would print "[?]".
TextRun mark() {
  TextRun run = text(BStr(1, kFieldMark));
  run.kind = RunKind::Field;
  return run;
}

// The runs as text, each field as [its type].
std::string shown(const Runs& runs) {
  std::string out;
  for (const TextRun& run : runs) {
    if (run.kind != RunKind::Field) {
      out += automation::toUtf8(run.text);
      continue;
    }
    const std::size_t at = run.sourceXml.find("type=\"");
    // The 6 is the length of the search text, so the value starts right after the opening quote.
    // For slidenum the match is at 7, the value starts at 13 and the closing quote is at 21,
    // giving a length of 21 - 7 - 6 = 8.
    out += at == std::string::npos ? "[?]" : "[" + run.sourceXml.substr(at + 6, run.sourceXml.find('"', at + 6) - at - 6) + "]";
  }
  return out;
}

TEST(WithSourceFields, MarksBecomeTheSourcesFieldsInOrderAndMissingOnesGoWhereTheSourceHadThem) {
  const Runs pageOf = {text(u"Page "), field(u"3", "slidenum"), text(u" of 9, "), field(u"1/3/27", "datetime1"), text(u".")};
  const struct {
    const char* name;
    Runs source;
    Runs target;
    const char* result;
  } cases[] = {
      {"in the translation's order", pageOf, {mark(), text(u" am "), mark(), text(u" Seite")}, "[slidenum] am [datetime1] Seite"},
      {"a mark past the fields is the last again", {text(u"At "), field(u"3", "slidenum")}, {mark(), text(u" / "), mark()},
       "[slidenum] / [slidenum]"},
      {"none kept: where the source had them", pageOf, {text(u"Seite von 9, am.")}, "Seite [slidenum] von 9, am [datetime1]."},
      {"at the start", {field(u"3", "slidenum"), text(u" slides")}, {text(u"Folien")}, "[slidenum] Folien"},
      {"at the end", {text(u"Slide "), field(u"3", "slidenum")}, {text(u"Folie")}, "Folie [slidenum]"},
      {"one kept, one put back", pageOf, {text(u"Seite "), mark(), text(u" von 9.")}, "Seite [slidenum] von 9 [datetime1]."},
      {"no field in the source: the mark stays as typed", {text(u"Plain")}, {text(u"A "), mark()}, "A \xEF\xBF\xBC"},
      {"an empty target stays empty", pageOf, {}, ""},
  };
  // The target is the first argument, the source the second. Where the source has no field, the
  // expected bytes are U+FFFC in UTF-8; shown() prints text only for runs that are not fields, so
  // that mark must come back as ordinary text.
  for (const auto& c : cases) EXPECT_EQ(shown(withSourceFields(c.target, c.source)), c.result) << c.name;
}

TEST(RtfToRuns, LinksOfOneLookGoToTheWordsInTheirOrderAndOnlyThere) {
  // The two links differ only in their words and relationship id, so in the editor's text, where
  // both are just underlined, order alone tells them apart.
  const Runs source = {text(u"See "), text(u"one", "<a:r><a:rPr><a:hlinkClick r:id=\"rId1\"/></a:rPr></a:r>"), text(u" and "),
                       text(u"two", "<a:r><a:rPr><a:hlinkClick r:id=\"rId2\"/></a:rPr></a:r>"), text(u".")};
  const platform::fakes::FakeCodePages codePages;
  const Runs runs = rtfToRuns(u"{\\rtf1\\ansi\\fs36 Voir {\\ul un} et {\\ul deux}.}", source, codePages);
  // The two underlined words and the three plain stretches around them make five runs. The indexes
  // below rely on that, so a different count ends the test here.
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[1].text, u"un");
  EXPECT_NE(runs[1].sourceXml.find("rId1"), std::string::npos) << runs[1].sourceXml;
  EXPECT_EQ(runs[3].text, u"deux");
  EXPECT_NE(runs[3].sourceXml.find("rId2"), std::string::npos) << runs[3].sourceXml;
  for (const std::size_t plain : {0, 2, 4}) EXPECT_EQ(runs[plain].sourceXml.find("hlinkClick"), std::string::npos) << plain;
  EXPECT_NE(runsToRtf(source, codePages).find(u"\\ul one"), BStr::npos) << "the box shows a link underlined";
}

}  // namespace
}  // namespace zeltapj::peers::addin::zeltaj
