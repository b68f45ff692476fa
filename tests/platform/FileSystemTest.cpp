// Tests of path joining, Dir$'s normal-file question and the component's folder.
#include <gtest/gtest.h>

#include "platform/fakes/FakeFileSystem.h"
#include "platform/posix/PosixFileSystem.h"
#include "TempFolder.h"

#include <filesystem>

namespace zeltapj::platform {
namespace {

using automation::BStr;
using automation::fromUtf8;
using platform::testing::TempFolder;
using platform::testing::writeAll;

// Checks how paths are joined, which paths count as normal files and which folder the component
// reports. The joining rows run on the fake, because it takes the separator as an argument and so
// covers both path styles on one machine, and one row repeats on the POSIX class. The file checks
// use real files in a temporary folder, and the last test shows that the fake answers from its own
// list.
TEST(FileSystem, JoinPathUsesTheNativeSeparator) {
  struct Case {
    char16_t separator;
    BStr folder, relative, joined;
  };
  // Backslashes in the relative part become the separator asked for. An empty folder still gets
  // one, so "" and "a\b" give "/a/b".
  const Case cases[] = {
      {u'/', u"/opt/zeltapj", u"Templates\\ZeltaJ.ppa", u"/opt/zeltapj/Templates/ZeltaJ.ppa"},
      {u'/', u"/opt/zeltapj", u"LogFile.txt", u"/opt/zeltapj/LogFile.txt"},
      {u'/', u"/", u"ZelPPT1033.hlp", u"/ZelPPT1033.hlp"},  // a root already ends in a separator
      {u'/', u"", u"a\\b", u"/a/b"},
      {u'\\', u"C:\\Program Files\\Zelta", u"Templates\\ZeltaJ.ppa", u"C:\\Program Files\\Zelta\\Templates\\ZeltaJ.ppa"},
      {u'\\', u"C:\\", u"LogFile.txt", u"C:\\LogFile.txt"},
  };
  for (const Case& c : cases) {
    const fakes::FakeFileSystem fs(u"/unused", c.separator);
    EXPECT_EQ(fs.joinPath(c.folder, c.relative), c.joined);
  }
  EXPECT_EQ(posix::PosixFileSystem().joinPath(u"/x", u"Templates\\ZeltaJ.ppa"), u"/x/Templates/ZeltaJ.ppa");
}

TEST(FileSystem, NormalFilesAreRegularAndNotHidden) {
  TempFolder temp;
  // The file is empty on purpose: size plays no part in being a normal file.
  writeAll(temp.path() / "ZeltaJ.ppa", "");
  writeAll(temp.path() / ".hidden", "x");
  std::filesystem::create_directories(temp.path() / "Templates");
  std::filesystem::create_directories(temp.path() / ".config");
  writeAll(temp.path() / ".config" / "visible.txt", "x");
  std::filesystem::create_symlink(temp.path() / "ZeltaJ.ppa", temp.path() / "link.ppa");

  const posix::PosixFileSystem fs;
  // Only the last name decides whether a file is hidden, so visible.txt inside .config is normal.
  // A link counts as what it points to, and a slash after a file name makes the answer false.
  const std::pair<const char*, bool> cases[] = {
      {"ZeltaJ.ppa", true}, {".hidden", false},  {"Templates", false},   {"missing.ppa", false},
      {"link.ppa", true},   {"ZeltaJ.ppa/", false}, {".config/visible.txt", true}};
  for (const auto& [name, normal] : cases) {
    EXPECT_EQ(fs.isNormalFile(fromUtf8(temp.str(name))), normal) << name;
  }
  EXPECT_FALSE(fs.isNormalFile(u""));
  // The path exists but is a device, so existing is not enough.
  EXPECT_FALSE(fs.isNormalFile(u"/dev/null"));
}

TEST(FileSystem, ComponentFolderIsTheModulesFolder) {
  // Linked into this test program, the code's module is the program itself.
  const auto program = std::filesystem::canonical("/proc/self/exe");
  EXPECT_EQ(posix::PosixFileSystem().componentFolder(), fromUtf8(program.parent_path().string()));
  // A folder given to the constructor is reported as it stands, in place of the module's own.
  EXPECT_EQ(posix::PosixFileSystem("/srv/zelta").componentFolder(), u"/srv/zelta");
}

TEST(FileSystem, FakeKnowsOnlyTheFilesItIsGiven) {
  fakes::FakeFileSystem fs;
  EXPECT_EQ(fs.componentFolder(), u"/opt/zeltapj");
  const BStr addin = fs.joinPath(fs.componentFolder(), u"Templates\\ZeltaJ.ppa");
  // Building a path does not create the file; the fake knows it only between addFile and
  // removeFile.
  EXPECT_FALSE(fs.isNormalFile(addin));
  fs.addFile(addin);
  EXPECT_TRUE(fs.isNormalFile(addin));
  fs.removeFile(addin);
  EXPECT_FALSE(fs.isNormalFile(addin));
}

}  // namespace
}  // namespace zeltapj::platform
