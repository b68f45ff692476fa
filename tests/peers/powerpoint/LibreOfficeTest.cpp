// Decks LibreOffice Impress wrote open in the stand-in, and a deck the stand-in saved converts in
// LibreOffice with the changed text (when soffice and pdftotext are installed).
#include <gtest/gtest.h>

#include "PackageFiles.h"
#include "powerpoint/pptx/Package.h"
#include "powerpoint/pptx/PresentationReader.h"
#include "powerpoint/pptx/PresentationWriter.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace zeltapj::peers::powerpoint::pptx {
namespace {

using presentation::Presentation;

// Each call reads the file anew, so a test may change its presentation without another test seeing
// the change.
std::shared_ptr<Presentation> openFixture() { return readPresentation(Package::fromFile(testing::testData("libreoffice.pptx"))); }

TEST(LibreOfficeTest, ItsDeckOpensWithTextFormattingNotesAndMaster) {
  const auto p = openFixture();
  ASSERT_EQ(p->slides.size(), 2u);
  // A reference into the presentation, valid only while p lives.
  const presentation::TextBody& body = *p->slides[0]->shapes.at(0).text;
  // The text joins paragraphs with \r and shows a line break within a paragraph as \v, so this is
  // two paragraphs, the second with one break.
  EXPECT_EQ(body.text(), u"Hello bold and red italic world.\rUnderlined large E=mc2\vafter a break.");
  const auto& runs = body.paragraphs()[0].runs;
  // Stops the test on another count, since the lines below index runs up to 3.
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[1].format.bold, true);
  EXPECT_EQ(runs[3].format.italic, true);
  // Red sits in the lowest byte, as in Office's RGB values: pure red is 0x0000FF here, where a
  // file's RRGGBB notation has FF0000.
  EXPECT_EQ(runs[3].format.colour, 0x0000FF);
  const auto& second = body.paragraphs()[1].runs;
  EXPECT_EQ(second[0].format.underline, true);
  EXPECT_EQ(second[0].format.size, 28.0F);
  EXPECT_EQ(second[2].format.offset, 33.0F);
  ASSERT_TRUE(p->slides[1]->shapes.at(0).text);
  EXPECT_EQ(p->slides[1]->shapes[0].text->paragraphs()[0].runs[2].format.westernFont->name, u"DejaVu Serif");
  ASSERT_TRUE(p->slides[0]->notes);
  // The shape is looked for by its text, not its index, so the order of the shapes on the page
  // doesn't matter. Shapes without a text body are passed over before their text is read.
  bool notesFound = false;
  for (const auto& shape : p->slides[0]->notes->shapes)
    notesFound = notesFound || (shape.text && shape.text->text() == u"Speaker notes of slide one.");
  EXPECT_TRUE(notesFound);
  bool masterFound = false;
  for (const auto& shape : p->slideMasters.at(0)->shapes)
    masterFound = masterFound || (shape.text && shape.text->text() == u"Master footer text");
  EXPECT_TRUE(masterFound);
  EXPECT_FALSE(p->slideMasters[0]->layouts.empty());
  EXPECT_TRUE(p->notesMaster);
}

// The shell's command -v exits with 0 only if it finds the program, and its output is thrown away.
// The name goes into the command line unquoted, so it must be a plain word.
bool have(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(LibreOfficeTest, ASavedDeckConvertsToPdfWithTheChangedText) {
  if (!have("soffice") || !have("pdftotext"))
    GTEST_SKIP() << "soffice or pdftotext is not installed (bash .ci/install-deps installs them)";
  testing::ScratchFolder scratch;
  auto p = openFixture();
  presentation::TextBody& body = *p->slides[0]->shapes.at(0).text;
  // This is a copy: the edits reach the slide only through setParagraphs. Only runs 1 and 4 get
  // new text, so the runs between them keep both text and formatting.
  auto paragraphs = body.paragraphs();
  paragraphs[0].runs[1].text = u"fett";
  paragraphs[0].runs[4].text = u" Welt, übersetzt.";
  body.setParagraphs(paragraphs);
  // The tag goes into the saved deck too, so the conversion also shows that LibreOffice accepts a
  // deck with a tag.
  p->slides[0]->tags.add(u"zpjState", u"done");
  const std::filesystem::path deck = scratch / "translated.pptx";
  writePresentation(*p, deck);

  // Its own profile in the build tree, so that no user's LibreOffice settings or running
  // instance interfere.
  const std::string command = "cd '" + scratch.path().string() + "' && soffice -env:UserInstallation=file://" +
                              std::string(ZELTAPJ_SOFFICE_PROFILE) +
                              " --headless --convert-to pdf --outdir . translated.pptx >convert.log 2>&1 && "
                              "pdftotext translated.pdf translated.txt";
  ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (scratch / "convert.log");
  std::ifstream in(scratch / "translated.txt");
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(text.find("Hello fett and red italic Welt, übersetzt."), std::string::npos) << text;
  // A sentence that the test never touched must come through the save as well.
  EXPECT_NE(text.find("Shadowed and serif text."), std::string::npos) << text;
  // The replaced word must be gone, not left beside the new one.
  EXPECT_EQ(text.find("bold"), std::string::npos) << text;
}

}  // namespace
}  // namespace zeltapj::peers::powerpoint::pptx
