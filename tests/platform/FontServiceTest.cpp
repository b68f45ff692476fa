// Tests of the fontconfig font service: the faces and character sets it reports, its filters,
// the dialog font, on a fixture font folder and on this machine's own fonts.
#include "platform/posix/FontconfigFontService.h"

#include "automation/BStr.h"
#include "automation/Error.h"
#include "platform/posix/PosixServices.h"
#include "support/ErrorNumber.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zeltapj::platform::posix {
namespace {

using automation::BStr;
using testing::TempFolder;
using testing::writeAll;
using zeltapj::testing::errorNumberOf;

// A configuration that sees only `fontFolder`, with its cache in the temporary folder and, when
// given, a preferred family for "sans-serif".
std::filesystem::path writeConfig(const TempFolder& temp, const std::string& fontFolder,
                                  const std::string& sansSerif = {}) {
  std::string conf =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
      "<fontconfig>\n  <dir>" + fontFolder + "</dir>\n  <cachedir>" + temp.str("cache") +
      "</cachedir>\n";
  if (!sansSerif.empty())
    conf += "  <alias><family>sans-serif</family><prefer><family>" + sansSerif +
            "</family></prefer></alias>\n";
  conf += "</fontconfig>\n";
  const std::filesystem::path file = temp.path() / "fonts.conf";
  writeAll(file, conf);
  return file;
}

// make-fonts.py writes the fixtures: a Latin and Cyrillic face in two files (regular, bold),
// the same glyphs as a vertical "@" face, a Japanese face, a symbol face and a bitmap face.
const std::string kFixtureFonts = ZELTAPJ_FONT_FIXTURE_DIR;

TEST(FontconfigFontService, OneEntryPerFaceAndCharsetWithoutBitmapOrVerticalFaces) {
  TempFolder temp;
  const FontconfigFontService fonts(writeConfig(temp, kFixtureFonts));
  const std::vector<FontFace> expected{
      {u"Zelta Fixture Mincho", charset::Ansi}, {u"Zelta Fixture Mincho", charset::ShiftJis},
      {u"Zelta Fixture Sans", charset::Ansi},   {u"Zelta Fixture Sans", charset::Russian},
      {u"Zelta Fixture Symbol", charset::Symbol},
  };
  EXPECT_EQ(fonts.faces(), expected);
  // The names keep a face once per character set, as callers expect them.
  const std::vector<BStr> names{u"Zelta Fixture Mincho", u"Zelta Fixture Mincho",
                                u"Zelta Fixture Sans", u"Zelta Fixture Sans",
                                u"Zelta Fixture Symbol"};
  EXPECT_EQ(fonts.enumerateFonts(), names);
}

TEST(FontconfigFontService, DialogFontIsTheConfiguredSansSerif) {
  TempFolder temp;
  const FontconfigFontService fonts(writeConfig(temp, kFixtureFonts, "Zelta Fixture Mincho"));
  EXPECT_EQ(fonts.defaultGuiFontName(), u"Zelta Fixture Mincho");
}

TEST(FontconfigFontService, NoFontsAndAnUnreadableConfigurationAreErrors) {
  TempFolder temp;
  std::filesystem::create_directories(temp.path() / "empty");
  const FontconfigFontService none(writeConfig(temp, temp.str("empty")));
  EXPECT_TRUE(none.enumerateFonts().empty());
  EXPECT_EQ(errorNumberOf([&] { (void)none.defaultGuiFontName(); }),
            automation::errc::FileNotFound);
  EXPECT_EQ(errorNumberOf([&] { FontconfigFontService(temp.path() / "missing.conf"); }),
            automation::errc::FileNotFound);
}

TEST(FontconfigFontService, ThisMachineListsItsFontsAndTheDialogFontIsAmongThem) {
  const Services services = makeServices();
  const std::vector<BStr> names = services.fonts->enumerateFonts();
  ASSERT_FALSE(names.empty());
  EXPECT_TRUE(std::none_of(names.begin(), names.end(),
                           [](const BStr& name) { return name.empty() || name.front() == u'@'; }));
  const BStr dialogFont = services.fonts->defaultGuiFontName();
  EXPECT_NE(std::find(names.begin(), names.end(), dialogFont), names.end())
      << automation::toUtf8(dialogFont);
}

}  // namespace
}  // namespace zeltapj::platform::posix
