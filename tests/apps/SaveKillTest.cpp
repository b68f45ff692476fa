// The program killed at each step of its save: the memory never lags behind the deck, each
// file is the old one or the new one whole, and the next save clears what the kill left.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "automation/BStr.h"
#include "automation/InProcessRuntime.h"
#include "lexaro/Lexaro.h"
#include "lexaro/PlainText.h"
#include "platform/posix/PosixFileSystem.h"
#include "powerpoint/PowerPoint.h"

namespace zeltapj::apps::testing {
namespace {

namespace fs = std::filesystem;
using platform::testing::readAll;

// The translation the scripted session writes into the deck and stores in the memory; the
// sample memory has none for its source.
constexpr std::u16string_view kSource = u"Paper jam in tray 2";
constexpr std::string_view kTranslation = "Bourrage papier dans le bac 2";

class SaveKill : public ProgramFixture {
 protected:
  SaveKill() {
    fs::copy_file(fs::path(ZELTAPJ_SAMPLES_DIR) / "session.txt", file("session.txt"));
    originalDeck = readAll(file("talk.pptx"));
    originalMemory = readAll(file("talk.tmx"));
  }

  // Runs the zeltapj program as its own process, with ZELTAPJ_KILL_AT_SAVE_STEP set to `step`
  // unless it is empty; the wait status.
  // With `ordinaryUser`, a run by root takes the rights of the user nobody.
  int runProgramProcess(const std::vector<std::string>& arguments, const std::string& step,
                        bool ordinaryUser = false) const {
    const pid_t child = ::fork();
    if (child == 0) {
      const int log = ::open(file("run.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (log >= 0) {
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
      }
      ::setenv("XDG_CONFIG_HOME", file("settings").c_str(), 1);
      if (ordinaryUser && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(126);
      if (step.empty())
        ::unsetenv("ZELTAPJ_KILL_AT_SAVE_STEP");
      else
        ::setenv("ZELTAPJ_KILL_AT_SAVE_STEP", step.c_str(), 1);
      std::vector<char*> argv{const_cast<char*>(ZELTAPJ_PROGRAM)};
      for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(ZELTAPJ_PROGRAM, argv.data());
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
  }

  std::vector<std::string> scriptedSession(const std::string& output) const {
    std::vector<std::string> arguments = {"translate", file("talk.pptx"), "--tm", file("talk.tmx"), "--glossary",
                                          file("glossary.tsv"), "--script", file("session.txt")};
    if (!output.empty()) arguments.insert(arguments.end(), {"-o", file(output)});
    return arguments;
  }

  // Whether the deck's slides show the session's translation; the deck must open.
  static bool deckTranslated(const std::string& deck) {
    automation::InProcessRuntime runtime;
    peers::powerpoint::PowerPoint powerPoint(std::make_shared<platform::posix::PosixFileSystem>());
    powerPoint.start(runtime);
    for (const auto& slide : powerPoint.openPresentation(automation::fromUtf8(deck))->slides)
      for (const auto& shape : slide->shapes)
        if (shape.text && automation::toUtf8(shape.text->text()) == kTranslation) return true;
    return false;
  }
  // Whether the memory holds the session's unit; the memory must load.
  static bool memoryStored(const std::string& memory) {
    peers::lexaro::Lexaro lexaro;
    lexaro.loadMemory(memory);
    for (const auto& unit : lexaro.units())
      if (peers::lexaro::readSegment(unit.sourceRtf).text == kSource &&
          automation::toUtf8(peers::lexaro::readSegment(unit.translationRtf).text) == kTranslation)
        return true;
    return false;
  }
  // The files in the test's folder besides the fixture's own.
  [[nodiscard]] std::vector<std::string> leftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(temp.path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(".")) names.push_back(name);
    }
    return names;
  }

  std::string originalDeck, originalMemory;
};

TEST_F(SaveKill, AKillAtAnyStepOfTheSaveLeavesTheMemoryAtLeastAsFarAsTheDeck) {
  struct Case {
    std::string step;
    std::string output;  // "" saves in place
    bool memorySaved, deckSaved;
  };
  const std::vector<Case> cases = {
      {"memory-temporary", "", false, false}, {"memory-half-written", "", false, false},
      {"memory-written", "", false, false},   {"memory-renamed", "", true, false},
      {"memory-synced", "", true, false},     {"deck-temporary", "", true, false},
      {"deck-half-written", "", true, false}, {"deck-written", "", true, false},
      {"deck-renamed", "", true, true},       {"deck-synced", "", true, true},
      {"deck-half-written", "out.pptx", true, false},
      {"deck-renamed", "out.pptx", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step + (c.output.empty() ? " in place" : " with -o"));
    write(file("talk.pptx"), originalDeck);
    write(file("talk.tmx"), originalMemory);
    fs::remove(file("out.pptx"));

    const int status = runProgramProcess(scriptedSession(c.output), c.step);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status << "\n" << readAll(file("run.log"));

    const std::string deck = c.output.empty() ? file("talk.pptx") : file(c.output);
    EXPECT_EQ(memoryStored(file("talk.tmx")), c.memorySaved);
    EXPECT_EQ(readAll(file("talk.tmx")) == originalMemory, !c.memorySaved) << "the old memory whole, or the new";
    if (!c.output.empty()) {
      EXPECT_EQ(readAll(file("talk.pptx")), originalDeck);
      EXPECT_EQ(fs::exists(deck), c.deckSaved) << "no output file before its rename";
    }
    if (fs::exists(deck)) {
      EXPECT_EQ(deckTranslated(deck), c.deckSaved);
      EXPECT_EQ(readAll(deck) == originalDeck, !c.deckSaved) << "the old deck whole, or the new";
    }

    // The next save over the same files clears the temporary files the kill left.
    const int again = runProgramProcess({"translate", file("talk.pptx"), "--tm", file("talk.tmx"), "--fuzzy", "-o",
                                         c.output.empty() ? file("talk.pptx") : deck},
                                        "");
    ASSERT_TRUE(WIFEXITED(again) && WEXITSTATUS(again) == 0) << readAll(file("run.log"));
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
  }
}

TEST_F(SaveKill, AResultThatCouldNotBeSavedStopsTheSessionBeforeItStartsAndChangesNothing) {
  fs::create_directories(file("locked"));
  write(file("locked/talk.tmx"), originalMemory);
  fs::create_symlink(file("locked/talk.tmx"), file("link.tmx"));
  fs::create_directories(file("a-folder.pptx"));
  fs::permissions(file("locked"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const std::string locked = "the folder '" + file("locked") + "' is not writable (Permission denied)";
  struct Case {
    std::string memory, output, line;
    bool ordinaryUser;  // root may write into any folder: the run takes an ordinary user's rights
  };
  const std::vector<Case> cases = {
      {file("locked/talk.tmx"), "", "cannot write the memory '" + file("locked/talk.tmx") + "': " + locked, true},
      {file("link.tmx"), "", "cannot write the memory '" + file("link.tmx") + "': " + locked, true},
      {file("talk.tmx"), file("gone/out.pptx"),
       "cannot write the deck '" + file("gone/out.pptx") + "': no folder '" + file("gone") + "'", false},
      {file("talk.tmx"), file("a-folder.pptx"), "cannot write the deck '" + file("a-folder.pptx") + "': it is a folder",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> arguments = {"translate", file("talk.pptx"), "--tm", c.memory, "--fuzzy"};
    if (!c.output.empty()) arguments.insert(arguments.end(), {"-o", c.output});
    const int status = runProgramProcess(arguments, "", c.ordinaryUser);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kExitFailure) << status;
    EXPECT_EQ(readAll(file("run.log")), "zeltapj: " + c.line + "\n") << "one line, and the session did not start";
    EXPECT_EQ(readAll(file("talk.pptx")), originalDeck);
    EXPECT_EQ(readAll(file("talk.tmx")), originalMemory);
    EXPECT_EQ(readAll(file("locked/talk.tmx")), originalMemory);
  }
  fs::permissions(file("locked"), fs::perms::owner_all, fs::perm_options::add);
}

}  // namespace
}  // namespace zeltapj::apps::testing
