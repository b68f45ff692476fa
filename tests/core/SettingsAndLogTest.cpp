// Reading the component's settings and writing the log file.
#include <gtest/gtest.h>

#include "automation/Error.h"
#include "core/ComponentSettings.h"
#include "core/Log.h"
#include "platform/fakes/FakeFileSystem.h"
#include "platform/fakes/FakeSettingsStore.h"
#include "platform/fakes/FakeTextFiles.h"
#include "support/ErrorNumber.h"

namespace zeltapj::core {
namespace {

using zeltapj::testing::errorNumberOf;

using platform::fakes::FakeFileSystem;
using platform::fakes::FakeSettingsStore;
using platform::fakes::FakeTextFiles;

// Reads typed settings from text in a fake store and drives a log whose switch is one of those
// settings. The log asks for the switch again as it is used, so a test changes the store and sees
// the effect without rebuilding anything. Writing needs both the switch on and a file opened
// earlier.
TEST(ComponentSettings, NumbersAreReadFromTheLeadingDecimalText) {
  FakeSettingsStore store;
  ComponentSettings settings(store);
  EXPECT_EQ(settings.GetLanguage(), 0) << "absent: the default \"0\"";
  // Leading spaces are skipped and text after the number is ignored. Halves go to the even
  // neighbour, so "2.5" gives 2 and "3.5" gives 4, and text without a number gives 0.
  const std::pair<const char16_t*, std::int32_t> cases[] = {
      {u"3", 3}, {u"3abc", 3}, {u"", 0}, {u"abc", 0}, {u" 2", 2}, {u"2.5", 2}, {u"3.5", 4}, {u"-1", -1}, {u"7500", 7500},
  };
  for (const auto& [text, expected] : cases) {
    store.preset(setting::PPWindow, setting::Options, setting::Lang, text);
    EXPECT_EQ(settings.GetLanguage(), expected) << automation::toUtf8(text);
  }
  // 40000 would fit in 32 bits but not in signed 16, which ends at 32767; it raises an error and
  // does not wrap.
  store.preset(setting::PPWindow, setting::Options, setting::TsItemCount, u"40000");
  EXPECT_EQ(errorNumberOf([&] { (void)settings.readInteger(setting::PPWindow, setting::Options, setting::TsItemCount, u"-1"); }),
            automation::errc::Overflow);
}

TEST(ComponentSettings, LogSwitchReadsBooleanWordsAndNumbersAndRejectsOtherText) {
  FakeSettingsStore store;
  ComponentSettings settings(store);
  EXPECT_FALSE(settings.isLogEnabled());
  const std::pair<const char16_t*, bool> cases[] = {{u"True", true}, {u"true", true}, {u"FALSE", false}, {u"0", false}, {u"1", true}, {u"-1", true}};
  for (const auto& [text, expected] : cases) {
    store.preset(setting::PPWindow, setting::LogSection, setting::LogKey, text);
    EXPECT_EQ(settings.isLogEnabled(), expected) << automation::toUtf8(text);
  }
  // Stricter than the number settings, where a word such as "abc" simply reads as 0.
  store.preset(setting::PPWindow, setting::LogSection, setting::LogKey, u"yes");
  EXPECT_EQ(errorNumberOf([&] { (void)settings.isLogEnabled(); }), automation::errc::TypeMismatch);
}

class LogTest : public ::testing::Test {
 protected:
  void enable(bool on) { store.preset(setting::PPWindow, setting::LogSection, setting::LogKey, on ? u"True" : u"False"); }
  // The substitute text keeps a missing file apart from an empty one.
  [[nodiscard]] std::string contents() const { return files.contents(u"/opt/zeltapj/LogFile.txt").value_or("<none>"); }

  // Declaration order matters: settings is built from store, and log from the three members before
  // it.
  FakeSettingsStore store;
  FakeTextFiles files;
  FakeFileSystem fileSystem{u"/opt/zeltapj"};
  ComponentSettings settings{store};
  Log log{settings, files, fileSystem};
};

TEST_F(LogTest, RecordsAreFourLinesInTheComponentsFolder) {
  enable(true);
  log.open();
  EXPECT_NE(log.LogFileNumber(), 0);
  log.writeRecord(u"Get SourceRTF : ", u"{\\rtf1 a\r\nb}");
  log.WriteLog();
  log.WriteLog(automation::Variant(12));
  // The record's own line break is kept as it is. After its closing empty line come the empty line
  // from WriteLog without an argument and then "12".
  EXPECT_EQ(contents(), "\r\nGet SourceRTF : \r\n{\\rtf1 a\r\nb}\r\n\r\n\r\n12\r\n");
  log.close();
  EXPECT_EQ(log.LogFileNumber(), 0);
}

TEST_F(LogTest, OffMeansNoFileIsCreatedOrTouched) {
  log.open();
  log.writeRecord(u"Let TargetRTF : ", u"x");
  log.close();
  EXPECT_EQ(contents(), "<none>");
}

TEST_F(LogTest, EachOpeningEmptiesTheFileAndReleasesTheEarlierHandle) {
  enable(true);
  log.open();
  log.WriteLog(automation::Variant(u"first"));
  const auto firstNumber = log.LogFileNumber();
  log.open();
  EXPECT_EQ(log.LogFileNumber(), firstNumber) << "the earlier number was closed and is free again";
  log.WriteLog(automation::Variant(u"second"));
  EXPECT_EQ(contents(), "second\r\n");
}

TEST_F(LogTest, SwitchedOnAfterOpeningWritesNothingAndDoesNotFail) {
  log.open();
  // The opening ran with the switch off and took no file number, so the write finds nothing to
  // write to.
  enable(true);
  log.WriteLog(automation::Variant(u"late"));
  log.close();
  EXPECT_EQ(contents(), "<none>");
}

TEST_F(LogTest, FileErrorsReachTheCaller) {
  enable(true);
  files.failOpen(u"/opt/zeltapj/LogFile.txt", automation::errc::PermissionDenied);
  EXPECT_EQ(errorNumberOf([&] { log.open(); }), automation::errc::PermissionDenied);
  store.preset(setting::PPWindow, setting::LogSection, setting::LogKey, u"maybe");
  // The switch is read even though no file is open, so unreadable text raises here as well.
  EXPECT_EQ(errorNumberOf([&] { log.WriteLog(automation::Variant(u"x")); }), automation::errc::TypeMismatch);
}

}  // namespace
}  // namespace zeltapj::core
