// Open and save keep every part and byte the model does not change; changed text bodies and
// tags go where PowerPoint keeps them.
#include <gtest/gtest.h>

#include "PackageFiles.h"
#include "powerpoint/pptx/Package.h"
#include "powerpoint/pptx/PackageError.h"
#include "powerpoint/pptx/PresentationReader.h"
#include "powerpoint/pptx/PresentationWriter.h"
#include "powerpoint/pptx/XmlCharacters.h"
#include "support/WellFormedPackage.h"

namespace zeltapj::peers::powerpoint::pptx {
namespace {

using presentation::Presentation;
using testing::minimalDeck;
using testing::readZip;
using testing::textShape;

// Writes a small deck, reads it into the presentation model, edits the model, saves it and
// compares the result with the source part by part. Most tests follow the same path: open, change
// text or tags through the model, writePresentation, then readZip for the exact bytes and a second
// open for the meaning. Comparing whole maps of parts also catches parts that were added or lost.
// Other tests cover saves that must fail without touching the target, and the strict XML check by
// itself.
const std::string kSlideOne =
    textShape(4, "Title 1",
              "<a:p><a:pPr algn=\"ctr\"/><a:r><a:rPr lang=\"en-US\" b=\"1\" dirty=\"0\"/><a:t>Keep me</a:t></a:r>"
              "<a:fld id=\"{1}\" type=\"slidenum\"><a:rPr lang=\"en-US\"/><a:t>1</a:t></a:fld></a:p>") +
    "<!-- a comment mentioning </p:txBody> -->" +
    textShape(5, "Body", "<a:p><a:r><a:rPr lang=\"en-US\" sz=\"2000\"/><a:t>Translate me</a:t></a:r></a:p>");

// Each test gets a folder of its own with a fresh two-slide deck at `original`; `saved` names a
// file that does not exist until a test writes it.
class PptxRoundTripTest : public ::testing::Test {
 protected:
  PptxRoundTripTest() { testing::writeZip(original, minimalDeck({kSlideOne, textShape(2, "Other", "<a:p/>")})); }
  std::shared_ptr<Presentation> open(const std::filesystem::path& file) { return readPresentation(Package::fromFile(file)); }

  // Declared before the two paths because members are initialised in this order and both paths are
  // built from it. The constructor body, which writes the deck, runs after all three.
  testing::ScratchFolder scratch;
  std::filesystem::path original = scratch / "original.pptx";
  std::filesystem::path saved = scratch / "saved.pptx";
};

// readZip gives uncompressed bytes by part name, so a different compression or entry order would
// not fail this, but a single changed byte in a part does.
TEST_F(PptxRoundTripTest, SavingWithoutChangesKeepsEveryPart) {
  auto p = open(original);
  writePresentation(*p, saved);
  EXPECT_EQ(readZip(saved), readZip(original));
}

// The XML comment between the two shapes holds a "</p:txBody>". A writer that found the bodies by
// plain text search would cut the slide there.
TEST_F(PptxRoundTripTest, OnlyTheChangedTextBodyIsRewritten) {
  auto p = open(original);
  presentation::TextBody& body = *p->slides[0]->shapes[1].text;
  // This is a copy: edits to it reach the model through setParagraphs below.
  auto paragraphs = body.paragraphs();
  // Holds a letter outside ASCII and the characters that XML must escape, so that encoding and
  // escaping are both checked in the written slide.
  paragraphs[0].runs[0].text = u"Übersetzt & <fertig>";
  paragraphs[0].runs[0].format.italic = true;
  body.setParagraphs(paragraphs);
  writePresentation(*p, saved);

  auto before = readZip(original);
  auto after = readZip(saved);
  const std::string slide = "/ppt/slides/slide1.xml";
  for (const auto& [name, bytes] : before) {
    if (name != slide) {
      EXPECT_EQ(after.at(name), bytes) << name;
    }
  }
  // The loop above shows that no part was lost; equal sizes show that none was added.
  EXPECT_EQ(after.size(), before.size());
  // Everything before the changed body, the comment and the first shape included, is as it was.
  const std::string& oldSlide = before.at(slide);
  const std::string& newSlide = after.at(slide);
  // The search starts at the shape's name, because the title's body comes first in the slide.
  const std::size_t bodyStart = oldSlide.find("<p:txBody>", oldSlide.find("name=\"Body\""));
  EXPECT_EQ(newSlide.substr(0, bodyStart), oldSlide.substr(0, bodyStart));
  // The edited shape is the last one, so its end and the tree's mark where the untouched remainder
  // begins.
  const std::string tail = "</p:sp></p:spTree>";
  EXPECT_EQ(newSlide.substr(newSlide.rfind(tail)), oldSlide.substr(oldSlide.rfind(tail)));
  // The new italic attribute joins the language and size that the run already had; rebuilding the
  // properties from the model must not lose those.
  EXPECT_NE(newSlide.find("<a:rPr lang=\"en-US\" sz=\"2000\" i=\"1\"/><a:t>Übersetzt &amp; &lt;fertig&gt;</a:t>"),
            std::string::npos)
      << newSlide;

  auto reread = open(saved);
  EXPECT_EQ(reread->slides[0]->shapes[1].text->text(), u"Übersetzt & <fertig>");
  // The field's text counts as part of the paragraph: "Keep me" followed by the slide number "1".
  EXPECT_EQ(reread->slides[0]->shapes[0].text->text(), u"Keep me1");
  // A second save starts from the written file.
  writePresentation(*reread, scratch / "again.pptx");
  EXPECT_EQ(readZip(scratch / "again.pptx"), after);
}

// Changing one run rewrites the whole body, so what the edit did not touch has to come through the
// rewrite: the alignment, the run's `dirty` attribute and the field with its id and type.
TEST_F(PptxRoundTripTest, RewrittenBodiesKeepFieldsParagraphPropertiesAndRunExtras) {
  auto p = open(original);
  presentation::TextBody& body = *p->slides[0]->shapes[0].text;
  auto paragraphs = body.paragraphs();
  paragraphs[0].runs[0].text = u"Changed";
  body.setParagraphs(paragraphs);
  writePresentation(*p, saved);
  const std::string slide = readZip(saved).at("/ppt/slides/slide1.xml");
  EXPECT_NE(slide.find("<a:p><a:pPr algn=\"ctr\"/><a:r><a:rPr lang=\"en-US\" b=\"1\" dirty=\"0\"/><a:t>Changed</a:t></a:r>"
                       "<a:fld id=\"{1}\" type=\"slidenum\"><a:rPr lang=\"en-US\"/><a:t>1</a:t></a:fld></a:p>"),
            std::string::npos)
      << slide;
}

// Follows the tags of one presentation, one slide and one shape through their whole life: added,
// read back, changed, removed and added again, with a save at each stage.
TEST_F(PptxRoundTripTest, TagsGoIntoTagsPartsThatTheOwnersName) {
  auto p = open(original);
  p->tags.add(u"zpjStopped", u"slide 1 shape 2");
  p->slides[0]->tags.add(u"zpjState", u"working");
  p->slides[0]->shapes[1].tags.add(u"zpjSource", u"Translate me");
  writePresentation(*p, saved);

  auto after = readZip(saved);
  EXPECT_EQ(after.size(), readZip(original).size() + 3);  // three tags parts
  // A new part also needs its content type declared and a reference in the XML of its owner; the
  // part alone would not be found on opening.
  EXPECT_NE(after.at("/[Content_Types].xml").find("presentationml.tags+xml"), std::string::npos);
  EXPECT_NE(after.at("/ppt/slides/slide1.xml").find("<p:custDataLst><p:tags"), std::string::npos);
  EXPECT_NE(after.at("/ppt/presentation.xml").find("<p:custDataLst>"), std::string::npos);
  // The presentation's custom data goes before its default text style, as the schema orders it.
  EXPECT_LT(after.at("/ppt/presentation.xml").find("custDataLst"), after.at("/ppt/presentation.xml").find("defaultTextStyle"));
  EXPECT_EQ(after.at("/ppt/media/image1.png"), readZip(original).at("/ppt/media/image1.png"));

  auto reread = open(saved);
  // Looked up in other letter cases than they were added in: tag names match without regard to
  // case.
  EXPECT_EQ(reread->tags.value(u"ZPJSTOPPED"), u"slide 1 shape 2");
  EXPECT_EQ(reread->slides[0]->tags.value(u"zpjstate"), u"working");
  EXPECT_EQ(reread->slides[0]->shapes[1].tags.value(u"zpjSource"), u"Translate me");
  EXPECT_EQ(reread->slides[0]->shapes[0].tags.count(), 0u);

  // Changing a tag later rewrites only its tags part.
  reread->slides[0]->tags.add(u"zpjState", u"done");
  writePresentation(*reread, scratch / "again.pptx");
  auto again = readZip(scratch / "again.pptx");
  std::size_t differing = 0;
  // `at` throws if a part has vanished, so a lost part fails the test as surely as a changed one.
  for (const auto& [name, bytes] : after) differing += again.at(name) != bytes ? 1 : 0;
  EXPECT_EQ(differing, 1u);
  EXPECT_EQ(open(scratch / "again.pptx")->slides[0]->tags.value(u"zpjState"), u"done");

  // Removing the last tag of each owner takes out what the tags brought: the parts, their
  // relationships and content types, the owners' p:custDataLst; the package is the original.
  auto emptied = open(scratch / "again.pptx");
  emptied->tags.remove(u"zpjStopped");
  emptied->slides[0]->tags.remove(u"zpjState");
  emptied->slides[0]->shapes[1].tags.remove(u"zpjSource");
  writePresentation(*emptied, scratch / "emptied.pptx");
  EXPECT_EQ(readZip(scratch / "emptied.pptx"), readZip(original));
  // A tag added afterwards gets a part of its own again.
  emptied->slides[0]->tags.add(u"zpjState", u"again");
  // The same model is saved again after its tags part was dropped. It must not go on pointing at
  // the part that is gone.
  writePresentation(*emptied, scratch / "readded.pptx");
  EXPECT_EQ(open(scratch / "readded.pptx")->slides[0]->tags.value(u"zpjState"), u"again");
}

// A table's cells, row by row, and a chart's rich texts are the graphic frame's text; a save
// writes back the cell and the title that changed and leaves every other byte as it was.
TEST_F(PptxRoundTripTest, TablesAndChartsHoldTheirTextsInReadingOrderAndWriteBackWhatChanged) {
  const std::filesystem::path deck = testing::testData("other-tool/deck.pptx");
  auto p = open(deck);
  // Returns a marker text for a missing shape or a shape without text, so that a failed comparison
  // tells the two apart. Slides count from 0 here: slide 1 is slide2.xml.
  auto textOf = [](const Presentation& presentation, std::size_t slide, std::u16string_view name) {
    for (const auto& shape : presentation.slides.at(slide)->shapes)
      if (shape.name == name) return shape.text ? shape.text->text() : automation::BStr(u"(no text)");
    return automation::BStr(u"(no shape)");
  };
  // Each cell gives one paragraph, and "\r" separates them: three rows of two cells make six
  // paragraphs.
  EXPECT_EQ(textOf(*p, 1, u"Table 0"), u"Region\rTrend\rNorth\rRising fast\rSouth\rSteady");
  EXPECT_FALSE(p->slides[1]->shapes.back().hasTextFrame()) << "a table is no text frame to PowerPoint's callers";
  const automation::BStr chart = textOf(*p, 2, u"Chart 0");
  EXPECT_TRUE(chart.starts_with(u"Sales per quarter\r")) << automation::toUtf8(chart);
  EXPECT_NE(chart.find(u"Units sold"), automation::BStr::npos) << automation::toUtf8(chart);
  EXPECT_NE(chart.find(u"Season"), automation::BStr::npos) << automation::toUtf8(chart);

  // `paragraph` counts through the whole frame, across cells: in the table 0 is "Region", 2 is
  // "North" and 3 is "Rising fast". The text replaces that of the paragraph's first run.
  auto edit = [&](std::size_t slide, std::u16string_view name, std::size_t paragraph, std::u16string_view text) {
    for (auto& shape : p->slides.at(slide)->shapes) {
      if (shape.name != name) continue;
      auto paragraphs = shape.text->paragraphs();
      paragraphs.at(paragraph).runs.at(0).text = text;
      shape.text->setParagraphs(paragraphs);
    }
  };
  edit(1, u"Table 0", 3, u"En forte hausse");
  edit(2, u"Chart 0", 0, u"Ventes par trimestre");
  writePresentation(*p, saved);

  const auto before = readZip(deck), after = readZip(saved);
  // The chart's title is stored in the chart part, so slide3.xml, which merely shows the chart,
  // must stay the same as well.
  for (const auto& [name, bytes] : before)
    if (name != "/ppt/slides/slide2.xml" && name != "/ppt/charts/chart1.xml") EXPECT_EQ(after.at(name), bytes) << name;
  EXPECT_EQ(zeltapj::testing::malformedParts(saved), std::vector<std::string>{});
  // Only the changed cell's body is new: the part up to it and from its end is the file's.
  const std::string& oldSlide = before.at("/ppt/slides/slide2.xml");
  const std::string& newSlide = after.at("/ppt/slides/slide2.xml");
  // The first body after "North" belongs to the next cell, the one that was edited. Cells use
  // a:txBody, where shapes use p:txBody.
  const std::size_t cell = oldSlide.find("<a:txBody>", oldSlide.find("North"));
  EXPECT_EQ(newSlide.substr(0, cell), oldSlide.substr(0, cell));
  EXPECT_EQ(newSlide.substr(newSlide.find("</a:txBody>", newSlide.find("En forte hausse"))),
            oldSlide.substr(oldSlide.find("</a:txBody>", oldSlide.find("Rising fast"))));

  auto reread = open(saved);
  EXPECT_EQ(textOf(*reread, 1, u"Table 0"), u"Region\rTrend\rNorth\rEn forte hausse\rSouth\rSteady");
  EXPECT_TRUE(textOf(*reread, 2, u"Chart 0").starts_with(u"Ventes par trimestre\r"));
  // Saved again unchanged, the package stays as written.
  writePresentation(*reread, scratch / "again.pptx");
  EXPECT_EQ(readZip(scratch / "again.pptx"), after);
}

// A chart part is one frame's text: a second frame showing the same chart holds none (two
// would write one part twice), and a chart relationship naming the slide itself is no chart.
TEST_F(PptxRoundTripTest, AChartPartIsTheTextOfOneFrameOnly) {
  testing::Entries entries;
  // readZip names parts with a leading slash and writeZip expects entry names without one, hence
  // the substr(1).
  for (const auto& [name, bytes] : readZip(testing::testData("other-tool/deck.pptx"))) entries.emplace_back(name.substr(1), bytes);
  for (auto& [name, bytes] : entries) {
    if (name != "ppt/slides/slide3.xml") continue;
    // 17 is the length of "</p:graphicFrame>", so `to` lies just past the frame's end.
    const std::size_t from = bytes.find("<p:graphicFrame>"), to = bytes.find("</p:graphicFrame>") + 17;
    const std::string frame = bytes.substr(from, to - from);
    std::string selfChart = frame;
    // 11 is the length of r:id="rId1". The copy then refers to the relationship that is added to
    // the slide's relationships below.
    selfChart.replace(selfChart.find("r:id=\"rId1\""), 11, "r:id=\"rIdSelf\"");
    // Both copies go behind the original frame, which makes it the first in reading order and so
    // the one that holds the chart's text.
    bytes.insert(to, frame + selfChart);
  }
  for (auto& [name, bytes] : entries)
    if (name == "ppt/slides/_rels/slide3.xml.rels")
      bytes.insert(bytes.find("</Relationships>"),
                   "<Relationship Id=\"rIdSelf\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                   "relationships/chart\" Target=\"slide3.xml\"/>");
  testing::writeZip(original, entries);
  auto p = open(original);
  // Pointers into the slide's own shapes, valid while none is added or removed. The copies kept
  // the name "Chart 0", so three are expected.
  std::vector<presentation::Shape*> frames;
  for (auto& shape : p->slides.at(2)->shapes)
    if (shape.name == u"Chart 0") frames.push_back(&shape);
  ASSERT_EQ(frames.size(), 3u);
  ASSERT_TRUE(frames[0]->text.has_value());
  EXPECT_FALSE(frames[1]->text.has_value());
  EXPECT_FALSE(frames[2]->text.has_value());
  auto paragraphs = frames[0]->text->paragraphs();
  paragraphs.at(0).runs.at(0).text = u"Ventes";
  frames[0]->text->setParagraphs(paragraphs);
  writePresentation(*p, saved);
  const auto reread = open(saved);
  ASSERT_TRUE(reread->slides.at(2)->shapes.at(0).text.has_value());
  EXPECT_TRUE(reread->slides.at(2)->shapes.at(0).text->text().starts_with(u"Ventes\r"));
}

// Tags another program keeps in a slide's tags part stay byte for byte: ours are added to the
// part, changed and removed in place, and once they are gone the package is the original.
TEST_F(PptxRoundTripTest, TagsOfOtherProgramsStayAsTheirPartHadThem) {
  // Single quotes, CRLF line ends and indentation are details that parsing and writing the XML
  // anew would lose, so they show whether the part is edited in place.
  const std::string foreign =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
      "<p:tagLst xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\">\r\n"
      "  <p:tag name=\"OTHERTOOL\" val='kept &amp; untouched'/>\r\n</p:tagLst>";
  testing::Entries entries = minimalDeck({kSlideOne});
  for (auto& [name, bytes] : entries) {
    // The slide needs both halves: the p:tags element with a relationship id, and the relationship
    // that leads from this id to the part.
    if (name == "ppt/slides/slide1.xml")
      bytes.insert(bytes.find("</p:cSld>"), "<p:custDataLst><p:tags r:id=\"rIdTags\"/></p:custDataLst>");
    if (name == "ppt/slides/_rels/slide1.xml.rels")
      bytes.insert(bytes.find("</Relationships>"),
                   "<Relationship Id=\"rIdTags\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                   "relationships/tags\" Target=\"../tags/tag1.xml\"/>");
  }
  entries.emplace_back("ppt/tags/tag1.xml", foreign);
  testing::writeZip(original, entries);

  auto p = open(original);
  p->slides[0]->tags.add(u"ZELTAJ_STATE", u"working");
  writePresentation(*p, saved);
  const std::string added = readZip(saved).at("/ppt/tags/tag1.xml");
  // All that came before the closing tag must still open the part, which leaves the new tag a
  // place after the foreign one.
  EXPECT_TRUE(added.starts_with(foreign.substr(0, foreign.rfind("</p:tagLst>")))) << added;
  EXPECT_NE(added.find("ZELTAJ_STATE"), std::string::npos) << added;

  auto reread = open(saved);
  // The value reads back with its entity resolved, although the part goes on holding "&amp;".
  EXPECT_EQ(reread->slides[0]->tags.value(u"OTHERTOOL"), u"kept & untouched");
  reread->slides[0]->tags.add(u"ZELTAJ_STATE", u"done");
  writePresentation(*reread, scratch / "changed.pptx");
  EXPECT_EQ(open(scratch / "changed.pptx")->slides[0]->tags.value(u"ZELTAJ_STATE"), u"done");

  auto cleaned = open(scratch / "changed.pptx");
  cleaned->slides[0]->tags.remove(u"ZELTAJ_STATE");
  writePresentation(*cleaned, scratch / "cleaned.pptx");
  // Equality covers the foreign part too: with a tag still in it, neither the part nor the
  // reference to it may be taken out.
  EXPECT_EQ(readZip(scratch / "cleaned.pptx"), readZip(original));
}

// A tag may hold any text: what XML 1.0 has no place for (a line break's vertical tab, other
// controls, U+FFFF) goes in escaped, and so does text that looks like the escape.
TEST_F(PptxRoundTripTest, TagsWithAnyCharacterSaveIntoWellFormedParts) {
  auto p = open(original);
  // The tab and line end need care although XML allows them: written raw in an attribute they
  // would be read back as spaces. The value also holds half a surrogate pair beside a whole one,
  // and a literal "_x000B_" that must not come back as a vertical tab.
  const automation::BStr value = u"line\vbreak \x01\uFFFF _x000B_ tab\tend\r\n lone \xD800 pair \xD83D\xDE00";
  p->slides[0]->shapes[1].tags.add(u"zpj\x02Name", value);
  writePresentation(*p, saved);
  EXPECT_EQ(zeltapj::testing::malformedParts(saved), std::vector<std::string>{});
  EXPECT_EQ(open(saved)->slides[0]->shapes[1].tags.value(u"zpj\x02Name"), value);
}

// xml10Fault returns nothing for well-formed text, otherwise a message that gives the position and
// the fault.
TEST(XmlCharacters, AStrictReaderRefusesWhatALenientOneLetsThrough) {
  struct Case {
    const char* xml;
    const char* fault;  // nullptr: well-formed
  };
  // Positions count bytes from 0: in "<a>&#11;</a>" the tag fills bytes 0 to 2, so the fault is at
  // byte 3. An empty document fails at byte 0.
  const Case cases[] = {
      {"<a b=\"&#9;&#xA;&amp;\">\xE6\x97\xA5 &#x10FFFF;<![CDATA[& <]]><!-- & --></a>", nullptr},
      {"\xEF\xBB\xBF<a/>", nullptr},
      {"<a>&#11;</a>", "byte 3: a reference to a character XML 1.0 does not allow"},
      {"<a v=\"&#x0;\"/>", "a reference to a character XML 1.0 does not allow"},
      {"<a>\x0B</a>", "byte 3: a character XML 1.0 does not allow"},
      {"<a>\xEF\xBF\xBF</a>", "a character XML 1.0 does not allow"},
      {"<a>\xC3</a>", "bytes that are not UTF-8"},
      {"<a>\xED\xA0\x80</a>", "bytes that are not UTF-8"},  // a surrogate
      {"<a>&nbsp;</a>", "an undeclared entity"},
      {"<a b=\"x<![CDATA[y\"/>]]>", "a \"<\" inside an attribute value"},
      {"<a b='>'>&#x1F600;<?pi & ?></a>", nullptr},
      {"<a>AT&T</a>", "begins no reference"},
      {"<!DOCTYPE a><a/>", "a document type declaration"},
      {"<a><b></a>", "byte "},
      {"", "byte 0"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> fault = xml10Fault(c.xml);
    if (c.fault == nullptr) {
      EXPECT_EQ(fault, std::nullopt) << c.xml;
    } else {
      // Must stop the test here, since the next line reads the message.
      ASSERT_TRUE(fault) << c.xml;
      EXPECT_NE(fault->find(c.fault), std::string::npos) << c.xml << ": " << *fault;
    }
  }
}

TEST_F(PptxRoundTripTest, AFailedSaveLeavesTheOldFileAndNoTemporaryBehind) {
  auto p = open(original);
  p->slides[0]->shapes[1].text->setText(u"new");
  const std::filesystem::path folderAsTarget = scratch / "folder.pptx";
  // A folder with something in it cannot be replaced by a file, so the save fails at its last
  // step, when the new package should take the target's place.
  std::filesystem::create_directories(folderAsTarget / "inside");
  EXPECT_THROW(writePresentation(*p, folderAsTarget), PackageError);
  EXPECT_TRUE(std::filesystem::is_directory(folderAsTarget / "inside"));
  for (const auto& entry : std::filesystem::directory_iterator(scratch.path()))
    EXPECT_EQ(entry.path().filename().string().find(".saving"), std::string::npos) << entry.path();
  // The model still holds the change to write.
  EXPECT_TRUE(p->slides[0]->shapes[1].text->changedSinceFile());
}

TEST_F(PptxRoundTripTest, ASaveThatTheReadLimitsWouldRefuseReplacesNothing) {
  const std::size_t parts = readZip(original).size();
  // The limits given at opening stay with the package and apply to saving too. With room for two
  // more parts the deck opens, but the three tags parts added below go one over.
  auto p = readPresentation(Package::fromFile(original, PackageLimits{.maxParts = parts + 2}));
  p->tags.add(u"zpjStopped", u"1");
  p->slides[0]->tags.add(u"zpjState", u"working");
  p->slides[0]->shapes[1].tags.add(u"zpjSource", u"Translate me");  // three new parts: one too many
  const std::string before = testing::readZip(original).at("/ppt/slides/slide1.xml");
  // One target exists and one does not: the first must keep its content, the second must not
  // appear. The second round uses the same model, so it also shows that a refused save can be
  // tried again.
  for (const std::filesystem::path& target : {original, saved}) {
    SCOPED_TRACE(target.filename().string());
    try {
      writePresentation(*p, target);
      // FAIL ends the test by returning and throws no PackageError, so the handler below does not
      // swallow it.
      FAIL() << "the save went through";
    } catch (const PackageError& e) {
      EXPECT_EQ(std::string(e.what()), "the saved package would not open again: the package holds too many parts");
    }
  }
  EXPECT_EQ(readZip(original).size(), parts);
  EXPECT_EQ(readZip(original).at("/ppt/slides/slide1.xml"), before);
  EXPECT_FALSE(std::filesystem::exists(saved)) << "no new file where there was none";
  // The original is the folder's one entry, so no temporary file was left either.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), std::filesystem::directory_iterator()), 1);
  EXPECT_TRUE(p->slides[0]->tags.changedSinceFile()) << "the model still holds what to write";
}

TEST_F(PptxRoundTripTest, NewTagsPartsTakeNumbersNoPartHasInAnyLetterCase) {
  testing::Entries entries = minimalDeck({kSlideOne, textShape(2, "Other", "<a:p/>")});
  entries.emplace_back("ppt/tags/TAG1.xml", "<p:tagLst/>");  // named by nothing; its number is taken
  entries.emplace_back("ppt/tags/tag3.xml", "<p:tagLst/>");
  testing::writeZip(original, entries);
  auto p = open(original);
  p->tags.add(u"a", u"1");
  p->slides[0]->tags.add(u"b", u"2");
  p->slides[1]->tags.add(u"c", u"3");
  writePresentation(*p, saved);
  auto after = readZip(saved);
  // With 1 and 3 taken, the three owners get the free numbers 2, 4 and 5.
  for (const char* part : {"/ppt/tags/tag2.xml", "/ppt/tags/tag4.xml", "/ppt/tags/tag5.xml"})
    EXPECT_TRUE(after.contains(part)) << part;
  EXPECT_EQ(after.at("/ppt/tags/TAG1.xml"), "<p:tagLst/>");
  // One content type entry for each new part.
  const std::string& types = after.at("/[Content_Types].xml");
  // The two parts that were there before have no such entry in the source deck, so a count of
  // three means one for each new part and none twice.
  std::size_t overrides = 0;
  for (std::size_t at = types.find("presentationml.tags+xml"); at != std::string::npos;
       at = types.find("presentationml.tags+xml", at + 1))
    ++overrides;
  EXPECT_EQ(overrides, 3u);
  auto reread = open(saved);
  EXPECT_EQ(reread->tags.value(u"a"), u"1");
  EXPECT_EQ(reread->slides[1]->tags.value(u"c"), u"3");
}

}  // namespace
}  // namespace zeltapj::peers::powerpoint::pptx
