// Runs the settings files that once broke the parser's promises, kept from fuzzing.
#include "platform/SettingsDocument.h"
#include "platform/SettingsProperty.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zeltapj::platform {
namespace {

TEST(SettingsFuzzRegressions, EveryKeptInputKeepsTheSettingsPromises) {
  const std::filesystem::path dir = std::filesystem::path(ZELTAPJ_TEST_DATA_DIR) / "fuzz-regressions" / "settings";
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(settingsFault(bytes.str()), "") << entry.path();
  }
}

// A second mark after the file's own is text of the first line: the line stays damaged and the
// entries under it stay hidden when the file is written and read again.
TEST(SettingsFuzzRegressions, ByteOrderMarkIsWrittenBack) {
  const std::string file = "\xEF\xBB\xBF\xEF\xBB\xBF[a]\nx=1\n";
  const SettingsDocument doc = SettingsDocument::parse(file);
  EXPECT_EQ(doc.text(), file);
  EXPECT_FALSE(SettingsDocument::parse(doc.text()).get(u"a", u"x").has_value());
  EXPECT_EQ(SettingsDocument::parse("\xEF\xBB\xBF[a]\nx=1").text(), "\xEF\xBB\xBF[a]\nx=1\n");
}

TEST(SettingsFuzzRegressions, CarriageReturnsBeforeLineFeedEndTheLine) {
  SettingsDocument doc = SettingsDocument::parse("[a]\r\r\nx=1\r\r\r\n\r\r\n");
  EXPECT_EQ(doc.get(u"a", u"x"), automation::BStr(u"1"));
  EXPECT_EQ(doc.damagedLineCount(), 0u);
  EXPECT_EQ(doc.text(), "[a]\nx=1\n\n");
}

}  // namespace
}  // namespace zeltapj::platform
