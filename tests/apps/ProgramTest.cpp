// The program's failures before and around a session: each is one line on stderr with a
// non-zero exit code, and leaves the deck and the memory as they were.
#include <gtest/gtest.h>

#include <algorithm>

#include "ProgramFixture.h"

namespace zeltapj::apps::testing {
namespace {

using platform::testing::readAll;

// Runs the whole program in-process through run() and compares the exit code with the text it
// printed. The fixture is built anew for each test, so a test may delete or damage its own deck,
// memory and add-in file freely. run() empties both streams before it starts, so what a run
// printed has to be checked before the next one. errorLine() is itself a check: it fails the test
// when stderr holds anything but one prefixed line.
class Program : public ProgramFixture {};

TEST_F(Program, HelpAndUsageErrors) {
  EXPECT_EQ(run({"--help"}), kExitSuccess);
  EXPECT_TRUE(out.str().starts_with("usage:\n  zeltapj translate DECK.pptx --tm MEMORY.tmx")) << out.str();
  EXPECT_EQ(err.str(), "");

  // Both files exist, so the missing choice of how to drive the session is the one thing left to
  // complain about. It ends with kExitUsage, where the file problems in the tests below end with
  // kExitFailure.
  EXPECT_EQ(run({"translate", file("talk.pptx"), "--tm", file("talk.tmx")}), kExitUsage);
  EXPECT_EQ(errorLine(), "translate needs --script FILE or --fuzzy");
  EXPECT_EQ(out.str(), "");
}

TEST_F(Program, FilesThatCannotBeReadAreNamedBeforeAnythingStarts) {
  // A folder with a deck's name does exist, so a check for existence alone would let it through.
  std::filesystem::create_directory(file("folder.pptx"));
  // This script has to parse, or the case with the bad output path would fail on the script
  // instead.
  write(file("session.txt"), "key F2\n");
  const std::string deck = file("talk.pptx"), memory = file("talk.tmx");
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // Each case spoils one path and keeps the others usable, so the expected message can come from
  // that path alone.
  const std::vector<Case> cases = {
      {{"translate", file("missing.pptx"), "--tm", memory, "--fuzzy"},
       "cannot read the deck '" + file("missing.pptx") + "': no such file"},
      {{"translate", file("folder.pptx"), "--tm", memory, "--fuzzy"},
       "cannot read the deck '" + file("folder.pptx") + "': it is a folder"},
      {{"translate", deck, "--tm", file("missing.tmx"), "--fuzzy"},
       "cannot read the memory '" + file("missing.tmx") + "': no such file"},
      {{"translate", deck, "--tm", memory, "--glossary", file("missing.tsv"), "--fuzzy"},
       "cannot read the glossary '" + file("missing.tsv") + "': no such file"},
      {{"translate", deck, "--tm", memory, "--script", file("missing.txt")},
       "cannot read the script '" + file("missing.txt") + "': no such file"},
      {{"translate", deck, "--tm", memory, "--script", file("session.txt"), "-o", file("nowhere/out.pptx")},
       "cannot write the deck '" + file("nowhere/out.pptx") + "': no folder '" + file("nowhere") + "'"},
      {{"stats", file("missing.pptx")}, "cannot read the deck '" + file("missing.pptx") + "': no such file"},
      {{"clean", file("folder.pptx")}, "cannot read the deck '" + file("folder.pptx") + "': it is a folder"},
      {{"batch", file("missing.ini")}, "cannot read the job file '" + file("missing.ini") + "': no such file"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.arguments), kExitFailure) << c.message;
    EXPECT_EQ(errorLine(), c.message);
  }
}

TEST_F(Program, BrokenFilesAreReportedWithTheReasonAndNothingIsWritten) {
  const std::string deckBytes = readAll(file("talk.pptx")), memoryBytes = readAll(file("talk.tmx"));
  // The tu and body elements are still open when the closing tmx tag comes on the fifth line,
  // which is where the mismatch shows.
  write(file("broken.tmx"), "<?xml version=\"1.0\"?>\n<tmx version=\"1.4\">\n<header srclang=\"en-US\"/>\n<body><tu>\n</tmx>\n");
  write(file("not-a-zip.pptx"), "plain text");
  write(file("bad-script.txt"), "key F2\nclick\n");
  const std::string deck = file("talk.pptx"), memory = file("talk.tmx");

  EXPECT_EQ(run({"translate", deck, "--tm", file("broken.tmx"), "--fuzzy"}), kExitFailure);
  std::string line = errorLine();
  // The start of the message and the line number are fixed here; the rest of the reason may change
  // its wording.
  EXPECT_TRUE(line.starts_with("cannot load the memory '" + file("broken.tmx") + "': ")) << line;
  EXPECT_NE(line.find("line 5"), std::string::npos) << line;

  EXPECT_EQ(run({"translate", file("not-a-zip.pptx"), "--tm", memory, "--fuzzy"}), kExitFailure);
  line = errorLine();
  EXPECT_TRUE(line.starts_with("cannot open the deck '" + file("not-a-zip.pptx") + "': ")) << line;

  EXPECT_EQ(run({"translate", deck, "--tm", memory, "--script", file("bad-script.txt")}), kExitFailure);
  // A script position gives the bare file name, not the full path the other messages use.
  EXPECT_EQ(errorLine(), "cannot use the script: bad-script.txt:2: usage: click form.control | form.toolbar:Key | form");

  // Compared after all three failed runs, so a write by any of them would show.
  EXPECT_EQ(readAll(file("talk.pptx")), deckBytes);
  EXPECT_EQ(readAll(file("talk.tmx")), memoryBytes);
}

TEST_F(Program, AComponentFolderWithoutTheAddinFileIsNamed) {
  // The fixture's constructor put this file there; the folder around it stays.
  std::filesystem::remove(componentFolder() / "Templates" / "ZeltaJ.ppa");
  EXPECT_EQ(run({"translate", file("talk.pptx"), "--tm", file("talk.tmx"), "--fuzzy"}), kExitFailure);
  EXPECT_EQ(errorLine(), "the add-in file '" + (componentFolder() / "Templates" / "ZeltaJ.ppa").string() +
                             "' is not beside the component");
}

}  // namespace
}  // namespace zeltapj::apps::testing
