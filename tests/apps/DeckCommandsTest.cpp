// stats, extract, clean and batch on the sample deck through ZeltaPj.Application: the files the
// add-in writes beside the deck, and a translated deck cleaned of its kept sources.
#include <gtest/gtest.h>

#include <string>

#include "DeckCommands.h"
#include "ProgramFixture.h"
#include "support/WellFormedPackage.h"

namespace zeltapj::apps::testing {
namespace {

using platform::testing::readAll;

// Runs the program's commands on a copy of the sample deck and reads back what they print and
// write. Tests that need targets call translate first; it gives no -o, so the deck is changed in
// place and the next command works on the result. Each run empties out and err before it starts,
// so the output checked belongs to the last command alone.
class DeckCommands : public ProgramFixture {
 protected:
  // The sample deck translated unattended, so that it holds targets with their sources kept.
  void translate() {
    // ASSERT_EQ returns from the function it stands in, so this helper must stay void, and a
    // failure here does not by itself end the calling test.
    ASSERT_EQ(run({"translate", file("talk.pptx"), "--tm", file("talk.tmx"), "--fuzzy"}), kExitSuccess) << err.str();
  }
};

TEST_F(DeckCommands, StatsWritesTheReportBesideTheDeck) {
  // Only the last extension gives way to the suffix: talk.v2.pptx keeps its .v2.
  EXPECT_EQ(besideDeck("/a/b/talk.v2.pptx", "_Report.txt"), "/a/b/talk.v2_Report.txt");
  translate();
  ASSERT_EQ(run({"stats", file("talk.pptx")}), kExitSuccess) << err.str();
  EXPECT_EQ(out.str(), "report: " + file("talk_Report.txt") + "\n");
  const std::string report = readAll(file("talk_Report.txt"));
  EXPECT_TRUE(report.starts_with("Presentation statistics: " + file("talk.pptx"))) << report;
  // Again: the report is written afresh, not appended to.
  ASSERT_EQ(run({"stats", file("talk.pptx")}), kExitSuccess) << err.str();
  // The two reports must match byte for byte, so text that differs from run to run, such as a time
  // of day, would fail here.
  EXPECT_EQ(readAll(file("talk_Report.txt")), report);
}

TEST_F(DeckCommands, ExtractWritesSourcesAndTargetsAndLeavesTheDeck) {
  translate();
  // Taken after the translation, which itself rewrites the deck, so that a difference later can
  // only come from the extraction.
  const std::string deckBytes = readAll(file("talk.pptx"));
  ASSERT_EQ(run({"extract", file("talk.pptx")}), kExitSuccess) << err.str();
  EXPECT_EQ(out.str(), "text: " + file("talk_Text.txt") + "\n");
  const std::string text = readAll(file("talk_Text.txt"));
  EXPECT_NE(text.find("Source: Welcome to the printer guide."), std::string::npos) << text;
  EXPECT_NE(text.find("Target: Bienvenue dans le guide de l'imprimante."), std::string::npos) << text;
  EXPECT_EQ(readAll(file("talk.pptx")), deckBytes) << "extraction discards its changes";
}

TEST_F(DeckCommands, CleanRemovesTheKeptSourcesSoExtractionFindsOnlyTargets) {
  translate();
  ASSERT_EQ(run({"clean", file("talk.pptx")}), kExitSuccess) << err.str();
  EXPECT_EQ(out.str(), "cleaned: " + file("talk.pptx") + "\n");
  ASSERT_EQ(run({"extract", file("talk.pptx")}), kExitSuccess) << err.str();
  const std::string text = readAll(file("talk_Text.txt"));
  EXPECT_EQ(text.find("Source: Welcome to the printer guide."), std::string::npos) << text;
  // Looked for without the Target: label the extraction test expects, so this holds however the
  // line of a cleaned deck is labelled.
  EXPECT_NE(text.find("Bienvenue dans le guide de l'imprimante."), std::string::npos) << text;
}

// The part with each text body's content left out: what a translation may change.
std::string withoutTextBodies(std::string part) {
  // The opening tag is 10 characters long, and both tags stay. In <p:txBody>ab</p:txBody> at is 0
  // and the closing tag is found at 12, so 12 - 0 - 10 = 2 characters go from position 10. The
  // next search starts behind the opening tag, or it would find the same one for ever.
  for (std::size_t at = part.find("<p:txBody>"); at != std::string::npos; at = part.find("<p:txBody>", at + 10))
    part.erase(at + 10, part.find("</p:txBody>", at) - at - 10);
  return part;
}

TEST_F(DeckCommands, ACleanedDeckHasTheSourceDecksPartsButItsTranslatedTextBodies) {
  const auto source = packageEntries(file("talk.pptx"));
  translate();
  // Shows that the translation did change the number of parts; otherwise the equal names below
  // would prove nothing about the clean-up.
  ASSERT_NE(packageEntries(file("talk.pptx")).size(), source.size()) << "the translation keeps its sources in tags parts";
  ASSERT_EQ(run({"clean", file("talk.pptx")}), kExitSuccess) << err.str();
  const auto cleaned = packageEntries(file("talk.pptx"));
  std::vector<std::string> sourceNames, cleanedNames;
  for (const auto& entry : source) sourceNames.push_back(entry.first);
  for (const auto& entry : cleaned) cleanedNames.push_back(entry.first);
  // The maps are sorted by name, so the lists can be compared directly. The test must stop here on
  // a difference, because cleaned.at below throws for a name that is absent.
  ASSERT_EQ(cleanedNames, sourceNames);
  int translatedParts = 0;
  for (const auto& [name, bytes] : source) {
    if (cleaned.at(name) == bytes) continue;
    ++translatedParts;
    // Every other part has to come back byte for byte. The prefix ends in slide, so the
    // relationship parts under ppt/slides/_rels count as others too.
    EXPECT_TRUE(name.starts_with("ppt/slides/slide") || name.starts_with("ppt/notesSlides/")) << name << " changed";
    EXPECT_EQ(withoutTextBodies(cleaned.at(name)), withoutTextBodies(bytes)) << name << " changed outside its text";
  }
  // Without a single changed part the checks in the loop would never have run.
  EXPECT_GT(translatedParts, 0);
  EXPECT_EQ(zeltapj::testing::malformedParts(file("talk.pptx")), std::vector<std::string>{});
}

TEST_F(DeckCommands, BatchRunsEachSectionOfTheJobFile) {
  translate();
  // ReportFile sends the statistics to all.txt, while the ExtractText section names no output, so
  // its text lands beside the deck as talk_Text.txt.
  write(file("job.ini"), "[PresentationStatistics]\r\nFileCount=1\r\nFile1=" + file("talk.pptx") +
                             "\r\nReportFile=" + file("all.txt") + "\r\n[ExtractText]\r\nFileCount=1\r\nFile1=" +
                             file("talk.pptx") + "\r\n");
  ASSERT_EQ(run({"batch", file("job.ini")}), kExitSuccess) << err.str();
  EXPECT_TRUE(readAll(file("all.txt")).starts_with("Presentation statistics: ")) << readAll(file("all.txt"));
  EXPECT_NE(readAll(file("talk_Text.txt")).find("Source: Welcome"), std::string::npos) << "no clean-up section";

  write(file("bad-job.ini"), "[ExtractText]\r\nFileCount=1\r\nFile1=" + file("missing.pptx") + "\r\n");
  EXPECT_EQ(run({"batch", file("bad-job.ini")}), kExitFailure);
  const std::string line = errorLine();
  EXPECT_TRUE(line.starts_with("batch failed: ")) << line;
  // The file at fault must be named, but the wording around it is left open.
  EXPECT_NE(line.find("missing.pptx"), std::string::npos) << line;
}

}  // namespace
}  // namespace zeltapj::apps::testing
