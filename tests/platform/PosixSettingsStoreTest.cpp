// Tests of the settings files on disk: persistence, location, atomic replacement, failures.
#include <gtest/gtest.h>

#include "automation/Error.h"
#include "platform/posix/PosixSettingsStore.h"
#include "platform/posix/SettingsFolderLock.h"
#include "TempFolder.h"

#include <chrono>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace zeltapj::platform::posix {
namespace {

using automation::BStr;
using platform::testing::readAll;
using platform::testing::TempFolder;
using platform::testing::writeAll;
namespace fs = std::filesystem;

// The settings files in a folder; a leftover temporary file fails the test.
std::vector<std::string> settingsFiles(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // rfind with position 0 can match just at the start, so this tests for the prefix. Some tests
    // call the function for this check alone and drop the result.
    EXPECT_NE(name.rfind(".settings-", 0), 0u) << "temporary file left: " << name;
    // The lock file stays in the folder between writes and holds no settings.
    if (name != ".lock") names.push_back(name);
  }
  return names;
}

// GoogleTest builds a new fixture for each test, so each starts with its own temporary folder.
// `folder` is built from `temp` and must stay declared after it. The store's first write makes the
// settings folder, so a test that puts files there by hand has to write first or create it.
class PosixSettingsStoreTest : public ::testing::Test {
 protected:
  TempFolder temp;
  std::string folder = temp.str("config/zeltapj");
};

TEST_F(PosixSettingsStoreTest, ValuesOutliveTheStoreThatWroteThem) {
  // Reading before anything was written gives the default, even though the folder does not exist
  // yet.
  EXPECT_EQ(PosixSettingsStore(folder).read(u"PPWindow", u"Options", u"Lang", u"0"), u"0");
  {
    // The inner block ends this store before the next one reads, so the values can only come from
    // the disk.
    PosixSettingsStore store(folder);
    store.write(u"PPWindow", u"Options", u"Lang", u"3");
    store.write(u"PPWindow", u"Log", u"Log", u"True");
    store.write(u"KORVAL PPZelta", u"Environment", u"Width", u"7500");
    // A second write of the same name replaces the value: the text compared below has a single
    // Lang line, still in its first place.
    store.write(u"PPWindow", u"Options", u"Lang", u"0");
  }
  const PosixSettingsStore later(folder);
  EXPECT_EQ(later.read(u"PPWindow", u"Options", u"Lang", u"x"), u"0");
  EXPECT_EQ(later.read(u"PPWindow", u"Log", u"Log", u"False"), u"True");
  EXPECT_EQ(later.read(u"KORVAL PPZelta", u"Environment", u"Width", u"0"), u"7500");
  EXPECT_EQ(later.read(u"KORVAL PPZelta", u"Environment", u"Lang", u"dflt"), u"dflt");
  EXPECT_EQ(later.read(u"PPWindow", u"options", u"Lang", u"dflt"), u"0");  // names ignore case

  const std::string text = readAll(later.filePath(u"PPWindow"));
  // The comparison starts at the first section header and leaves out whatever stands before it.
  // Without a match npos + 1 is 0, and the whole text is compared.
  EXPECT_EQ(text.substr(text.find("\n[") + 1), "[Options]\nLang=0\n\n[Log]\nLog=True\n");
  // One file for each application name, not one for each section.
  EXPECT_EQ(settingsFiles(folder).size(), 2u);
}

TEST_F(PosixSettingsStoreTest, AwkwardApplicationNamesGetTheirOwnFiles) {
  PosixSettingsStore store(folder);
  // Each name is awkward as a file name: empty, hidden, holding a separator, or the parent folder.
  // "%41" would fall together with "A" if '%' were used to escape characters but not escaped
  // itself, and the lone surrogate has no UTF-8 form.
  const BStr names[] = {u"", u".hidden", u"a/b", u"..", u"%41", u"A", u"日本", BStr(1, char16_t(0xD800))};
  // All names are written before the first is read, so two names that shared a file would show up
  // as a wrong value.
  for (const BStr& app : names) store.write(app, u"s", u"k", app + u"!");
  for (const BStr& app : names) EXPECT_EQ(store.read(app, u"s", u"k", u"none"), app + u"!");
  const auto files = settingsFiles(folder);
  EXPECT_EQ(files.size(), std::size(names));
  for (const std::string& name : files) EXPECT_NE(name.front(), '.') << name;  // none hidden
}

TEST_F(PosixSettingsStoreTest, FolderComesFromTheEnvironment) {
  const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
  const char* oldHome = std::getenv("HOME");
  // The values are copied because setenv may make the pointers from getenv invalid. After this the
  // pointers only tell whether a variable was set at all.
  const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

  ::setenv("XDG_CONFIG_HOME", temp.str("xdg").c_str(), 1);
  EXPECT_EQ(PosixSettingsStore().folder(), temp.str("xdg") + "/zeltapj");
  ::setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
  ::setenv("HOME", temp.str("home").c_str(), 1);
  // A relative XDG_CONFIG_HOME is passed over, and the folder under HOME is used instead.
  EXPECT_EQ(PosixSettingsStore().folder(), temp.str("home") + "/.config/zeltapj");
  ::unsetenv("XDG_CONFIG_HOME");
  PosixSettingsStore store;
  // None of the folders under the new home exist yet; the write has to make the whole chain.
  store.write(u"PPWindow", u"Options", u"Lang", u"3");
  EXPECT_TRUE(fs::is_regular_file(temp.path() / "home/.config/zeltapj/PPWindow.ini"));

  // The environment belongs to the whole process, so later tests would see what is left here. An
  // unset variable is unset again and not made empty. The casts give both branches the same type.
  oldXdg ? (void)::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1) : (void)::unsetenv("XDG_CONFIG_HOME");
  oldHome ? (void)::setenv("HOME", savedHome.c_str(), 1) : (void)::unsetenv("HOME");
}

TEST_F(PosixSettingsStoreTest, FailedWriteRaisesAndLeavesTheOldFile) {
  // The settings folder cannot be made because a file stands where a folder must go.
  writeAll(temp.path() / "blocker", "x");
  PosixSettingsStore blocked(temp.str("blocker/zeltapj"));
  try {
    blocked.write(u"PPWindow", u"Options", u"Lang", u"3");
    FAIL() << "a write that cannot happen must raise";
  } catch (const automation::Error& e) {
    EXPECT_EQ(e.number(), automation::errc::PathFileAccessError);
  }
  EXPECT_EQ(readAll(temp.path() / "blocker"), "x");
  // Reading is milder than writing: with a folder that cannot exist it gives the default and
  // raises nothing.
  EXPECT_EQ(blocked.read(u"PPWindow", u"Options", u"Lang", u"0"), u"0");
}

TEST_F(PosixSettingsStoreTest, UnreadableFileIsNeitherFatalNorOverwritten) {
  PosixSettingsStore store(folder);
  store.write(u"Other", u"s", u"k", u"v");
  // A folder where the file should be: it exists but cannot be read as a file.
  fs::create_directories(store.filePath(u"PPWindow"));
  // The entry inside shows afterwards that the write neither removed nor replaced the folder.
  fs::create_directories(fs::path(store.filePath(u"PPWindow")) / "inside");
  EXPECT_EQ(store.read(u"PPWindow", u"Options", u"Lang", u"0"), u"0");
  EXPECT_THROW(store.write(u"PPWindow", u"Options", u"Lang", u"3"), automation::Error);
  EXPECT_TRUE(fs::is_directory(fs::path(store.filePath(u"PPWindow")) / "inside"));
  // The failure stays with the one application; the file of another is read as before.
  EXPECT_EQ(store.read(u"Other", u"s", u"k", u""), u"v");
}

TEST_F(PosixSettingsStoreTest, DamagedFileKeepsItsOtherValuesThroughAWrite) {
  PosixSettingsStore store(folder);
  store.write(u"PPWindow", u"Options", u"TS ItemCount", u"2");
  const std::string path = store.filePath(u"PPWindow");
  // The file ends with a line feed, so the additions become lines of their own: one with a byte
  // that is not valid UTF-8, and a header without its bracket.
  writeAll(path, readAll(path) + "garbage \xFF line\n[half\n");
  EXPECT_EQ(store.read(u"PPWindow", u"Options", u"TS ItemCount", u"-1"), u"2");
  store.write(u"PPWindow", u"Options", u"Lang", u"3");
  const std::string after = readAll(path);
  // The two damaged lines are looked for as one piece: they must come back byte for byte, with the
  // new Lang line not put between them.
  EXPECT_NE(after.find("garbage \xFF line\n[half\n"), std::string::npos);
  EXPECT_EQ(store.read(u"PPWindow", u"Options", u"TS ItemCount", u"-1"), u"2");
  EXPECT_EQ(store.read(u"PPWindow", u"Options", u"Lang", u"0"), u"3");
}

TEST_F(PosixSettingsStoreTest, WritersTakingTurnsLoseNoValue) {
  // Separate stores stand for separate processes: each reads and rewrites the whole file.
  constexpr int kWriters = 4, kWrites = 25;
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    // `w` is captured by value because the loop changes it while the threads run.
    writers.emplace_back([this, w] {
      PosixSettingsStore store(folder);
      for (int i = 0; i < kWrites; ++i) {
        // Each key is written once, such as "2/17". If two writers started from the same copy of
        // the file, the later one would write it back without the other's key, and the count at
        // the end would be below 100.
        store.write(u"PPWindow", u"Options", automation::fromUtf8(std::to_string(w) + "/" + std::to_string(i)), u"v");
      }
    });
  }
  // The count is taken after all threads have ended, so no write can still be under way.
  for (auto& writer : writers) writer.join();
  const PosixSettingsStore store(folder);
  int found = 0;
  for (int w = 0; w < kWriters; ++w) {
    for (int i = 0; i < kWrites; ++i) {
      found += store.read(u"PPWindow", u"Options", automation::fromUtf8(std::to_string(w) + "/" + std::to_string(i)),
                          u"") == u"v";
    }
  }
  EXPECT_EQ(found, kWriters * kWrites);
}

TEST_F(PosixSettingsStoreTest, TemporaryFilesOfCrashedWritersGoWithTheNextWrite) {
  PosixSettingsStore store(folder);
  // This first write makes the folder in which the leftovers are then placed.
  store.write(u"PPWindow", u"Options", u"Lang", u"3");
  // What a writer killed between making its copy and renaming it leaves behind.
  writeAll(fs::path(folder) / ".settings-Ab12Z9", std::string(100000, 'x'));
  // This leftover is a valid settings file with a value of its own; the value must not turn up in
  // a later read.
  writeAll(fs::path(folder) / ".settings-q00000", "[Options]\nLang=9\n");
  // Names of that shape only: anything else in the folder is the user's.
  writeAll(fs::path(folder) / ".settings-notours", "kept");
  // Neither name fits the pattern: "notours" has seven characters where a leftover has six, and
  // this one lacks the leading dot.
  writeAll(fs::path(folder) / "settings-Ab12Z9", "kept");

  // Any write clears the leftovers, here one that follows them at once, so their age does not
  // matter.
  store.write(u"PPWindow", u"Options", u"Lang", u"0");
  EXPECT_FALSE(fs::exists(fs::path(folder) / ".settings-Ab12Z9"));
  EXPECT_FALSE(fs::exists(fs::path(folder) / ".settings-q00000"));
  EXPECT_EQ(readAll(fs::path(folder) / ".settings-notours"), "kept");
  EXPECT_EQ(readAll(fs::path(folder) / "settings-Ab12Z9"), "kept");
  EXPECT_EQ(store.read(u"PPWindow", u"Options", u"Lang", u""), u"0");
}

TEST_F(PosixSettingsStoreTest, AWriteWaitsForTheLockOnlySoLong) {
  PosixSettingsStore store(folder);
  store.write(u"PPWindow", u"Options", u"Lang", u"3");
  // The short limit keeps the test quick, since the blocked write waits it out in full.
  store.setLockTimeout(std::chrono::milliseconds(50));
  {
    // The lock is held by this same process and must still block the store. Classic fcntl record
    // locks would not do, because they never conflict within one process.
    const SettingsFolderLock otherProcess(folder);
    try {
      store.write(u"PPWindow", u"Options", u"Lang", u"0");
      FAIL() << "a write must not wait for ever for a lock that is not given back";
    } catch (const automation::Error& e) {
      EXPECT_EQ(e.number(), automation::errc::PermissionDenied);
      // The message has to name the lock file, so that the user can see what the write was waiting
      // for.
      EXPECT_NE(automation::toUtf8(e.description()).find(folder + "/.lock"), std::string::npos)
          << automation::toUtf8(e.description());
    }
    // Reading works while another holds the lock and gives the value from before the failed write.
    EXPECT_EQ(store.read(u"PPWindow", u"Options", u"Lang", u""), u"3");
  }
  // The lock is gone with the block above, and the store that timed out can write again.
  store.write(u"PPWindow", u"Options", u"Lang", u"0");
  EXPECT_EQ(store.read(u"PPWindow", u"Options", u"Lang", u""), u"0");
}

TEST_F(PosixSettingsStoreTest, AWriteWaitsForALockThatIsGivenBack) {
  PosixSettingsStore store(folder);
  store.write(u"PPWindow", u"Options", u"Lang", u"3");
  // Held through a pointer so that the other thread can give the lock back at a moment of its
  // choosing.
  auto otherProcess = std::make_unique<SettingsFolderLock>(folder);
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    otherProcess.reset();
  });
  // The store keeps its default time limit here, which has to be longer than the 100 milliseconds
  // the lock is held.
  store.write(u"PPWindow", u"Options", u"Lang", u"0");
  // The thread uses a local variable by reference, so it must end before the test does.
  releaser.join();
  EXPECT_EQ(store.read(u"PPWindow", u"Options", u"Lang", u""), u"0");
}

TEST_F(PosixSettingsStoreTest, AWriteKeepsTheFilesPermissions) {
  PosixSettingsStore store(folder);
  store.write(u"PPWindow", u"Options", u"Lang", u"3");
  const fs::path file = store.filePath(u"PPWindow");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write)
      << "a new file is the user's alone";
  using P = fs::perms;
  // The modes are 0644, 0660 and 0600. A replaced file would get the mode of the new copy, so the
  // write must carry the old one over. Group write shows this best: the common umask 022 takes it
  // away unless it is set explicitly.
  for (const P mode : {P::owner_read | P::owner_write | P::group_read | P::others_read,
                       P::owner_read | P::owner_write | P::group_read | P::group_write,
                       P::owner_read | P::owner_write}) {
    fs::permissions(file, mode);
    store.write(u"PPWindow", u"Options", u"Lang", u"0");
    EXPECT_EQ(fs::status(file).permissions(), mode) << static_cast<int>(mode);
  }
}

TEST_F(PosixSettingsStoreTest, ASymlinkedFileStaysALinkAndItsTargetGetsTheValue) {
  // `linkText` is what the link itself holds, and `target` is the file it must lead to. From
  // config/zeltapj, "../../dotfiles" leads back to the temporary folder.
  struct Case {
    const char* what;
    std::string linkText;  // relative to the settings folder unless absolute
    fs::path target;
    bool targetExists;
  } cases[] = {
      {"absolute link", temp.str("dotfiles/PPWindow.ini"), temp.path() / "dotfiles/PPWindow.ini", true},
      {"relative link", "../../dotfiles/PPWindow.ini", temp.path() / "dotfiles/PPWindow.ini", true},
      {"link into the folder", "real.ini", fs::path(folder) / "real.ini", true},
      {"link to a file not made yet", "../../dotfiles/new.ini", temp.path() / "dotfiles/new.ini", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PosixSettingsStore store(folder);
    store.write(u"Other", u"s", u"k", u"v");  // makes the folder
    const fs::path link = store.filePath(u"PPWindow");
    // Removes the link of the round before; fs::remove does not follow it, so the target needs its
    // own removal below.
    fs::remove(link);
    fs::create_directories(temp.path() / "dotfiles");
    // The first two cases share a target, and the last needs it absent.
    fs::remove(c.target);
    if (c.targetExists) writeAll(c.target, "[Options]\nLang=3\nLog=True\n");
    fs::create_symlink(c.linkText, link);

    // A rename onto the link's own path would put a plain file in its place, so the store has to
    // find the target first and replace that.
    store.write(u"PPWindow", u"Options", u"Lang", u"0");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), fs::path(c.linkText));
    const std::string text = readAll(c.target);
    EXPECT_NE(text.find("Lang=0\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Lang=3"), std::string::npos) << text;
    // The other value in the file survives if there was a file to keep it in; a target made by
    // this write has no Log line.
    EXPECT_EQ(text.find("Log=True") != std::string::npos, c.targetExists) << text;
    EXPECT_EQ(store.read(u"PPWindow", u"Options", u"Lang", u""), u"0");
    // No temporary file is left, beside the target or beside the link.
    EXPECT_TRUE(std::none_of(fs::directory_iterator(temp.path() / "dotfiles"), fs::directory_iterator(),
                             [](const fs::directory_entry& e) {
                               return e.path().filename().string().rfind(".settings-", 0) == 0;
                             }));
    (void)settingsFiles(folder);
  }
}

TEST_F(PosixSettingsStoreTest, ALinkIntoAnotherFileSystemIsWrittenThroughToo) {
  // /dev/shm is a memory file system on Linux: a rename from the settings folder cannot reach it.
  if (!fs::is_directory("/dev/shm")) GTEST_SKIP() << "no second file system to link into";
  // The folder takes the temporary folder's own name, so that test runs side by side do not meet
  // in the shared place.
  const fs::path elsewhere = fs::path("/dev/shm") / fs::path(temp.str()).filename();
  fs::create_directories(elsewhere);
  PosixSettingsStore store(folder);
  store.write(u"Other", u"s", u"k", u"v");
  writeAll(elsewhere / "PPWindow.ini", "[Options]\nLang=3\n");
  fs::create_symlink(elsewhere / "PPWindow.ini", store.filePath(u"PPWindow"));

  store.write(u"PPWindow", u"Options", u"Lang", u"0");
  EXPECT_TRUE(fs::is_symlink(store.filePath(u"PPWindow")));
  EXPECT_NE(readAll(elsewhere / "PPWindow.ini").find("Lang=0\n"), std::string::npos);
  // The settings file must be the folder's one entry. The temporary copy has to be made here, on
  // the target's file system, for a rename to work, so this is where one could be left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1) << "no temporary file left";
  (void)settingsFiles(folder);
  // This folder lies outside `temp`, so the test removes it itself.
  fs::remove_all(elsewhere);
}

TEST_F(PosixSettingsStoreTest, ARepeatedReadSeesEveryChangeMadeToTheFileBetweenReads) {
  PosixSettingsStore store(folder);
  // All reads go through one store, so a document it has kept would be used again if the change
  // were missed.
  const auto lang = [&] { return store.read(u"PPWindow", u"Options", u"Lang", u"none"); };
  const fs::path file = store.filePath(u"PPWindow");
  // Differs from the exact name in letter case alone, so the two can only be separate files on a
  // file system that tells cases apart.
  const fs::path otherCase = fs::path(folder) / "ppwindow.ini";
  // Made by hand because the first files are written directly, before a store has written
  // anything.
  fs::create_directories(folder);
  // Each change is made at once after a read, within the clock tick the read was made in: a
  // stamp of the file's time alone would take the old document for the new.
  struct Step {
    const char* change;
    std::function<void()> make;
    const char16_t* expected;
  };
  // The steps build on each other and their order matters. While both files exist the exact name
  // wins, which gives 3, 4 and 5. When it is removed, the other file shows through again with the
  // 2 it was given in the third step.
  const std::vector<Step> steps = {
      {"no file yet", [] {}, u"none"},
      {"a file in another letter case appears", [&] { writeAll(otherCase, "[Options]\nLang=1\n"); }, u"1"},
      {"that file is rewritten in place, same size", [&] { writeAll(otherCase, "[Options]\nLang=2\n"); }, u"2"},
      {"the file of the exact name appears", [&] { writeAll(file, "[Options]\nLang=3\n"); }, u"3"},
      {"rewritten in place, same size", [&] { writeAll(file, "[Options]\nLang=4\n"); }, u"4"},
      {"another store writes", [&] { PosixSettingsStore(folder).write(u"PPWindow", u"Options", u"Lang", u"5"); }, u"5"},
      {"the exact file is removed", [&] { fs::remove(file); }, u"2"},
      {"every file is removed", [&] { fs::remove(otherCase); }, u"none"},
      {"a file appears again", [&] { writeAll(file, "[Options]\nLang=6\n"); }, u"6"},
  };
  for (const Step& step : steps) {
    step.make();
    EXPECT_EQ(lang(), step.expected) << step.change;
    // The second read checks that what the first one kept is right as well.
    EXPECT_EQ(lang(), step.expected) << step.change << ", read again";
  }
  // Once the file's time lies before a read, the document kept is used; a change after it
  // still shows.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(lang(), u"6");
  EXPECT_EQ(lang(), u"6");
  // The same size as before, so the new time has to reveal this change to a store that is now
  // using its kept document.
  writeAll(file, "[Options]\nLang=7\n");
  EXPECT_EQ(lang(), u"7");
}

}  // namespace
}  // namespace zeltapj::platform::posix
