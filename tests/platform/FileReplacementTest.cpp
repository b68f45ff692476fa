// Tests of replacing document files whole: through links, with the file's mode, and clearing
// only our own abandoned temporary files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/posix/FileReplacement.h"

namespace zeltapj::platform::posix {
namespace {

namespace fs = std::filesystem;
using platform::testing::readAll;
using platform::testing::TempFolder;
using platform::testing::writeAll;

// Replaces real files in temporary folders and checks both the new content and what else is left
// beside them. Sorted folder listings are compared whole, so a forgotten temporary file or a
// wrongly deleted neighbour fails a test. The cases go from recognising temporary names, through
// clearing abandoned files and following links, to targets that cannot be replaced.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileReplacement, TemporaryNamesOfTheFileAreOursAndNoOthers) {
  struct Case {
    const char* name;
    bool ours;
  };
  // The whole name has to fit a pattern for this very file: a random ending has exactly six
  // letters or digits, so a1B2c and a1B2c3d both fail, and a number needs at least one digit and
  // nothing else.
  const Case cases[] = {
      {".talk.tmx.saving-a1B2c3", true},   {"talk.tmx.~3141592653.tmp", true},   {".talk.tmx.42.saving", true},
      {".talk.tmx.42.saving.Zx9yQ1", true}, {".talk.tmx.saving-a1B2c", false},    {".talk.tmx.saving-a1B2c3d", false},
      {".talk.tmx.saving-a1-2c3", false},  {".other.tmx.saving-a1B2c3", false},  {"talk.tmx.~31x.tmp", false},
      {"talk.tmx.~.tmp", false},           {".talk.tmx..saving", false},         {".talk.tmx.42.saving.Zx9", false},
      {"talk.tmx", false},                 {".talk.tmx.saving-a1B2c3.bak", false}, {"xtalk.tmx.~1.tmp", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isStaleTemporaryName(c.name, "talk.tmx"), c.ours) << c.name;
}

TEST(FileReplacement, AbandonedTemporaryFilesGoButALiveWritersAndOthersStay) {
  TempFolder temp;
  const fs::path target = temp.path() / "talk.tmx";
  writeAll(target, "old");
  for (const char* name : {".talk.tmx.saving-AAAAAA", "talk.tmx.~123.tmp", ".talk.tmx.7.saving.BBBBBB",
                           ".talk.tmx.saving-LIVE00", ".other.tmx.saving-CCCCCC", "notes.txt"})
    writeAll(temp.path() / name, "x");
  // One that another save is writing now: it holds the lock on it.
  const int live = ::open((temp.path() / ".talk.tmx.saving-LIVE00").c_str(), O_RDONLY | O_CLOEXEC);
  // The lock belongs to this open descriptor, so replaceFile meets it as a foreign lock when it
  // opens the file again, although both run in one process. It must be held until the replacement
  // is done.
  ASSERT_EQ(::flock(live, LOCK_EX), 0);
  // A link of our name that leads elsewhere is no file of ours.
  writeAll(temp.path() / "elsewhere", "keep");
  fs::create_symlink(temp.path() / "elsewhere", temp.path() / ".talk.tmx.saving-LINK00");

  replaceFile(target, "new", "memory");
  ::close(live);
  EXPECT_EQ(readAll(target), "new");
  // Three abandoned files are gone, one of each pattern; the locked one, the link and the other
  // file's temporary stay.
  EXPECT_EQ(namesIn(temp.path()), (std::vector<std::string>{".other.tmx.saving-CCCCCC", ".talk.tmx.saving-LINK00",
                                                            ".talk.tmx.saving-LIVE00", "elsewhere", "notes.txt",
                                                            "talk.tmx"}));
  // Clearing must not reach through the link either.
  EXPECT_EQ(readAll(temp.path() / "elsewhere"), "keep");
}

TEST(FileReplacement, ALinkStaysALinkAndTheFileAtItsEndKeepsItsMode) {
  TempFolder temp;
  fs::create_directories(temp.path() / "store" / "deep");
  const fs::path real = temp.path() / "store" / "deep" / "talk.tmx";
  writeAll(real, "old");
  // Read and write for the owner and read for the group, a mode set explicitly so that a default
  // one is unlikely to match by chance.
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A relative link to a link: each is read from its own folder.
  fs::create_symlink("deep/talk.tmx", temp.path() / "store" / "hop.tmx");
  fs::create_symlink("store/hop.tmx", temp.path() / "talk.tmx");

  // Two steps: store/hop.tmx is read from the top folder, then deep/talk.tmx from store.
  EXPECT_EQ(replacementTarget(temp.path() / "talk.tmx"), real);
  replaceFile(temp.path() / "talk.tmx", "new content", "memory");
  EXPECT_TRUE(fs::is_symlink(temp.path() / "talk.tmx"));
  EXPECT_TRUE(fs::is_symlink(temp.path() / "store" / "hop.tmx"));
  EXPECT_EQ(readAll(real), "new content");
  // The rename puts a new file in the old one's place, so the mode has to be carried over to it.
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The temporary file is gone from the folder of the real file.
  EXPECT_EQ(namesIn(temp.path() / "store" / "deep"), std::vector<std::string>{"talk.tmx"});

  // A link to a file not made yet: the file is made where it leads.
  fs::create_symlink("store/deep/new.tmx", temp.path() / "new.tmx");
  replaceFile(temp.path() / "new.tmx", "first", "memory");
  EXPECT_TRUE(fs::is_symlink(temp.path() / "new.tmx"));
  EXPECT_EQ(readAll(temp.path() / "store" / "deep" / "new.tmx"), "first");
}

TEST(FileReplacement, WhatCannotBeReplacedIsNamedAndAFailedReplacementLeavesNothing) {
  TempFolder temp;
  writeAll(temp.path() / "plain", "x");
  fs::create_directories(temp.path() / "a-folder");
  // The two links point at each other, so following them never reaches a file.
  fs::create_symlink("loop-b", temp.path() / "loop-a");
  fs::create_symlink("loop-a", temp.path() / "loop-b");
  EXPECT_EQ(whyNotReplaceable(temp.path() / "gone" / "f"), "no folder '" + temp.str("gone") + "'");
  EXPECT_EQ(whyNotReplaceable(temp.path() / "plain" / "f"), "'" + temp.str("plain") + "' is not a folder");
  EXPECT_EQ(whyNotReplaceable(temp.path() / "a-folder"), "it is a folder");
  // Checks that there is a reason, and leaves its wording open.
  EXPECT_TRUE(whyNotReplaceable(temp.path() / "loop-a").has_value());
  // A file that does not exist yet is no obstacle as long as its folder does.
  EXPECT_EQ(whyNotReplaceable(temp.path() / "new-file"), std::nullopt);

  // A folder in the file's place: the rename fails, and the temporary file goes with it.
  EXPECT_THROW(replaceFile(temp.path() / "a-folder", "bytes", "deck"), FileReplaceError);
  // The same four entries as before the attempt.
  EXPECT_EQ(namesIn(temp.path()), (std::vector<std::string>{"a-folder", "loop-a", "loop-b", "plain"}));
}

}  // namespace
}  // namespace zeltapj::platform::posix
