// Tests of sequential text output: VB's file numbers and errors, the line format, real files.
#include <gtest/gtest.h>

#include "automation/Error.h"
#include "platform/fakes/FakeTextFiles.h"
#include "platform/posix/FileErrors.h"
#include "platform/posix/PosixTextFiles.h"
#include "TempFolder.h"
#include "support/ErrorNumber.h"

#include <cerrno>
#include <filesystem>
#include <memory>

namespace zeltapj::platform {
namespace {

using zeltapj::testing::errorNumberOf;

using automation::BStr;
using platform::testing::readAll;
using platform::testing::TempFolder;
namespace errc = automation::errc;

// Checks the rules of sequential text output on two implementations: a fake, whose contents are
// read back by name, and the POSIX one, compared byte by byte with files in a temporary folder. A
// number is taken by a successful open and stays taken until its close or the owner's destruction,
// which the checks on freeFile and isOpen follow. Failing calls run inside errorNumberOf, so that
// their error numbers can be compared.
TEST(TextFiles, FileNumbersFollowVb) {
  fakes::FakeTextFiles files;
  EXPECT_EQ(files.freeFile(), 1);
  files.openForOutput(1, u"a.txt");
  files.openForOutput(3, u"c.txt");
  // The answer is the lowest number not in use, not one past the highest: with 1 and 3 open it is
  // 2, with 1 to 3 open it is 4.
  EXPECT_EQ(files.freeFile(), 2);
  files.openForOutput(2, u"b.txt");
  EXPECT_EQ(files.freeFile(), 4);
  files.close(1);
  EXPECT_EQ(files.freeFile(), 1);
  files.close(1);  // not open: nothing happens
  files.close(99);

  // Number 2 is still open, so a second open is refused with 55 although the name is a new one.
  EXPECT_EQ(errorNumberOf([&] { files.openForOutput(2, u"other.txt"); }), 55);
  EXPECT_EQ(errorNumberOf([&] { files.openForOutput(0, u"x.txt"); }), errc::BadFileNameOrNumber);
  EXPECT_EQ(errorNumberOf([&] { files.openForOutput(512, u"x.txt"); }), errc::BadFileNameOrNumber);
  EXPECT_EQ(errorNumberOf([&] { files.print(1, u"closed"); }), errc::BadFileNameOrNumber);
  EXPECT_EQ(errorNumberOf([&] { files.print(7, u"never opened"); }), errc::BadFileNameOrNumber);
  // The refused open must not have created its file either.
  EXPECT_EQ(files.contents(u"other.txt"), std::nullopt);
}

TEST(TextFiles, FreeFileRunsOutAfter255) {
  fakes::FakeTextFiles files;
  // All of these opens share one name, so the fake accepts a file that is already open; just the
  // numbers matter here.
  for (int n = 1; n <= 255; ++n) files.openForOutput(n, u"f");
  EXPECT_EQ(errorNumberOf([&] { (void)files.freeFile(); }), 67);
  files.openForOutput(511, u"g");  // numbers above 255 can still be opened by hand
  files.close(17);
  EXPECT_EQ(files.freeFile(), 17);
}

TEST(TextFiles, LinesAreUtf8WithCrLfAndReachTheFileAtOnce) {
  TempFolder temp;
  const BStr path = automation::fromUtf8(temp.str("LogFile.txt"));
  posix::PosixTextFiles files;
  files.openForOutput(1, path);
  files.print(1, u"");
  files.print(1, u"Get SourceRTF : ");
  // Print has to hand each line to the file straight away, not hold it until close. The empty
  // print still writes its line end, hence the leading CR LF.
  EXPECT_EQ(readAll(temp.path() / "LogFile.txt"), "\r\nGet SourceRTF : \r\n");  // still open
  // The CR LF inside the text passes through unchanged, and another one ends the line.
  files.print(1, u"{\\rtf1 日本\r\n}");
  files.close(1);
  EXPECT_EQ(readAll(temp.path() / "LogFile.txt"), "\r\nGet SourceRTF : \r\n{\\rtf1 日本\r\n}\r\n");

  files.openForOutput(2, path);  // an existing file is emptied
  EXPECT_EQ(readAll(temp.path() / "LogFile.txt"), "");
}

TEST(TextFiles, AppendingKeepsWhatTheFileHeldAndCreatesAMissingOne) {
  TempFolder temp;
  const BStr path = automation::fromUtf8(temp.str("Report.txt"));
  posix::PosixTextFiles files;
  files.openForAppend(1, path);  // not there yet: created
  files.print(1, u"first");
  files.close(1);
  files.openForAppend(1, path);
  files.print(1, u"second");
  files.close(1);
  EXPECT_EQ(readAll(temp.path() / "Report.txt"), "first\r\nsecond\r\n");

  fakes::FakeTextFiles fake;
  fake.openForOutput(1, u"r.txt");
  fake.print(1, u"a");
  fake.close(1);
  fake.openForAppend(1, u"r.txt");
  fake.print(1, u"b");
  EXPECT_EQ(fake.contents(u"r.txt"), "a\r\nb\r\n");
}

TEST(TextFiles, DestructionClosesAndKeepsWhatWasWritten) {
  TempFolder temp;
  const BStr path = automation::fromUtf8(temp.str("log.txt"));
  {
    // The inner scope ends with number 1 still open, so the destructor alone has to close the
    // file.
    posix::PosixTextFiles files;
    files.openForOutput(1, path);
    files.print(1, u"kept");
  }
  EXPECT_EQ(readAll(temp.path() / "log.txt"), "kept\r\n");
  posix::PosixTextFiles again;
  again.openForOutput(1, path);  // the number and the file are free again
  EXPECT_EQ(again.freeFile(), 2);
}

TEST(TextFiles, FailuresCarryTheirVbNumbers) {
  TempFolder temp;
  platform::testing::writeAll(temp.path() / "plainfile", "x");
  posix::PosixTextFiles files;
  EXPECT_EQ(errorNumberOf([&] { files.openForOutput(1, automation::fromUtf8(temp.str("missing/log.txt"))); }),
            errc::PathNotFound);
  // A plain file used as a folder counts as a missing path, like the missing folder above.
  EXPECT_EQ(errorNumberOf([&] { files.openForOutput(1, automation::fromUtf8(temp.str("plainfile/log.txt"))); }),
            errc::PathNotFound);
  EXPECT_EQ(errorNumberOf([&] { files.openForOutput(1, automation::fromUtf8(temp.str())); }),
            errc::PathFileAccessError);  // a folder
  EXPECT_EQ(errorNumberOf([&] { files.openForOutput(1, u""); }), errc::FileNotFound);
  // A link into a missing folder: the folder of the name exists, the file cannot be made.
  std::filesystem::create_symlink(temp.path() / "nowhere/file", temp.path() / "dangling");
  // fileError maps ENOENT to PathNotFound, so the open itself must tell a missing file from a
  // missing folder.
  EXPECT_EQ(errorNumberOf([&] { files.openForOutput(1, automation::fromUtf8(temp.str("dangling"))); }),
            errc::FileNotFound);
  EXPECT_FALSE(files.isOpen(1));  // a failed open takes no number

  // On Linux each write to this device fails with ENOSPC; systems without it skip the check. The
  // error has to come out of print itself, not later out of close.
  if (std::filesystem::exists("/dev/full")) {
    files.openForOutput(1, u"/dev/full");
    EXPECT_EQ(errorNumberOf([&] { files.print(1, u"no room"); }), errc::DiskFull);
  }
}

TEST(TextFiles, ErrnoValuesMapToVbNumbers) {
  const std::pair<int, std::int32_t> table[] = {
      {ENOSPC, errc::DiskFull},          {EDQUOT, errc::DiskFull},
      {EACCES, errc::PermissionDenied},  {EPERM, errc::PermissionDenied},
      {EROFS, errc::PermissionDenied},   {ENOENT, errc::PathNotFound},
      {ENOTDIR, errc::PathNotFound},     {EISDIR, errc::PathFileAccessError},
      {EIO, errc::PathFileAccessError},  {ENAMETOOLONG, errc::PathFileAccessError}};
  for (const auto& [error, number] : table) EXPECT_EQ(posix::fileError(error).number(), number) << error;
}

TEST(TextFiles, FakeKeepsContentsAndFailsOnDemand) {
  fakes::FakeTextFiles files;
  // The failure is tied to this one name, so opening "log" below still works.
  files.failOpen(u"/ro/LogFile.txt", errc::PermissionDenied);
  EXPECT_EQ(errorNumberOf([&] { files.openForOutput(1, u"/ro/LogFile.txt"); }), errc::PermissionDenied);
  EXPECT_FALSE(files.isOpen(1));
  files.openForOutput(1, u"log");
  files.print(1, u"ä");
  // The refused line is not kept, so the contents at the end hold the first line alone.
  files.failPrintsWith(errc::DiskFull);
  EXPECT_EQ(errorNumberOf([&] { files.print(1, u"lost"); }), errc::DiskFull);
  files.close(1);
  // The letter ä is U+00E4, in UTF-8 the two bytes C3 A4.
  EXPECT_EQ(files.contents(u"log"), std::string("\xC3\xA4\r\n"));
}

}  // namespace
}  // namespace zeltapj::platform
