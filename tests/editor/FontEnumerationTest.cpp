// Tests of the font list and the dialog font: on a fake font service and on this machine's fonts.
#include "editor/modFontEnum.h"

#include "automation/Error.h"
#include "platform/fakes/FakeFontService.h"
#include "platform/posix/FontconfigFontService.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zeltapj::editor {
namespace {

using automation::BStr;
using zeltapj::testing::errorNumberOf;

// A platform that cannot list its fonts or name its dialog font.
struct FailingFontService : platform::fakes::FakeFontService {
  // The two overrides throw different errors, so a test can tell which call an error number came
  // from.
  [[nodiscard]] std::vector<BStr> enumerateFonts() const override {
    throw automation::Error(automation::errc::AutomationError);
  }
  [[nodiscard]] BStr defaultGuiFontName() const override {
    throw automation::Error(automation::errc::FileNotFound);
  }
};

// The list starts with a name the service does not report, which would survive if the faces were
// appended instead of replacing it. The count is 4 because the second Arial counts too.
TEST(EnumerateFontsTest, ReplacesTheNamesWithEveryReportedFaceDuplicatesAndOrderKept) {
  platform::fakes::FakeFontService fonts;
  fonts.faces = {u"Times New Roman", u"Arial", u"MS Mincho", u"Arial"};
  std::vector<BStr> names{u"left over"};
  EXPECT_EQ(EnumerateFonts(fonts, names), 4);
  EXPECT_EQ(names, fonts.faces);
}

// An empty result still replaces the list: the old Arial goes and the count is 0. After a failure,
// by contrast, the old names stay.
TEST(EnumerateFontsTest, NoUsableFontGivesAnEmptyListNotAFailure) {
  platform::fakes::FakeFontService fonts;
  fonts.faces.clear();
  std::vector<BStr> names{u"Arial"};
  EXPECT_EQ(EnumerateFonts(fonts, names), 0);
  EXPECT_TRUE(names.empty());
}

TEST(EnumerateFontsTest, PlatformFailuresReachTheCallerAndLeaveTheNamesAlone) {
  const FailingFontService fonts;
  std::vector<BStr> names{u"Arial"};
  // The service's own error number arrives unchanged, and the list may only be touched once the
  // service has answered.
  EXPECT_EQ(errorNumberOf([&] { (void)EnumerateFonts(fonts, names); }), automation::errc::AutomationError);
  EXPECT_EQ(names, std::vector<BStr>{u"Arial"});
  EXPECT_EQ(errorNumberOf([&] { (void)DefaultGUIFontName(fonts); }), automation::errc::FileNotFound);
}

TEST(DefaultGUIFontNameTest, IsThePlatformsDialogFont) {
  platform::fakes::FakeFontService fonts;
  fonts.guiFont = u"Tahoma";
  EXPECT_EQ(DefaultGUIFontName(fonts), u"Tahoma");
}

// The build machine has DejaVu installed (the CI installs fonts-dejavu-core).
TEST(FontsOfThisMachineTest, ListTheInstalledFacesAndTheDialogFontIsOneOfThem) {
  // The real font service is used here, so the test checks properties that hold for whatever is
  // installed, not an exact list.
  const platform::posix::FontconfigFontService fonts;
  std::vector<BStr> names;
  const std::int32_t count = EnumerateFonts(fonts, names);
  EXPECT_EQ(count, static_cast<std::int32_t>(names.size()));
  EXPECT_NE(std::find(names.begin(), names.end(), u"DejaVu Sans"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), DefaultGUIFontName(fonts)), names.end());
  // On Windows a leading @ marks the vertical-writing variant of a face; no such name may reach
  // the list.
  EXPECT_TRUE(std::none_of(names.begin(), names.end(), [](const BStr& n) { return n.starts_with(u'@'); }));
}

}  // namespace
}  // namespace zeltapj::editor
