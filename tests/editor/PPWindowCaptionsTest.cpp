// The editor window's title, label, tooltips and toolbar images in each language.
#include "EditorFixture.h"

#include <filesystem>

namespace zeltapj::editor::testing {
namespace {

using automation::BStr;

// Checks the texts and pictures the window has after load(). The language cases set the stored
// Lang value and the loaded catalogue separately, which shows that texts follow the catalogue and
// image names follow the setting. Both have to be in place before window() is called, because the
// fixture builds the window on first use. The remaining tests look at the Japanese texts and at
// the image files on disk.
struct LanguageCase {
  const char16_t* setting;  // nullptr: none stored
  std::int32_t catalogue;   // the language the catalogue was loaded in
  const char16_t* imageLanguage;
};

// Settings 1 and 2 run with catalogue 0, so their image numbers can only come from the setting. A
// missing value, 3 and a word instead of a number all end at 1033.
const LanguageCase kLanguages[] = {
    {nullptr, 0, u"1033"}, {u"0", 0, u"1033"}, {u"1", 0, u"1036"},
    {u"2", 0, u"1031"},    {u"3", 3, u"1033"}, {u"French", 0, u"1033"},
};

class Captions : public EditorTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(Captions, ComeFromTheCatalogueAndImagesFromTheLanguage) {
  const LanguageCase& c = GetParam();
  if (c.setting != nullptr) fakes.settings->preset(u"PPWindow", u"Options", u"Lang", c.setting);
  component->catalogue().LoadMessages(c.catalogue);
  frmPPWindow& w = window();
  w.load();
  const auto message = [&](int i) { return component->Messages(i); };

  EXPECT_EQ(w.caption(), message(27));
  EXPECT_EQ(w.lblDisplayText().caption(), message(1));
  // The order of the keys is part of the test: they take messages 45 to 61 one after another, from
  // Open at 45 to NextTerm at 61. A new key in the middle would shift all that follow.
  const char16_t* lxKeys[] = {u"Open",        u"OpenGet",   u"Get",       u"View",         u"RestoreSource",
                              u"CopySource",  u"SetCloseOpenGet", u"Fuzzy", u"SetClose",    u"Close",
                              u"Concordance", u"PrevPlace", u"CurrentPlace", u"NextPlace", u"PrevTerm",
                              u"CurrentTerm", u"NextTerm"};
  int tip = 45;
  for (const char16_t* key : lxKeys) EXPECT_EQ(w.ToolsLX().button(key).toolTipText(), message(tip++)) << tip;
  // The numbers are written out because they have a gap: 72 belongs to the zoom box, checked
  // below.
  const std::pair<const char16_t*, int> ppTips[] = {{u"Bold", 64},   {u"Italic", 65},  {u"Underline", 66},
                                                    {u"Shadow", 67}, {u"Emboss", 68},  {u"SubSuper", 69},
                                                    {u"Colour", 70}, {u"Painter", 71}, {u"ShowAll", 73},
                                                    {u"Help", 74}};
  for (const auto& [key, index] : ppTips) EXPECT_EQ(w.ToolsPP().button(key).toolTipText(), message(index));
  EXPECT_EQ(w.cmboFont().toolTipText(), message(62));
  EXPECT_EQ(w.cmboSize().toolTipText(), message(63));
  EXPECT_EQ(w.cmboZoom().toolTipText(), message(72));

  const BStr language = c.imageLanguage;
  // Only these six and Colour change picture with the language: with setting 1, Bold shows
  // Bold1036.
  for (const char16_t* key : {u"Bold", u"Italic", u"Underline", u"Shadow", u"Emboss", u"SubSuper"})
    EXPECT_EQ(w.ToolsPP().button(key).image(), BStr(key) + language);
  // The image name need not start with the button's key, as here and for Painter. The next three
  // keep 1033 in every language case.
  EXPECT_EQ(w.ToolsPP().button(u"Colour").image(), u"TextColour" + language);
  EXPECT_EQ(w.ToolsPP().button(u"Painter").image(), u"FormatPainter1033");
  EXPECT_EQ(w.ToolsPP().button(u"ShowAll").image(), u"ShowAll1033");
  EXPECT_EQ(w.ToolsPP().button(u"Help").image(), u"Help1033");
  // These two pictures have names of their own and no language number at all.
  EXPECT_EQ(w.ToolsLX().button(u"SetCloseOpenGet").image(), u"SetCloseNextOpenGet");
  EXPECT_EQ(w.ToolsLX().button(u"Fuzzy").image(), u"TranslateToFuzzy");
}

INSTANTIATE_TEST_SUITE_P(Languages, Captions, ::testing::ValuesIn(kLanguages));

TEST_F(EditorTest, JapaneseTooltipsDifferFromTheEnglishOnes) {
  component->catalogue().LoadMessages(3);
  frmPPWindow& w = window();
  w.load();
  EXPECT_NE(w.ToolsPP().button(u"Bold").toolTipText(), u"Bold");
  EXPECT_FALSE(w.ToolsPP().button(u"Bold").toolTipText().empty());
  EXPECT_EQ(w.caption(), u"KORVAL Zelta J for PowerPoint");
}

TEST_F(EditorTest, EveryImageKeyHasItsShippedFile) {
  const std::string folder = ZELTAPJ_TOOLBAR_IMAGES_DIR;
  WindowSetup s = setup();
  s.imageFolder = folder;
  // Filling seat here keeps window() from installing the fixture's default window, whose image
  // folder is a fixed path.
  seat = installEditorWindow(ui.desktop, *component, std::move(s));
  window().load();
  for (const char* list : {"imgLXIcons", "ImgPPIcons"}) {
    const auto& images = window().controlAs<ui::ImageList>(list).images();
    // The exact counts matter because the loop below would also pass on an empty list.
    EXPECT_EQ(images.size(), std::string(list) == "imgLXIcons" ? 17u : 40u);
    for (const auto& image : images) EXPECT_TRUE(std::filesystem::exists(image.file)) << image.file;
  }
}

}  // namespace
}  // namespace zeltapj::editor::testing
