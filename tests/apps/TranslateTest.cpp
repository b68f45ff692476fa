// Whole translation sessions on the sample deck and memory: unattended with Translate to Fuzzy
// and from a translator's script, what reaches the slides and the memory file, and the ends
// of a script that does not fit the session.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <zip.h>

#include "../peers/powerpoint/PackageFiles.h"
#include "ProgramFixture.h"
#include "support/WellFormedPackage.h"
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

// Runs full sessions through the program and then reads the results back from disk. The helpers
// open the saved deck and the memory with fresh PowerPoint and Lexaro objects, so they see what
// was written and not what a session still held in memory. The tests differ in what drives the
// session, --fuzzy or a script, and in how it ends: completed, stopped early, or finished with
// steps left over. A last test takes a deck written by LibreOffice through two runs, the first to
// learn its segments and the second to translate them.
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
        // Shapes without text add no entry, so positions in the result count text shapes only.
        if (shape.text) texts.push_back(automation::toUtf8(shape.text->text()));
      }
    }
    return texts;
  }
  // The translation of each unit whose source reads `source`, in the memory file.
  static std::vector<std::string> translationsOf(const std::string& memory, std::u16string_view source) {
    // The result holds one entry per matching unit, so a unit stored twice shows up as two
    // entries.
    peers::lexaro::Lexaro lexaro;
    lexaro.loadMemory(memory);
    std::vector<std::string> found;
    for (const auto& unit : lexaro.units()) {
      // Compared as plain text, so formatting in the stored RTF does not hide a match.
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
  EXPECT_EQ(zeltapj::testing::malformedParts(file("out.pptx")), std::vector<std::string>{});
  EXPECT_EQ(translationsOf(file("talk.tmx"), u"Welcome to the printer guide."),
            (std::vector<std::string>{"Bienvenue dans le guide de l'imprimante."}))
      << "stored again, not doubled";
  // Exact matches stored again leave the units as the file had them: no RTF in a plain unit.
  EXPECT_EQ(readAll(file("talk.tmx")).find("rtf1"), std::string::npos) << readAll(file("talk.tmx"));

  // Another tool's TMX reader (translate-toolkit's) reads the same texts from the memory.
  if (std::system("/usr/bin/python3 -c 'import translate.storage.tmx' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "translate-toolkit is not installed (bash .ci/install-deps installs it)";
  const std::string read = "cd '" + temp.str() + "' && /usr/bin/python3 -c \"from translate.storage import tmx\n"
                           "for u in tmx.tmxfile.parsefile('talk.tmx').units: print(u.source + ' = ' + u.target)\" >tt.txt";
  ASSERT_EQ(std::system(read.c_str()), 0);
  const std::string texts = readAll(file("tt.txt"));
  for (const char* line : {"Welcome to the printer guide. = Bienvenue dans le guide de l'imprimante.\n",
                           "Load the paper. = Chargez le papier.\n", "Thank you for listening. = Merci de votre attention.\n"})
    EXPECT_NE(texts.find(line), std::string::npos) << line << " in\n" << texts;
}

TEST_F(Translate, ScriptedSessionStoresTheTranslatorsWorkInTheMemoryAndTheDeckInPlace) {
  std::filesystem::copy_file(std::filesystem::path(ZELTAPJ_SAMPLES_DIR) / "session.txt", file("session.txt"));
  // There is no -o here, so the deck is overwritten in place and the checks below read talk.pptx
  // itself.
  ASSERT_EQ(run({"translate", file("talk.pptx"), "--tm", file("talk.tmx"), "--glossary", file("glossary.tsv"),
                 "--script", file("session.txt")}),
            kExitSuccess)
      << err.str();
  // The classes are the same as in the fuzzy run because they come from each segment's first
  // search, before the script stores anything. The stores differ: all seven segments are now
  // stored.
  EXPECT_TRUE(out.str().ends_with("segments 7: exact 4, fuzzy 2, new 1\nwords 28\nstored 7\n")) << out.str();
  EXPECT_EQ(slideTexts(file("talk.pptx")),
            (std::vector<std::string>{"Bienvenue dans le guide de l'imprimante.", "Chargez le papier. Fermez le bac.",
                                      "Bourrage papier dans le bac 2", "Ouvrez le capot avant. Retirez le papier coincé.",
                                      "Merci de votre attention."}));
  // This segment had no exact match before, so its single translation comes from the script.
  EXPECT_EQ(translationsOf(file("talk.tmx"), u"Paper jam in tray 2"),
            (std::vector<std::string>{"Bourrage papier dans le bac 2"}));
  EXPECT_EQ(translationsOf(file("talk.tmx"), u"Remove the jammed paper."),
            (std::vector<std::string>{"Retirez le papier coincé."}));
}

TEST_F(Translate, AConcordanceTheTranslatorLooksUpIsPrintedAmongTheSegments) {
  // On the first segment: its whole target selected, then Alt+Up; the session then goes on.
  {
    std::ofstream script(file("concordance.txt"));
    script << "key A ctrl\nkey Up alt\n"
           << readAll(std::filesystem::path(ZELTAPJ_SAMPLES_DIR) / "session.txt");
  }
  ASSERT_EQ(run({"translate", file("talk.pptx"), "--tm", file("talk.tmx"), "--script", file("concordance.txt")}),
            kExitSuccess)
      << err.str();
  EXPECT_NE(out.str().find("1. [exact] Welcome to the printer guide.\n"
                           "concordance \"Bienvenue dans le guide de l'imprimante.\": 1 unit\n"
                           "  [translation] Welcome to the printer guide. = Bienvenue dans le guide de l'imprimante.\n"
                           "2. [exact] Load the paper.\n"),
            std::string::npos)
      << out.str();
}

// The translator copies each formatted sentence of another tool's deck to its target and stores
// it: the memory file holds the words with TMX codes where the looks change, no RTF; another
// tool's TMX reader reads the same texts; and the units match their sentences fully again.
TEST_F(Translate, FormattedSentencesAreStoredAsTmxCodesThatAnotherToolReadsAndMatchAgain) {
  std::filesystem::copy_file(std::string(ZELTAPJ_TEST_DATA_DIR) + "/pptx/libreoffice.pptx", file("lo.pptx"));
  write(file("memory.tmx"), "<?xml version=\"1.0\"?>\n<tmx version=\"1.4\"><header srclang=\"en-US\" "
                            "creationtool=\"test\" creationtoolversion=\"1\" segtype=\"sentence\" o-tmf=\"x\" "
                            "adminlang=\"en-US\" datatype=\"plaintext\"/><body></body></tmx>\n");
  write(file("copy.txt"), "key Insert alt\nkey Add alt\nkey Insert alt\nkey Add alt\nkey Insert alt\nkey Add alt\nanswer OK\n");
  ASSERT_EQ(run({"translate", file("lo.pptx"), "--tm", file("memory.tmx"), "--target-lang", "fr-FR", "--script",
                 file("copy.txt"), "-o", file("copied.pptx")}),
            kExitSuccess)
      << err.str() << out.str();
  EXPECT_TRUE(out.str().ends_with("stored 3\n")) << out.str();
  const std::string saved = readAll(file("memory.tmx"));
  EXPECT_EQ(saved.find("\\rtf"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("\\b"), std::string::npos) << saved;
  for (const char* coded : {"Hello <bpt i=\"1\" x=\"1\" type=\"bold\"/>bold<ept i=\"1\"/> and "
                            "<bpt i=\"2\" x=\"2\" type=\"italic\"/>red italic<ept i=\"2\"/> world.",
                            "<bpt i=\"1\" x=\"1\" type=\"font\"/>serif<ept i=\"1\"/>", "<header creationtool=\"ZeltaPj\"",
                            "xml:lang=\"fr-FR\"", "creationdate=\"", "creationid=\""})
    EXPECT_NE(saved.find(coded), std::string::npos) << coded << " in\n" << saved;
  EXPECT_EQ(zeltapj::testing::malformedParts(file("copied.pptx")), std::vector<std::string>{});

  // The units' codes are those of their sentences: every one an exact match.
  ASSERT_EQ(run({"translate", file("lo.pptx"), "--tm", file("memory.tmx"), "--target-lang", "fr-FR", "--fuzzy", "-o",
                 file("again.pptx")}),
            kExitSuccess)
      << err.str();
  EXPECT_NE(out.str().find("segments 3: exact 3, fuzzy 0, new 0\n"), std::string::npos) << out.str();
  EXPECT_EQ(readAll(file("memory.tmx")), saved) << "matches stored again change nothing";

  if (std::system("/usr/bin/python3 -c 'import translate.storage.tmx' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "translate-toolkit is not installed (bash .ci/install-deps installs it)";
  const std::string read = "cd '" + temp.str() + "' && /usr/bin/python3 -c \"from translate.storage import tmx\n"
                           "for u in tmx.tmxfile.parsefile('memory.tmx').units: "
                           "print(u.source.replace(chr(10), ' ') + ' = ' + u.target.replace(chr(10), ' '))\" >tt.txt";
  ASSERT_EQ(std::system(read.c_str()), 0);
  const std::string texts = readAll(file("tt.txt"));
  for (const char* line : {"Hello bold and red italic world. = Hello bold and red italic world.\n",
                           "Underlined large E=mc2 after a break. = Underlined large E=mc2 after a break.\n",
                           "Shadowed and serif text. = Shadowed and serif text.\n"})
    EXPECT_NE(texts.find(line), std::string::npos) << line << " in\n" << texts;
}

// A memory with German and Japanese beside French: without a target language the run stops
// naming them; into French it puts only French into the slides and keeps the rest of the file.
TEST_F(Translate, AMultilingualMemoryIsUsedInTheLanguagePairAsked) {
  std::string memory = readAll(file("talk.tmx"));
  for (std::size_t at = 0; (at = memory.find("<tuv xml:lang=\"fr-FR\">", at)) != std::string::npos; at += 60) {
    const std::string others = "<tuv xml:lang=\"de-DE\"><seg>Deutsch</seg></tuv><tuv xml:lang=\"ja-JP\"><seg>日本語</seg></tuv>";
    memory.insert(at, others);
    at += others.size();
  }
  write(file("many.tmx"), memory);
  EXPECT_EQ(run({"translate", file("talk.pptx"), "--tm", file("many.tmx"), "--fuzzy", "-o", file("out.pptx")}), kExitFailure);
  EXPECT_EQ(errorLine(), "cannot load the memory '" + file("many.tmx") + "': The memory file " + file("many.tmx") +
                             ": the memory holds translations into de-DE, fr-FR, ja-JP: name the target language with --target-lang");

  ASSERT_EQ(run({"translate", file("talk.pptx"), "--tm", file("many.tmx"), "--fuzzy", "--target-lang", "FR-fr", "-o",
                 file("out.pptx")}),
            kExitSuccess)
      << err.str();
  EXPECT_EQ(slideTexts(file("out.pptx")),
            (std::vector<std::string>{"Bienvenue dans le guide de l'imprimante.", "Chargez le papier. Fermez le bac.",
                                      "Paper jam in tray 2", "Open the front cover. Remove the jammed paper.",
                                      "Merci de votre attention."}));
  // Every German and Japanese translation is still in the memory, under its language.
  const auto count = [](const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  const std::string saved = readAll(file("many.tmx"));
  const std::size_t french = count(memory, "<tuv xml:lang=\"fr-FR\">");
  EXPECT_EQ(count(saved, "<tuv xml:lang=\"de-DE\"><seg>Deutsch</seg></tuv>"), french) << saved;
  EXPECT_EQ(count(saved, "<tuv xml:lang=\"ja-JP\"><seg>日本語</seg></tuv>"), french) << saved;
}

// --parts sets the sequence for the run: the notes pages come first, then the slides; the
// settings keep no sequence of the run's.
TEST_F(Translate, PartsNameWhatIsTranslatedInTheirOrderForThisRunOnly) {
  ASSERT_EQ(run({"translate", file("talk.pptx"), "--tm", file("talk.tmx"), "--fuzzy", "--parts", "notes,slides", "-o",
                 file("out.pptx")}),
            kExitSuccess)
      << err.str();
  EXPECT_NE(out.str().find("1. [new] Greet the audience.\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("3. [exact] Welcome to the printer guide.\n"), std::string::npos) << out.str();
  EXPECT_TRUE(out.str().ends_with("segments 9: exact 4, fuzzy 2, new 3\nwords 34\nstored 2\n")) << out.str();
  const std::filesystem::path settings = temp.path() / "settings";
  if (std::filesystem::exists(settings))
    for (const auto& entry : std::filesystem::recursive_directory_iterator(settings))
      if (entry.is_regular_file()) EXPECT_EQ(readAll(entry.path()).find("TS Item"), std::string::npos) << entry.path();
}

TEST_F(Translate, AScriptThatEndsBeforeTheSessionSavesNothing) {
  const std::string deckBytes = readAll(file("talk.pptx")), memoryBytes = readAll(file("talk.tmx"));
  // One step is too few for seven segments, so the script runs out while the session is still
  // open.
  write(file("short.txt"), "key Add alt\n");
  EXPECT_EQ(run({"translate", file("talk.pptx"), "--tm", file("talk.tmx"), "--script", file("short.txt")}), kExitFailure);
  const std::string line = errorLine();
  EXPECT_TRUE(line.starts_with("the session stopped, nothing saved: ")) << line;
  // Both files must be byte for byte the same, even though the one step did run.
  EXPECT_EQ(readAll(file("talk.pptx")), deckBytes);
  EXPECT_EQ(readAll(file("talk.tmx")), memoryBytes);
}

TEST_F(Translate, StepsLeftWhenTheSessionEndsAreAnErrorAfterTheWorkIsSaved) {
  write(file("long.txt"), "key End alt\nkey Add alt\n");  // Set/Close ends the session at once
  EXPECT_EQ(run({"translate", file("talk.pptx"), "--tm", file("talk.tmx"), "--script", file("long.txt")}), kExitFailure);
  EXPECT_EQ(errorLine(), "the session ended with 1 script steps left, from long.txt:2: key Add alt; the results are saved");
  // The exit code says failure, yet the first segment's exact match has reached the slide: saving
  // comes before the complaint about leftover steps.
  EXPECT_EQ(slideTexts(file("talk.pptx")).front(), "Bienvenue dans le guide de l'imprimante.");
}

TEST_F(Translate, ABrokenGlossaryIsNamed) {
  // One column and no second language, which the loader has to refuse.
  write(file("broken.tsv"), "en-US\n");
  EXPECT_EQ(run({"translate", file("talk.pptx"), "--tm", file("talk.tmx"), "--glossary", file("broken.tsv"), "--fuzzy"}),
            kExitFailure);
  const std::string line = errorLine();
  EXPECT_TRUE(line.starts_with("cannot load the glossary '" + file("broken.tsv") + "': ")) << line;
}

// Escapes the three characters that matter in element text; quotes may stay as they are there. It
// goes through the source once, so the ampersand of an entity it has just added is not escaped
// again: "a<b & c" becomes "a&lt;b &amp; c".
std::string xmlEscaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

TEST_F(Translate, ALibreOfficeDeckComesBackWithEverySegmentTranslatedAndTheRestOfItsPackageAsItWas) {
  std::filesystem::copy_file(std::string(ZELTAPJ_TEST_DATA_DIR) + "/pptx/libreoffice.pptx", file("lo.pptx"));
  const std::string header = "<?xml version=\"1.0\"?>\n<tmx version=\"1.4\"><header srclang=\"en-US\" "
                             "creationtool=\"test\" creationtoolversion=\"1\" segtype=\"sentence\" o-tmf=\"x\" "
                             "adminlang=\"en-US\" datatype=\"rtf\"/><body>";
  // A first run against an empty memory lists the segments: "N. [new] text".
  write(file("empty.tmx"), header + "</body></tmx>\n");
  ASSERT_EQ(run({"translate", file("lo.pptx"), "--tm", file("empty.tmx"), "--fuzzy", "-o", file("probe.pptx")}), kExitSuccess)
      << err.str();
  std::vector<std::string> segments;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    if (const std::size_t at = line.find(". [new] "); at != std::string::npos) segments.push_back(line.substr(at + 8));
  }
  ASSERT_FALSE(segments.empty()) << out.str();
  // The list shows a line break inside a segment as a blank; the memory matches only a unit
  // laid out alike, so its units break where the deck does, as the text extraction shows it.
  ASSERT_EQ(run({"extract", file("lo.pptx")}), kExitSuccess) << err.str();
  const std::string extracted = readAll(file("lo_Text.txt"));
  auto laidOut = [&](std::string text) {
    for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
      std::string broken = text;
      broken.replace(at, 1, "<br>");
      if (extracted.find("Source: " + broken + "\r\n") != std::string::npos) text.replace(at, 1, "\n");
    }
    return text;
  };

  // The words in another look than their sentence's are inline codes, which the units carry
  // as another tool writes them (a plain unit would be no exact match).
  const std::map<std::string, std::vector<std::string>> codedWords = {
      {"Hello bold and red italic world.", {"bold", "red italic"}},
      {"Underlined large E=mc2 after a break.", {"Underlined large", "2"}},
      {"Shadowed and serif text.", {"serif"}}};
  auto coded = [&](const std::string& segment, std::string text) {
    text = xmlEscaped(text);
    int i = 0;
    std::size_t from = 0;
    if (codedWords.contains(segment))
      for (const std::string& words : codedWords.at(segment)) {
        const std::size_t at = text.find(words, from);
        if (at == std::string::npos) continue;
        const std::string n = std::to_string(++i);
        const std::string open = "<bpt i=\"" + n + "\" x=\"" + n + "\">&lt;span&gt;</bpt>";
        text.insert(at + words.size(), "<ept i=\"" + n + "\">&lt;/span&gt;</ept>");
        text.insert(at, open);
        from = at + open.size() + words.size();
      }
    return text;
  };
  std::string units;
  for (const std::string& s : segments) {
    units += "<tu><tuv xml:lang=\"en-US\"><seg>" + coded(s, laidOut(s)) + "</seg></tuv><tuv xml:lang=\"fr-FR\"><seg>" +
             coded(s, "FR " + s) + "</seg></tuv></tu>";
  }
  write(file("memory.tmx"), header + units + "</body></tmx>\n");
  ASSERT_EQ(run({"translate", file("lo.pptx"), "--tm", file("memory.tmx"), "--fuzzy", "-o", file("out.pptx")}), kExitSuccess)
      << err.str();
  EXPECT_NE(out.str().find("segments " + std::to_string(segments.size()) + ": exact " + std::to_string(segments.size()) +
                           ", fuzzy 0, new 0\n"),
            std::string::npos)
      << out.str();

  std::string translated;
  for (const std::string& text : slideTexts(file("out.pptx"))) translated += text + "\n";
  for (const std::string& s : segments) EXPECT_NE(translated.find("FR " + s), std::string::npos) << s << " in\n" << translated;
  // The units' codes put the looks on the right words, and the rest of each sentence keeps its
  // own look.
  const std::string slide1 = packageEntries(file("out.pptx")).at("ppt/slides/slide1.xml");
  for (const auto& [words, look] : {std::pair<std::string, std::string>{"bold", "b=\"1\""}, {"red italic", "i=\"1\""},
                                    {"Underlined large", "u=\"sng\""}, {"2", "baseline=\"33000\""},
                                    {"FR Hello ", "b=\"0\""}}) {
    const std::size_t at = slide1.find("<a:t>" + words + "</a:t>");
    ASSERT_NE(at, std::string::npos) << words << " is a run of its own in\n" << slide1;
    const std::size_t run = slide1.rfind("<a:r>", at);
    EXPECT_NE(slide1.substr(run, at - run).find(look), std::string::npos) << words << ": " << slide1.substr(run, at - run);
  }

  EXPECT_EQ(zeltapj::testing::malformedParts(file("out.pptx")), std::vector<std::string>{}) << "every part well-formed XML 1.0";
  const auto before = packageEntries(file("lo.pptx")), after = packageEntries(file("out.pptx"));
  for (const auto& [name, bytes] : before) {
    const bool slide = name.starts_with("ppt/slides/slide") && name.ends_with(".xml");
    const bool tags = name.starts_with("ppt/tags/") || name.starts_with("ppt/slides/_rels/") ||
                      name == "[Content_Types].xml" || name == "ppt/_rels/presentation.xml.rels" ||
                      name == "ppt/presentation.xml";
    if (slide || tags) continue;
    ASSERT_TRUE(after.contains(name)) << name;
    EXPECT_EQ(after.at(name), bytes) << name << " changed";
  }

  // LibreOffice, which wrote the deck, reads the translated one and shows the translations.
  if (std::system("command -v soffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "soffice or pdftotext is not installed (bash .ci/install-deps installs them)";
  const std::string command = "cd '" + temp.str() + "' && soffice -env:UserInstallation=file://" +
                              std::string(ZELTAPJ_SOFFICE_PROFILE) +
                              " --headless --convert-to pdf --outdir . out.pptx >convert.log 2>&1 && "
                              "pdftotext out.pdf out.txt";
  ASSERT_EQ(std::system(command.c_str()), 0) << readAll(file("convert.log"));
  std::string shown;
  for (const char c : readAll(file("out.txt"))) shown += (c == '\n' || c == '\f') ? ' ' : c;
  for (const std::string& s : segments) {
    // pdftotext may break a line anywhere a space was: compare the first words.
    const std::string start = ("FR " + s).substr(0, 12);
    EXPECT_NE(shown.find(start), std::string::npos) << start << " in\n" << shown;
  }
}


// What the target language asks of the slide: each translated run in that language, Arabic
// and Hebrew paragraphs right to left, and a space between sentences that the source ran
// together only where the target spaces its sentences.
TEST_F(Translate, TranslatedRunsTakeTheTargetLanguageItsDirectionAndItsSentenceJoint) {
  struct Case {
    const char* name;
    const char* source;
    const char* target;
    const char* paragraph;
    std::vector<std::pair<const char*, const char*>> units;
    const char* translated;
    bool rightToLeft;
  };
  const std::vector<Case> cases = {
      {"japanese-english", "ja-JP", "en-US", "月曜日です。お願いします。",
       {{"月曜日です。", "It is Monday."}, {"お願いします。", "Please."}}, "It is Monday. Please.", false},
      {"english-arabic", "en-US", "ar-EG", "Good morning. Thank you.",
       {{"Good morning.", "صباح الخير."}, {"Thank you.", "شكرا."}}, "صباح الخير. شكرا.", true},
      {"english-hebrew", "en-US", "he", "Thank you.", {{"Thank you.", "תודה."}}, "תודה.", true},
      {"chinese-japanese", "zh-CN", "ja-JP", "你好。再见。",
       {{"你好。", "こんにちは。"}, {"再见。", "さようなら。"}}, "こんにちは。さようなら。", false},
      {"english-japanese", "en-US", "ja-JP", "Hello.  Goodbye. See you.",
       {{"Hello.", "こんにちは。"}, {"See you.", "またね。"}}, "こんにちは。Goodbye. またね。", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string deck = file(std::string(c.name) + ".pptx"), memory = file(std::string(c.name) + ".tmx");
    peers::powerpoint::testing::writeZip(
        deck, peers::powerpoint::testing::minimalDeck({peers::powerpoint::testing::textShape(
                  2, "Body", std::string("<a:p><a:r><a:rPr lang=\"") + c.source + "\"/><a:t>" + c.paragraph + "</a:t></a:r></a:p>")}));
    std::string units;
    for (const auto& [from, to] : c.units)
      units += std::string("<tu><tuv xml:lang=\"") + c.source + "\"><seg>" + from + "</seg></tuv><tuv xml:lang=\"" + c.target +
               "\"><seg>" + to + "</seg></tuv></tu>";
    write(memory, std::string("<?xml version=\"1.0\"?>\n<tmx version=\"1.4\"><header srclang=\"") + c.source +
                      "\" creationtool=\"test\" creationtoolversion=\"1\" segtype=\"sentence\" o-tmf=\"x\" "
                      "adminlang=\"en-US\" datatype=\"rtf\"/><body>" + units + "</body></tmx>\n");
    ASSERT_EQ(run({"translate", deck, "--tm", memory, "--fuzzy"}), kExitSuccess) << err.str();
    EXPECT_EQ(slideTexts(deck).front(), c.translated);
    const std::string slide = packageEntries(deck).at("ppt/slides/slide1.xml");
    // Every run of a translation is in the target language; the blanks between sentences, and
    // a sentence the memory has no translation for, are the source's.
    for (std::size_t at = slide.find("<a:r>"); at != std::string::npos; at = slide.find("<a:r>", at + 1)) {
      const std::string run = slide.substr(at, slide.find("</a:r>", at) - at);
      const std::string text = run.substr(run.find("<a:t>") + 5, run.find("</a:t>") - run.find("<a:t>") - 5);
      const bool translated = std::any_of(c.units.begin(), c.units.end(), [&](const auto& unit) {
        return text.find(unit.second) != std::string::npos;
      });
      EXPECT_EQ(run.find(std::string("lang=\"") + c.target + "\"") != std::string::npos, translated) << run;
    }
    EXPECT_EQ(slide.find("rtl=\"1\"") != std::string::npos, c.rightToLeft) << slide;
    EXPECT_EQ(zeltapj::testing::malformedParts(deck), std::vector<std::string>{});
  }
  // The blanks a Japanese target took in are no part of the sentence it translates.
  ASSERT_EQ(run({"extract", file("english-japanese.pptx")}), kExitSuccess) << err.str();
  const std::string extracted = readAll(file("english-japanese_Text.txt"));
  EXPECT_NE(extracted.find("Source: Hello.\r\n"), std::string::npos) << extracted;
  ASSERT_EQ(run({"clean", file("english-japanese.pptx")}), kExitSuccess) << err.str();
  EXPECT_EQ(slideTexts(file("english-japanese.pptx")).front(), "こんにちは。Goodbye. またね。");
}


// A deck another program wrote (pptxgenjs: a table, a chart, notes, the slide number, a bold
// word) through an unattended run with a memory translate-toolkit made in two languages
// (tests/data/pptx/other-tool/make.sh): the French of every table cell, chart text, title and
// note reaches the deck in runs marked French, nothing of the German does, the bold stays on
// the words a coded unit puts it on, the field stays a field, every part is well-formed, and
// LibreOffice shows the translations.
TEST_F(Translate, ADeckFromAnotherToolComesOutInTheTargetLanguageOfAMultilingualMemory) {
  const std::string data = std::string(ZELTAPJ_TEST_DATA_DIR) + "/pptx/other-tool/";
  std::filesystem::copy_file(data + "deck.pptx", file("deck.pptx"));
  // The bold word's sentence as a CAT tool stores it, with TMX codes, beside the plain unit
  // po2tmx made (a plain unit is no exact match for a sentence with a bold word).
  std::string memory = readAll(data + "memory.tmx");
  memory.insert(memory.rfind("</body>"),
                "<tu><tuv xml:lang=\"en-US\"><seg><bpt i=\"1\" x=\"1\" type=\"bold\"/>Costs<ept i=\"1\"/> fell by a "
                "third.</seg></tuv><tuv xml:lang=\"fr-FR\"><seg><bpt i=\"1\" x=\"1\" type=\"bold\"/>Les coûts<ept "
                "i=\"1\"/> ont baissé d'un tiers.</seg></tuv></tu>\n");
  write(file("memory.tmx"), memory);
  ASSERT_EQ(run({"translate", file("deck.pptx"), "--tm", file("memory.tmx"), "--fuzzy", "--target-lang", "fr-FR", "--parts",
                 "slides,notes", "-o", file("out.pptx")}),
            kExitSuccess)
      << err.str();
  // Slides: titles, the body with its bold words, the table's cells row by row, the chart's
  // title and axis titles; notes.
  const std::vector<std::string> french = {
      "Bilan trimestriel", "Les ventes ont progressé dans chaque région.", "Les coûts", " ont baissé d'un tiers.",
      "Résultats par région", "Région", "Tendance", "Nord", "En forte hausse", "Sud", "Stable", "Ventes par trimestre",
      "Saison", "Unités vendues", "Remerciez d'abord l'équipe.", "Montrez d'abord le nord."};
  const std::vector<std::string> german = {"Quartalsbericht", "Der Umsatz", "Tendenz", "Stark steigend", "Umsatz pro Quartal",
                                           "Danken Sie"};
  EXPECT_EQ(zeltapj::testing::malformedParts(file("out.pptx")), std::vector<std::string>{});
  const auto parts = packageEntries(file("out.pptx"));
  std::string texts;
  for (const auto& [name, bytes] : parts) {
    const bool text = name.starts_with("ppt/slides/slide") || name.starts_with("ppt/notesSlides/notesSlide") ||
                      name.starts_with("ppt/charts/chart");
    if (!text || !name.ends_with(".xml")) continue;
    for (const std::string& g : german) EXPECT_EQ(bytes.find(g), std::string::npos) << g << " in " << name;
    for (std::size_t at = bytes.find("<a:r>"); at != std::string::npos; at = bytes.find("<a:r>", at + 1)) {
      const std::string run = bytes.substr(at, bytes.find("</a:r>", at) - at);
      const std::size_t t = run.find("<a:t>");
      const std::string words = run.substr(t + 5, run.find("</a:t>") - t - 5);
      texts += words + "\n";
      for (const std::string& f : french)
        if (words == f) EXPECT_NE(run.find("lang=\"fr-FR\""), std::string::npos) << name << ": " << run;
    }
  }
  for (const std::string& f : french) EXPECT_NE(texts.find(f + "\n"), std::string::npos) << f << " in\n" << texts;
  EXPECT_NE(parts.at("ppt/slides/slide1.xml").find("type=\"slidenum\""), std::string::npos) << "the slide number field";
  // The bold goes on the words the codes put it on, and on no other.
  const std::string& slide1 = parts.at("ppt/slides/slide1.xml");
  for (const auto& [words, bold] : {std::pair{"Les coûts", true}, std::pair{" ont baissé d'un tiers.", false}}) {
    const std::size_t t = slide1.find(std::string("<a:t>") + words + "</a:t>");
    ASSERT_NE(t, std::string::npos) << words;
    const std::size_t r = slide1.rfind("<a:r>", t);
    EXPECT_EQ(slide1.substr(r, t - r).find("b=\"1\"") != std::string::npos, bold) << words;
  }
  // The memory keeps its German units, which this French run never offered.
  memory = readAll(file("memory.tmx"));
  for (const std::string& g : german) EXPECT_NE(memory.find(g), std::string::npos) << g;

  // What the statistics count: the slides' 28 words are 15 of titles and body, 7 of the table
  // and 6 of the chart; the slide number's paragraph, a field alone, is no segment.
  ASSERT_EQ(run({"stats", file("out.pptx")}), kExitSuccess) << err.str();
  const std::string report = readAll(file("out_Report.txt"));
  EXPECT_NE(report.find("Slides\t13\t28\t"), std::string::npos) << report;
  // Cleaned, it keeps no source: the table's and the chart's kept sources go with the rest.
  ASSERT_EQ(run({"clean", file("out.pptx")}), kExitSuccess) << err.str();
  const auto cleaned = packageEntries(file("out.pptx"));
  EXPECT_EQ(cleaned.size(), packageEntries(file("deck.pptx")).size());
  for (const auto& entry : cleaned) EXPECT_FALSE(entry.first.starts_with("ppt/tags/")) << entry.first;
  EXPECT_NE(cleaned.at("ppt/slides/slide2.xml").find("En forte hausse"), std::string::npos);

  if (std::system("command -v soffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "soffice or pdftotext is not installed (bash .ci/install-deps installs them)";
  // A profile of this test's own: two LibreOffice instances on one profile refuse to start.
  const std::string command = "cd '" + temp.str() + "' && soffice -env:UserInstallation=file://" +
                              std::string(ZELTAPJ_SOFFICE_PROFILE) + "-other-tool" +
                              " --headless --convert-to pdf --outdir . out.pptx >convert.log 2>&1 && "
                              "pdftotext out.pdf out.txt";
  ASSERT_EQ(std::system(command.c_str()), 0) << readAll(file("convert.log"));
  std::string shown;
  for (const char c : readAll(file("out.txt"))) shown += (c == '\n' || c == '\f') ? ' ' : c;
  // The slides' texts (notes pages are not in the slide PDF); pdftotext breaks long lines.
  for (const char* f : {"Bilan trimestriel", "Les ventes ont", "ont baissé d'un tiers", "Résultats par région", "Tendance", "En forte hausse", "Stable",
                        "Ventes par trimestre", "Unités vendues", "Saison"})
    EXPECT_NE(shown.find(f), std::string::npos) << f << " in\n" << shown;
}

}  // namespace
}  // namespace zeltapj::apps::testing
