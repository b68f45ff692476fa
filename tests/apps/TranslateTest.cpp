// Whole translation sessions on the sample deck and memory: unattended with Translate to Fuzzy
// and from a translator's script, what reaches the slides and the memory file, and the ends
// of a script that does not fit the session.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "ProgressBar.h"
#include "automation/BStr.h"
#include "automation/InProcessRuntime.h"
#include "lexaro/Lexaro.h"
#include "lexaro/PlainText.h"
#include "platform/posix/PosixFileSystem.h"
#include "powerpoint/PowerPoint.h"

namespace zeltapj::apps::testing {
namespace {

using automation::BStr;
using platform::testing::readAll;

class Translate : public ProgramFixture {
 protected:
  // The text of every shape of every slide, in order.
  static std::vector<std::string> slideTexts(const std::string& deck) {
    automation::InProcessRuntime runtime;
    peers::powerpoint::PowerPoint powerPoint(std::make_shared<platform::posix::PosixFileSystem>());
    powerPoint.start(runtime);
    std::vector<std::string> texts;
    for (const auto& slide : powerPoint.openPresentation(automation::fromUtf8(deck))->slides) {
      for (const auto& shape : slide->shapes) {
        if (shape.text) texts.push_back(automation::toUtf8(shape.text->text()));
      }
    }
    return texts;
  }
  // The translation of each unit whose source reads `source`, in the memory file.
  static std::vector<std::string> translationsOf(const std::string& memory, std::u16string_view source) {
    peers::lexaro::Lexaro lexaro;
    lexaro.loadMemory(memory);
    std::vector<std::string> found;
    for (const auto& unit : lexaro.units()) {
      if (peers::lexaro::readSegment(unit.sourceRtf).text == source) {
        found.push_back(automation::toUtf8(peers::lexaro::readSegment(unit.translationRtf).text));
      }
    }
    return found;
  }

  const std::vector<std::string> sourceTexts = {"Welcome to the printer guide.", "Load the paper. Close the tray.",
                                                "Paper jam in tray 2", "Open the front cover. Remove the jammed paper.",
                                                "Thank you for listening."};
};

TEST_F(Translate, FuzzyRunSavesEveryExactMatchIntoTheSlidesAndLeavesTheRestAsItWas) {
  const std::string deckBytes = readAll(file("talk.pptx"));
  ASSERT_EQ(run({"translate", file("talk.pptx"), "--tm", file("talk.tmx"), "--fuzzy", "-o", file("out.pptx")}, true),
            kExitSuccess)
      << err.str();
  EXPECT_NE(err.str().find("\r[####..........................] 1/7 segments"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("\r[##############################] 7/7 segments"), std::string::npos) << err.str();
  EXPECT_TRUE(err.str().ends_with("\r" + std::string(ProgressBar::line(7, 7).size(), ' ') + "\r")) << "the bar's line is cleared";
  EXPECT_NE(out.str().find("4. [fuzzy 94%] Paper jam in tray 2\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("[KORVAL Zelta J] End of translation sequence\n  -> OK\n"), std::string::npos) << out.str();
  EXPECT_TRUE(out.str().ends_with("segments 7: exact 4, fuzzy 2, new 1\nwords 28\nstored 2\n")) << out.str();

  EXPECT_EQ(slideTexts(file("out.pptx")),
            (std::vector<std::string>{"Bienvenue dans le guide de l'imprimante.", "Chargez le papier. Fermez le bac.",
                                      "Paper jam in tray 2", "Open the front cover. Remove the jammed paper.",
                                      "Merci de votre attention."}))
      << "no fuzzy match reached a slide";
  EXPECT_EQ(readAll(file("talk.pptx")), deckBytes) << "-o leaves the deck itself alone";
  EXPECT_EQ(translationsOf(file("talk.tmx"), u"Welcome to the printer guide."),
            (std::vector<std::string>{"Bienvenue dans le guide de l'imprimante."}))
      << "stored again, not doubled";
}

TEST_F(Translate, ScriptedSessionStoresTheTranslatorsWorkInTheMemoryAndTheDeckInPlace) {
  std::filesystem::copy_file(std::filesystem::path(ZELTAPJ_SAMPLES_DIR) / "session.txt", file("session.txt"));
  ASSERT_EQ(run({"translate", file("talk.pptx"), "--tm", file("talk.tmx"), "--glossary", file("glossary.tsv"),
                 "--script", file("session.txt")}),
            kExitSuccess)
      << err.str();
  EXPECT_TRUE(out.str().ends_with("segments 7: exact 4, fuzzy 2, new 1\nwords 28\nstored 7\n")) << out.str();
  EXPECT_EQ(slideTexts(file("talk.pptx")),
            (std::vector<std::string>{"Bienvenue dans le guide de l'imprimante.", "Chargez le papier. Fermez le bac.",
                                      "Bourrage papier dans le bac 2", "Ouvrez le capot avant. Retirez le papier coincé.",
                                      "Merci de votre attention."}));
  EXPECT_EQ(translationsOf(file("talk.tmx"), u"Paper jam in tray 2"),
            (std::vector<std::string>{"Bourrage papier dans le bac 2"}));
  EXPECT_EQ(translationsOf(file("talk.tmx"), u"Remove the jammed paper."),
            (std::vector<std::string>{"Retirez le papier coincé."}));
}

TEST_F(Translate, AScriptThatEndsBeforeTheSessionSavesNothing) {
  const std::string deckBytes = readAll(file("talk.pptx")), memoryBytes = readAll(file("talk.tmx"));
  write(file("short.txt"), "key Add alt\n");
  EXPECT_EQ(run({"translate", file("talk.pptx"), "--tm", file("talk.tmx"), "--script", file("short.txt")}), kExitFailure);
  const std::string line = errorLine();
  EXPECT_TRUE(line.starts_with("the session stopped, nothing saved: ")) << line;
  EXPECT_EQ(readAll(file("talk.pptx")), deckBytes);
  EXPECT_EQ(readAll(file("talk.tmx")), memoryBytes);
}

TEST_F(Translate, StepsLeftWhenTheSessionEndsAreAnErrorAfterTheWorkIsSaved) {
  write(file("long.txt"), "key End alt\nkey Add alt\n");  // Set/Close ends the session at once
  EXPECT_EQ(run({"translate", file("talk.pptx"), "--tm", file("talk.tmx"), "--script", file("long.txt")}), kExitFailure);
  EXPECT_EQ(errorLine(), "the session ended with 1 script steps left, from long.txt:2: key Add alt; the results are saved");
  EXPECT_EQ(slideTexts(file("talk.pptx")).front(), "Bienvenue dans le guide de l'imprimante.");
}

TEST_F(Translate, ABrokenGlossaryIsNamed) {
  write(file("broken.tsv"), "en-US\n");
  EXPECT_EQ(run({"translate", file("talk.pptx"), "--tm", file("talk.tmx"), "--glossary", file("broken.tsv"), "--fuzzy"}),
            kExitFailure);
  const std::string line = errorLine();
  EXPECT_TRUE(line.starts_with("cannot load the glossary '" + file("broken.tsv") + "': ")) << line;
}

}  // namespace
}  // namespace zeltapj::apps::testing
