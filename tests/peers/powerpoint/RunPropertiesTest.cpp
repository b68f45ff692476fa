// The fourteen character attributes mapped into a:rPr and back, one row per attribute.
#include <gtest/gtest.h>

#include "powerpoint/pptx/RunProperties.h"
#include "powerpoint/pptx/TextBodyXml.h"

#include <functional>
#include <string>

namespace zeltapj::peers::powerpoint::pptx {
namespace {

using presentation::RunFormat;
using presentation::Typeface;

// Default prefixes, which match the a: markup used throughout these tests.
const Prefixes kPrefixes;

// Writes the format into the element parsed from `start` and returns its markup. The default is an
// empty element; a filled one shows what the writer keeps, replaces or removes.
std::string written(const RunFormat& format, const std::string& start = "<a:rPr/>") {
  pugi::xml_document document;
  document.load_string(start.c_str());
  writeRunFormat(document.document_element(), format, kPrefixes);
  return print(document.document_element());
}

// The way back: parses one a:rPr element and reads its format, independently of how the markup was
// made.
RunFormat reread(const std::string& xml) {
  pugi::xml_document document;
  document.load_string(xml.c_str());
  return readRunFormat(document.document_element(), kPrefixes);
}

// `attribute` is just the label shown when a row fails, `set` fills in one field, and `xml` is a
// fragment that has to occur in the output, not the whole element.
struct Row {
  const char* attribute;
  std::function<void(RunFormat&)> set;
  const char* xml;  // what the file holds for it
};

TEST(RunPropertiesTest, EveryAttributeMapsToItsMarkupAndBack) {
  // Rows with a changed number show the units. Offset 30 becomes 30000, size 10.5 becomes 1050,
  // and colour 0x0000FF, with red in the low byte, becomes FF0000. Charset 128 is written as a
  // signed byte, -128, and charset 1 is the default and is left out. "Off" rows write explicit
  // markup, because false is not the same as unset.
  const Row rows[] = {
      {"Bold", [](RunFormat& f) { f.bold = true; }, "b=\"1\""},
      {"Bold off", [](RunFormat& f) { f.bold = false; }, "b=\"0\""},
      {"Italic", [](RunFormat& f) { f.italic = true; }, "i=\"1\""},
      {"Underline", [](RunFormat& f) { f.underline = true; }, "u=\"sng\""},
      {"Underline off", [](RunFormat& f) { f.underline = false; }, "u=\"none\""},
      {"Emboss", [](RunFormat& f) { f.emboss = true; }, "<zpj:run xmlns:zpj=\"urn:zeltapj:pptx:run:1\" emboss=\"1\"/>"},
      {"Shadow", [](RunFormat& f) { f.shadow = true; }, "<a:effectLst><a:outerShdw"},
      {"Shadow off", [](RunFormat& f) { f.shadow = false; }, "<a:effectLst/>"},
      {"Attribute4", [](RunFormat& f) { f.attribute4 = 7; }, "attribute4=\"7\""},
      {"Attribute3", [](RunFormat& f) { f.attribute3 = -3; }, "attribute3=\"-3\""},
      {"Offset superscript", [](RunFormat& f) { f.offset = 30; }, "baseline=\"30000\""},
      {"Offset subscript", [](RunFormat& f) { f.offset = -25; }, "baseline=\"-25000\""},
      {"FontColour.RGB", [](RunFormat& f) { f.colour = 0x0000FF; }, "<a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill>"},
      {"AsianFont", [](RunFormat& f) { f.asianFont = Typeface{u"MS Mincho", 128}; },
       "<a:ea typeface=\"MS Mincho\" charset=\"-128\"/>"},
      {"WesternFont", [](RunFormat& f) { f.westernFont = Typeface{u"Arial", 0}; },
       "<a:latin typeface=\"Arial\" charset=\"0\"/>"},
      {"WesternFont default charset", [](RunFormat& f) { f.westernFont = Typeface{u"Arial", 1}; },
       "<a:latin typeface=\"Arial\"/>"},
      {"Size", [](RunFormat& f) { f.size = 10.5F; }, "sz=\"1050\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.attribute);
    // A new format for each row, so that one attribute at a time is set.
    RunFormat format;
    row.set(format);
    const std::string xml = written(format);
    EXPECT_NE(xml.find(row.xml), std::string::npos) << xml;
    // Compares the whole format, so an attribute that wrongly appears on reading fails the row
    // too.
    EXPECT_EQ(reread(xml), format) << xml;
  }
}

TEST(RunPropertiesTest, RewritingKeepsWhatTheModelDoesNotHoldAndTheSchemaOrder) {
  RunFormat format;
  format.bold = true;
  format.colour = 0x00FF00;
  format.westernFont = Typeface{u"Arial", 1};
  format.emboss = true;
  // The starting element mixes attributes and children the format has no field for with places
  // where new children have to be inserted between existing ones.
  const std::string xml = written(
      format, "<a:rPr lang=\"de-DE\" spc=\"-1\" u=\"dbl\"><a:ln w=\"100\"/><a:highlight/><a:hlinkClick r:id=\"rId4\"/></a:rPr>");
  EXPECT_NE(xml.find("lang=\"de-DE\" spc=\"-1\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<a:hlinkClick r:id=\"rId4\"/>"), std::string::npos) << xml;
  // Line, then fill, then highlight, then latin; hyperlink before our extension at the end.
  EXPECT_LT(xml.find("<a:ln"), xml.find("solidFill"));
  // The fill has to go between two children that are already there, so appending new children at
  // the end would fail.
  EXPECT_LT(xml.find("solidFill"), xml.find("highlight"));
  EXPECT_LT(xml.find("highlight"), xml.find("latin"));
  EXPECT_LT(xml.find("hlinkClick"), xml.find("extLst"));
  // Underline was not set in the format: the file's double underline stays.
  RunFormat underlined = format;
  // A double underline already satisfies "underlined", so the writer leaves it and does not
  // replace it with the single one it would write into an empty element.
  underlined.underline = true;
  EXPECT_NE(written(underlined, "<a:rPr u=\"dbl\"/>").find("u=\"dbl\""), std::string::npos);
  // Unset attributes leave nothing behind.
  EXPECT_EQ(written(RunFormat{}, "<a:rPr b=\"1\" sz=\"1200\"><a:solidFill><a:srgbClr val=\"112233\"/></a:solidFill></a:rPr>"),
            "<a:rPr/>");
}

TEST(RunPropertiesTest, LowerCaseColoursAndSignedCharsetsRead) {
  const RunFormat f = reread("<a:rPr><a:solidFill><a:srgbClr val=\"ff8000\"/></a:solidFill>"
                             "<a:ea typeface=\"SimSun\" charset=\"-122\"/></a:rPr>");
  // ff8000 is red FF, green 80, blue 00. With red in the low byte that gives 0x0080FF.
  EXPECT_EQ(f.colour, 0x0080FF);
  ASSERT_TRUE(f.asianFont);
  // The file holds the charset as a signed byte: -122 + 256 = 134.
  EXPECT_EQ(f.asianFont->charset, 134);
}

TEST(TextEscapesTest, ControlCharactersAndLiteralEscapesRoundTrip) {
  // Control characters are written as _xHHHH_, so text that already looks like that has to be
  // escaped as well, or "_x0041_" would come back as "A". In "_x0041\x1e_" the escape for \x1e
  // begins with an underscore, which would complete the text before it to "_x0041_". The last two
  // cases hold underscores that form no escape.
  const automation::BStr cases[] = {u"plain", u"tab\there", u"bell\a", u"cr\rlf\n", u"_x0041_ literal", u"_x0041\x1e_", u"_x00", u"a_b"};
  for (const automation::BStr& text : cases) {
    const automation::BStr encoded = encodeTextEscapes(text);
    // Tab and line feed may stay as they are; other characters below 0x20 have to be gone from the
    // encoded text.
    for (char16_t c : encoded) EXPECT_TRUE(c >= 0x20 || c == u'\t' || c == u'\n') << automation::toUtf8(text);
    EXPECT_EQ(decodeTextEscapes(encoded), text) << automation::toUtf8(text);
  }
  EXPECT_EQ(decodeTextEscapes(u"x_x000D_y"), u"x\ry");
}

// A namespace declaration whose prefix XML does not allow binds nothing: writing a text body
// with it as the DrawingML prefix gave elements ("<2a:p>") that no XML reader parses.
TEST(PrefixesTest, OnlyPrefixesXmlAllowsAreTakenFromTheRoot) {
  // A prefix may not be empty or begin with a digit or hyphen, and such declarations fall back to
  // "a". Dots, hyphens and digits are allowed after the first character. A plain xmlns binds the
  // default namespace, so the prefix is empty.
  const struct {
    const char* declaration;
    const char* drawingPrefix;
  } cases[] = {{"xmlns:2a", "a"}, {"xmlns:-d", "a"}, {"xmlns:", "a"}, {"xmlns:d.m-1", "d.m-1"}, {"xmlns:_d", "_d"},
               {"xmlns", ""}};
  for (const auto& c : cases) {
    const std::string xml = std::string("<p:sld xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\" ") +
                            c.declaration + "=\"http://schemas.openxmlformats.org/drawingml/2006/main\"/>";
    pugi::xml_document document;
    // pugixml accepts these malformed names when it parses, so the check on prefixes has to come
    // from Prefixes::of.
    ASSERT_TRUE(document.load_string(xml.c_str())) << xml;
    EXPECT_EQ(Prefixes::of(document.document_element()).a, c.drawingPrefix) << c.declaration;
  }

  pugi::xml_document document;
  // The root binds the DrawingML namespace to the invalid prefix 2a, while the body uses a:. The
  // fallback to "a" therefore matches the elements that are really there.
  ASSERT_TRUE(document.load_string(
      "<p:sld xmlns:2a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><p:txBody><a:bodyPr/><a:p><a:r><a:t>A "
      "b</a:t></a:r></a:p></p:txBody></p:sld>"));
  const pugi::xml_node txBody = document.document_element().first_child();
  const Prefixes prefixes = Prefixes::of(document.document_element());
  // The body goes through the model and back under its own element name. If 2a had been taken as
  // the prefix, the output would contain elements such as "<2a:p>", which the parse below rejects.
  const std::string written = writeTextBody(readTextBody(txBody, prefixes, nullptr), prefixes, txBody.name());
  pugi::xml_document again;
  EXPECT_TRUE(again.load_string(written.c_str())) << written;
}

}  // namespace
}  // namespace zeltapj::peers::powerpoint::pptx
