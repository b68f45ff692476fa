// The component's toolbar button and Korval menu in PowerPoint: built in both languages, found
// again by their tags, rebuilt and removed, clicked as a user would, and the clipboard kept.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "automation/Error.h"
#include "core/ComponentSettings.h"
#include "host/AddinMacros.h"
#include "host/CommandBarMenus.h"
#include "host/frmPasteBoard.h"
#include "powerpoint/ButtonFaceReader.h"
#include "powerpoint/CommandBarErrors.h"
#include "powerpoint/CommandBarTree.h"
#include "support/ErrorNumber.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zeltapj::host {
namespace {

using automation::BStr;
using automation::BStrView;
using automation::Variant;
using peers::powerpoint::CommandBarNode;
using peers::powerpoint::ControlNode;
using zeltapj::testing::errorNumberOf;

using ControlList = std::vector<std::shared_ptr<ControlNode>>;

// Every control carrying the tag, on every bar and at any depth.
void collectTagged(const ControlList& list, BStrView tag, ControlList& found) {
  // Goes down into the children of a control whether or not it matched itself, so a tagged item
  // inside an untagged popup is found. Matches are added to the list passed in, parents before
  // their children.
  for (const std::shared_ptr<ControlNode>& control : list) {
    if (control->tag == tag) found.push_back(control);
    collectTagged(control->controls, tag, found);
  }
}

class CommandBarMenusTest : public HostFixture {
 protected:
  // Starts PowerPoint with the add-in loaded, then gives the add-in project a procedure for each
  // menu macro. The procedures return an empty value; what the tests use is the project's count of
  // their runs.
  CommandBarMenusTest() {
    startPowerPointWithAddin();
    // The add-in's menu commands, each recording its runs.
    for (BStrView path : kMenuMacros) {
      // Drops the macro path up to and including its first dot, leaving the bare procedure name.
      // macroCalls cuts the path the same way, and the two must agree or the counts would be
      // looked up under another name.
      const BStr procedure(path.substr(path.find(u'.') + 1));
      addin.project()->define(u"modMain", procedure, 0, [](std::span<Variant>) { return Variant(); });
    }
  }

  // The language setting and the catalogue, as start-up leaves them.
  void useLanguage(std::int32_t setting) {
    // The setting is stored as a text of one digit, 3 becoming "3", so this works for 0 to 9. The
    // catalogue is loaded with the same number, which keeps the pressed language entry and the
    // captions in step.
    fakes.settings->preset(core::setting::PPWindow, core::setting::Options, core::setting::Lang,
                           automation::BStr(1, static_cast<char16_t>(u'0' + setting)));
    component.catalogue().LoadMessages(setting);
  }

  // Searches the bars anew on each call and keeps nothing, so a list taken before a rebuild or
  // removal does not follow later changes.
  [[nodiscard]] ControlList tagged(BStrView tag) {
    ControlList found;
    for (const std::shared_ptr<CommandBarNode>& bar : powerPoint.commandBars().bars())
      collectTagged(bar->controls, tag, found);
    return found;
  }
  // Gives null when there is no menu and also when there are several, so ASSERT_TRUE(menu())
  // checks that exactly one exists.
  [[nodiscard]] std::shared_ptr<ControlNode> menu() {
    const ControlList found = tagged(kMenuTag);
    return found.size() == 1 ? found.front() : nullptr;
  }
  [[nodiscard]] int macroCalls(BStrView path) const {
    return addin.project()->calls(u"modMain", path.substr(path.find(u'.') + 1));
  }

  // The eleven macros the menu can run: nine from the menu's own items and two from the Language
  // submenu. An item that gains a new macro needs its path here too, or the constructor defines no
  // procedure for it.
  static constexpr BStrView kMenuMacros[] = {
      AddinMacros::PPWinOpen,         AddinMacros::PPWinOpenGet,           AddinMacros::PPWinOpenLastEdit,
      AddinMacros::PPWinShowTSBox,    AddinMacros::PPWinAnalyse,           AddinMacros::PPWinExtractText,
      AddinMacros::PPWinCleanUp,      AddinMacros::PPWinSetLanguageEnglish, AddinMacros::PPWinSetLanguageJapanese,
      AddinMacros::PPWinShowHelp,     AddinMacros::PPWinShowAboutBox};
};

// What a built menu item shows; style 0 and no face where the item sets neither.
struct ExpectedItem {
  BStrView caption;
  // 1 for the rows that run a macro and 10 for the Language row, which holds a submenu and has no
  // macro of its own.
  std::int32_t type;
  bool beginGroup;
  // In the tables below 3 goes with a face and 2 with a caption alone.
  std::int32_t style;
  std::int32_t faceBits;  // 0 for no face
  BStrView onAction;
};

TEST_F(CommandBarMenusTest, BuildsTheButtonAndTheMenuInEitherLanguage) {
  struct Case {
    std::int32_t setting;
    BStrView buttonCaption;
    std::vector<ExpectedItem> items;       // the menu's items in order
    std::vector<ExpectedItem> languages;   // the Language submenu's items
    // -1 is the pressed state and 0 the released one.
    std::vector<std::int32_t> pressed;     // State of "English", "Japanese"
  };
  const std::vector<ExpectedItem> english{
      {u"&Open", 1, false, 3, 24, AddinMacros::PPWinOpen},
      {u"Op&en/Get", 1, false, 3, 24, AddinMacros::PPWinOpenGet},
      {u"Open at &Last Edited", 1, false, 2, 0, AddinMacros::PPWinOpenLastEdit},
      {u"&Translation Sequence...", 1, true, 2, 0, AddinMacros::PPWinShowTSBox},
      {u"Presentation &Statistics", 1, false, 2, 0, AddinMacros::PPWinAnalyse},
      {u"E&xtract Text", 1, false, 2, 0, AddinMacros::PPWinExtractText},
      {u"&Remove Source Segments", 1, false, 2, 0, AddinMacros::PPWinCleanUp},
      {u"Lan&guage", 10, true, 0, 0, {}},
      {u"KORVAL Zelta J &Help", 1, true, 3, 24, AddinMacros::PPWinShowHelp},
      {u"&About KORVAL Zelta J", 1, false, 2, 0, AddinMacros::PPWinShowAboutBox},
  };
  const std::vector<ExpectedItem> japanese{
      {u"開く(&O)", 1, false, 3, 24, AddinMacros::PPWinOpen},
      {u"開いて取得(&E)", 1, false, 3, 24, AddinMacros::PPWinOpenGet},
      {u"最後に編集した箇所を開く (&L)", 1, false, 2, 0, AddinMacros::PPWinOpenLastEdit},
      {u"翻訳の順序(&T)...", 1, true, 2, 0, AddinMacros::PPWinShowTSBox},
      {u"プレゼンテーションの統計(&S)", 1, false, 2, 0, AddinMacros::PPWinAnalyse},
      {u"テキストの抽出(&X)", 1, false, 2, 0, AddinMacros::PPWinExtractText},
      {u"原文を削除(&R)", 1, false, 2, 0, AddinMacros::PPWinCleanUp},
      {u"言語(&G)", 10, true, 0, 0, {}},
      {u"KORVAL Zelta J Help(&H)", 1, true, 3, 24, AddinMacros::PPWinShowHelp},
      {u"About KORVAL Zelta J(&A)", 1, false, 2, 0, AddinMacros::PPWinShowAboutBox},
  };
  const std::vector<ExpectedItem> englishLanguages{
      {u"&English", 1, false, 0, 0, AddinMacros::PPWinSetLanguageEnglish},
      {u"&Japanese", 1, false, 0, 0, AddinMacros::PPWinSetLanguageJapanese}};
  const std::vector<ExpectedItem> japaneseLanguages{
      {u"英語(&E)", 1, false, 0, 0, AddinMacros::PPWinSetLanguageEnglish},
      {u"日本語(&J)", 1, false, 0, 0, AddinMacros::PPWinSetLanguageJapanese}};
  // Settings 1 and 2 show the English texts but press neither language, while 0 presses English
  // and 3 Japanese. The pressed entry therefore depends on the setting itself, not on which texts
  // are shown.
  const std::vector<Case> cases{
      {0, u"Zelta J Open/Get", english, englishLanguages, {-1, 0}},
      {1, u"Zelta J Open/Get", english, englishLanguages, {0, 0}},
      {2, u"Zelta J Open/Get", english, englishLanguages, {0, 0}},
      {3, u"Zelta J 開いて取得", japanese, japaneseLanguages, {0, -1}},
  };
  const auto expectItems = [](const ControlList& actual, const std::vector<ExpectedItem>& expected) {
    // A fatal assertion leaves this lambda, not the test that called it. It protects the indexing
    // in the loop, and the caller has to check the size again before it indexes the menu.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const ControlNode& item = *actual[i];
      SCOPED_TRACE(automation::toUtf8(expected[i].caption));
      EXPECT_EQ(item.caption, expected[i].caption);
      EXPECT_EQ(item.type, expected[i].type);
      EXPECT_EQ(item.beginGroup, expected[i].beginGroup);
      EXPECT_EQ(item.style, expected[i].style);
      // An item without a face counts as 0 bits, so one comparison covers a missing face, an
      // unexpected face and a wrong depth.
      EXPECT_EQ(item.face ? item.face->bitsPerPixel : 0, expected[i].faceBits);
      EXPECT_EQ(item.onAction, expected[i].onAction);
      EXPECT_TRUE(item.temporary);
      EXPECT_TRUE(item.visible);
    }
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    // The old controls must go before the build, because a menu that is already there would keep
    // its captions. In the first round there is nothing to remove, which is allowed.
    RemoveCommandBars(component);
    useLanguage(c.setting);
    BuildCommandBars(component);

    const std::shared_ptr<CommandBarNode> standard = powerPoint.commandBars().bar(u"Standard");
    // The button is expected at the end of the Standard bar, after PowerPoint's own controls, and
    // the menu likewise at the end of the menu bar.
    const ControlNode& button = *standard->controls.back();
    EXPECT_EQ(button.tag, kButtonTag);
    EXPECT_EQ(button.caption, c.buttonCaption);
    EXPECT_EQ(button.onAction, AddinMacros::PPWinOpenGet);
    EXPECT_EQ(button.style, 1);
    EXPECT_TRUE(button.beginGroup);
    EXPECT_TRUE(button.temporary);
    // Fatal, since the next lines read through the optional face. The toolbar icon has 4 bits per
    // pixel, unlike the 24-bit faces in the menu.
    ASSERT_TRUE(button.face);
    EXPECT_EQ(button.face->bitsPerPixel, 4);
    EXPECT_EQ(button.face->width, 16);

    const ControlNode& korval = *powerPoint.commandBars().menuBar()->controls.back();
    EXPECT_EQ(korval.tag, kMenuTag);
    EXPECT_EQ(korval.caption, u"Korva&l");
    EXPECT_TRUE(korval.isPopup());
    EXPECT_TRUE(korval.temporary);
    expectItems(korval.controls, c.items);
    // Checked again here because a size mismatch inside expectItems does not end the test, and
    // index 7, the Language submenu, is used next.
    ASSERT_EQ(korval.controls.size(), 10u);
    expectItems(korval.controls[7]->controls, c.languages);
    EXPECT_EQ(korval.controls[7]->controls[0]->state, c.pressed[0]);
    EXPECT_EQ(korval.controls[7]->controls[1]->state, c.pressed[1]);
  }
}

TEST_F(CommandBarMenusTest, ASecondBuildAddsNothingAndOnlyShowsTheMenuAgain) {
  useLanguage(0);
  BuildCommandBars(component);
  // Hidden by hand, so that the second build has something visible to put right.
  menu()->visible = false;
  // The setting changes but the catalogue does not: the existing menu keeps what it shows.
  useLanguage(3);
  BuildCommandBars(component);
  EXPECT_EQ(tagged(kButtonTag).size(), 1u);
  ASSERT_TRUE(menu());
  EXPECT_TRUE(menu()->visible);
  // Still the English caption and the English entry pressed after useLanguage(3): a build that
  // finds the menu by its tag shows it again but does not refill it. A language change therefore
  // needs a removal first.
  EXPECT_EQ(menu()->controls[0]->caption, u"&Open");
  EXPECT_EQ(menu()->controls[7]->controls[0]->state, -1);
}

TEST_F(CommandBarMenusTest, RebuildingInTheOtherLanguageLeavesOneButtonAndOneMenuAndRemovalTakesBoth) {
  useLanguage(0);
  BuildCommandBars(component);
  // Goes from English to Japanese, back, and to Japanese again, so leftovers from either language
  // would show up as a second button or menu.
  for (std::int32_t setting : {3, 0, 3}) {
    RemoveCommandBars(component);
    // Looks for the tags rather than the captions, because the captions differ between the
    // languages while the tags stay the same.
    EXPECT_TRUE(tagged(kButtonTag).empty());
    EXPECT_TRUE(tagged(kMenuTag).empty());
    useLanguage(setting);
    BuildCommandBars(component);
    EXPECT_EQ(tagged(kButtonTag).size(), 1u);
    ASSERT_TRUE(menu());
    EXPECT_EQ(menu()->controls[7]->caption, setting == 3 ? u"言語(&G)" : u"Lan&guage");
  }
  RemoveCommandBars(component);
  EXPECT_TRUE(tagged(kButtonTag).empty());
  EXPECT_TRUE(tagged(kMenuTag).empty());
  // PowerPoint's own controls are untouched, and a removal with nothing to remove is no error.
  const std::size_t menus = powerPoint.commandBars().menuBar()->controls.size();
  RemoveCommandBars(component);
  // The count was taken after the real removal, so an unchanged number shows that the second one
  // took nothing else from the menu bar. The first menu must still be PowerPoint's own File menu.
  EXPECT_EQ(powerPoint.commandBars().menuBar()->controls.size(), menus);
  EXPECT_EQ(powerPoint.commandBars().menuBar()->controls.front()->caption, u"&File");
}

TEST_F(CommandBarMenusTest, ClickingTheButtonAndEachMenuItemRunsItsAddinMacro) {
  useLanguage(0);
  BuildCommandBars(component);
  struct Click {
    // The way down from the Korval menu: one caption for an item of the menu itself, two for an
    // item of the Language submenu.
    std::vector<BStrView> captions;
    BStrView macro;
  };
  const std::vector<Click> clicks{
      {{u"&Open"}, AddinMacros::PPWinOpen},
      {{u"Op&en/Get"}, AddinMacros::PPWinOpenGet},
      {{u"Open at &Last Edited"}, AddinMacros::PPWinOpenLastEdit},
      {{u"&Translation Sequence..."}, AddinMacros::PPWinShowTSBox},
      {{u"Presentation &Statistics"}, AddinMacros::PPWinAnalyse},
      {{u"E&xtract Text"}, AddinMacros::PPWinExtractText},
      {{u"&Remove Source Segments"}, AddinMacros::PPWinCleanUp},
      {{u"Lan&guage", u"&English"}, AddinMacros::PPWinSetLanguageEnglish},
      {{u"Lan&guage", u"&Japanese"}, AddinMacros::PPWinSetLanguageJapanese},
      {{u"KORVAL Zelta J &Help"}, AddinMacros::PPWinShowHelp},
      {{u"&About KORVAL Zelta J"}, AddinMacros::PPWinShowAboutBox},
  };
  for (const Click& click : clicks) {
    SCOPED_TRACE(automation::toUtf8(click.macro));
    std::shared_ptr<ControlNode> item;
    // menuItem is given its path as a braced list, whose length is fixed where it is written, so
    // the two depths need a call each.
    if (click.captions.size() == 1) item = powerPoint.menuItem({u"Korva&l", click.captions[0]});
    else item = powerPoint.menuItem({u"Korva&l", click.captions[0], click.captions[1]});
    ASSERT_TRUE(item);
    // Taken just before the click, so the check asks for exactly one more run whatever earlier
    // clicks have added.
    const int before = macroCalls(click.macro);
    (void)powerPoint.click(item);
    EXPECT_EQ(macroCalls(click.macro), before + 1);
  }
  // The toolbar button runs Open/Get as the menu item does.
  const std::shared_ptr<ControlNode> button = powerPoint.control(u"Standard", {u"Zelta J Open/Get"});
  ASSERT_TRUE(button);
  (void)powerPoint.click(button);
  // One run from the menu's Open/Get item in the loop and one from the toolbar button. The last
  // entry of macroRuns confirms that the button was the latest to run it.
  EXPECT_EQ(macroCalls(AddinMacros::PPWinOpenGet), 2);
  EXPECT_EQ(powerPoint.macroRuns().back(), AddinMacros::PPWinOpenGet);
}

TEST_F(CommandBarMenusTest, WithoutARunningPowerPointBothRaise429AndTheClipboardIsUntouched) {
  useLanguage(0);
  // PowerPoint is ended before either call, so both must fail when they look for the running
  // program. The unchanged text and the absent picture show that no icon was put on the clipboard
  // by then.
  powerPoint.quit();
  fakes.clipboard->setText(u"kept");
  EXPECT_EQ(errorNumberOf([&] { BuildCommandBars(component); }), automation::errc::CannotCreateObject);
  EXPECT_EQ(errorNumberOf([&] { RemoveCommandBars(component); }), automation::errc::CannotCreateObject);
  EXPECT_EQ(fakes.clipboard->text(), std::optional<BStr>(u"kept"));
  EXPECT_FALSE(fakes.clipboard->has(platform::ClipboardFormat::Picture));
}

TEST_F(CommandBarMenusTest, ABuildPutsBackWhateverTheClipboardHeldInEveryFormat) {
  useLanguage(0);
  struct Held {
    const char* name;
    // No value means the format is absent, while an empty text means it is present with nothing in
    // it. The two are separate cases, and the build has to keep them apart.
    std::optional<BStr> text;
    std::optional<std::string> rtf;
    std::optional<std::string> picture;
    // Formats other programs put there, by name.
    std::vector<std::pair<BStr, std::string>> named{};
  };
  // The byte strings that contain zeros are given with their lengths, 10 and 8. Without a length
  // std::string would stop at the first zero and the case would test a shorter value.
  const std::vector<Held> cases{
      {"nothing", std::nullopt, std::nullopt, std::nullopt},
      {"an empty text", BStr(), std::nullopt, std::nullopt},
      {"text", BStr(u"Segment 12"), std::nullopt, std::nullopt},
      {"text and RTF", BStr(u"bold"), std::string("{\\rtf1 \\b bold\\b0}"), std::nullopt},
      {"a picture", std::nullopt, std::nullopt, std::string("BM-user-picture")},
      {"all three", BStr(u"t"), std::string("{\\rtf1 t}"), std::string("BM-picture")},
      {"a file list", std::nullopt, std::nullopt, std::nullopt, {{u"FileNameW", std::string("C\0:\0\\\0a\0\0\0", 10)}}},
      {"a copy from a browser", BStr(u"Agenda"), std::nullopt, std::nullopt,
       {{u"HTML Format", "Version:0.9\r\n<b>Agenda</b>"}, {u"text/x-moz-url", "https://example.com"}}},
      {"shapes copied in PowerPoint", BStr(u"Title"), std::string("{\\rtf1 Title}"), std::string("BM-shapes"),
       {{u"PowerPoint 12.0 Internal Shapes", std::string("\x01\x00shape\xff", 8)}, {u"Art::GVML ClipFormat", "PK"}}},
  };
  for (const Held& held : cases) {
    SCOPED_TRACE(held.name);
    // Once with the icons pasted, once with the button and the menu already there.
    for (bool alreadyBuilt : {false, true}) {
      // In the first pass the controls are removed, so the build has to paste its icons through
      // the clipboard. The second pass keeps what the first one built, and the clipboard must come
      // through that path unchanged too.
      if (!alreadyBuilt) RemoveCommandBars(component);
      // Cleared before filling, so formats left by the case before cannot be mistaken for part of
      // this one.
      fakes.clipboard->clear();
      if (held.text) fakes.clipboard->setText(*held.text);
      if (held.rtf) fakes.clipboard->setRtf(*held.rtf);
      if (held.picture) fakes.clipboard->setPicture(*held.picture);
      for (const auto& [format, bytes] : held.named) fakes.clipboard->setData(format, bytes);
      BuildCommandBars(component);
      // Comparing the optionals also catches a format that was added: where the case held no
      // picture, an icon left behind by the build would fail here.
      EXPECT_EQ(fakes.clipboard->text(), held.text);
      EXPECT_EQ(fakes.clipboard->rtf(), held.rtf);
      EXPECT_EQ(fakes.clipboard->picture(), held.picture);
      for (const auto& [format, bytes] : held.named)
        EXPECT_EQ(fakes.clipboard->data(format), std::optional<std::string>(bytes)) << automation::toUtf8(format);
    }
  }
}

TEST_F(CommandBarMenusTest, ABuildThatStopsPartWayRaisesKeepsWhatItAddedAndStillPutsTheClipboardBack) {
  useLanguage(0);
  fakes.clipboard->setText(u"user text");
  // The face is pasted after the button has been added to the bar, so this stops the build with
  // one button in place and the menu not yet begun.
  powerPoint.knobs().failWith(u"CommandBarButton.PasteFace", automation::Error(-2147467259, u"refused"));
  EXPECT_EQ(errorNumberOf([&] { BuildCommandBars(component); }), -2147467259);
  EXPECT_EQ(tagged(kButtonTag).size(), 1u);
  // The build does not undo its work: the button stays although the error is raised. The clipboard
  // is still restored, with the user's text back and no icon on it.
  EXPECT_TRUE(tagged(kMenuTag).empty());
  EXPECT_EQ(fakes.clipboard->text(), std::optional<BStr>(u"user text"));
  EXPECT_FALSE(fakes.clipboard->has(platform::ClipboardFormat::Picture));
  // Once PowerPoint takes faces again, a build completes the menu without a second button.
  powerPoint.knobs().stopAllFailures();
  // The button left by the failed build is found by its tag and kept, so the build adds the
  // missing menu and the count stays at one.
  BuildCommandBars(component);
  EXPECT_EQ(tagged(kButtonTag).size(), 1u);
  EXPECT_TRUE(menu());
}

TEST_F(CommandBarMenusTest, PutIconOnClipboardChoosesTheFaceByKeyRegardlessOfCase) {
  const frmPasteBoard form;
  struct Case {
    BStrView key;
    // Points into the form above, which has to outlive the table.
    const std::string* picture;
  };
  // The letters' case does not matter, but the rest of the key must match exactly. An unknown key,
  // an empty one and "Open Get" with a space end at the help icon, so a misspelt key gives a wrong
  // icon and no error.
  const std::vector<Case> cases{
      {u"Pennor", &form.imgPennor}, {u"PENNOR", &form.imgPennor},   {u"open", &form.imgOpen},
      {u"OpenGet", &form.imgOpenGet}, {u"help", &form.imgHelp},    {u"HELP", &form.imgHelp},
      {u"Save", &form.imgHelp},      {u"", &form.imgHelp},         {u"Open Get", &form.imgHelp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(automation::toUtf8(c.key));
    // A text is put there first, so its absence afterwards shows that the icon replaces the
    // clipboard's contents instead of being added beside them.
    fakes.clipboard->setText(u"gone");
    PutIconOnClipboard(component, c.key);
    EXPECT_FALSE(fakes.clipboard->has(platform::ClipboardFormat::PlainText));
    EXPECT_EQ(fakes.clipboard->picture(), std::optional<std::string>(*c.picture));
  }
}

TEST_F(CommandBarMenusTest, TheFourFacesAreDistinct16By16BitmapsOfTheirColourDepths) {
  const frmPasteBoard form;
  EXPECT_FALSE(form.Visible);
  struct Case {
    const std::string* picture;
    std::int32_t bits;
  };
  const std::vector<Case> cases{{&form.imgPennor, 4}, {&form.imgOpen, 24}, {&form.imgOpenGet, 24}, {&form.imgHelp, 24}};
  for (const Case& c : cases) {
    const std::optional<peers::powerpoint::ButtonFace> face = peers::powerpoint::readButtonFace(*c.picture);
    // An unreadable picture gives no value, so the test ends here before the size and depth are
    // read.
    ASSERT_TRUE(face);
    EXPECT_EQ(face->width, 16);
    EXPECT_EQ(face->height, 16);
    EXPECT_EQ(face->bitsPerPixel, c.bits);
  }
  // The three 24-bit icons are compared pair by pair. The fourth needs no comparison, as its 4-bit
  // depth already sets it apart.
  EXPECT_NE(form.imgOpen, form.imgOpenGet);
  EXPECT_NE(form.imgOpen, form.imgHelp);
  EXPECT_NE(form.imgOpenGet, form.imgHelp);
}

TEST_F(CommandBarMenusTest, WithoutAStandardBarTheButtonGoesOnOneVisibleToolsBarThatRebuildsReuse) {
  powerPoint.commandBars().removeBar(powerPoint.commandBars().bar(u"Standard"));
  // Counted after the Standard bar has been removed, so one more bar than this is the single tools
  // bar the build may add.
  const std::size_t barsBefore = powerPoint.commandBars().bars().size();
  useLanguage(0);
  BuildCommandBars(component);
  // A new bar is expected last in the list. The pointer is kept for the rest of the test, which
  // lets later checks tell a reused bar from a new one with the same name.
  const std::shared_ptr<CommandBarNode> tools = powerPoint.commandBars().bars().back();
  EXPECT_EQ(tools->name, u"Zelta J Tools");
  EXPECT_EQ(tools->position, 1);
  EXPECT_TRUE(tools->visible);
  EXPECT_TRUE(tools->temporary);
  ASSERT_EQ(tools->controls.size(), 1u);
  EXPECT_EQ(tools->controls[0]->tag, kButtonTag);

  // Switching languages removes the button and builds it again on the same bar, renamed.
  for (std::int32_t setting : {3, 0}) {
    // Removal takes the button but leaves the bar. The next build finds that bar and renames it,
    // so the count stays at barsBefore + 1 instead of growing with each change of language.
    RemoveCommandBars(component);
    EXPECT_TRUE(tagged(kButtonTag).empty());
    useLanguage(setting);
    BuildCommandBars(component);
    EXPECT_EQ(powerPoint.commandBars().bars().size(), barsBefore + 1);
    EXPECT_EQ(tools->name, setting == 3 ? u"Zelta J ツール" : u"Zelta J Tools");
    ASSERT_EQ(tagged(kButtonTag).size(), 1u);
    // The control's link back to its bar must give the same object as the one kept, which proves
    // reuse where an equal name would not.
    EXPECT_EQ(tagged(kButtonTag)[0]->bar.lock(), tools);
  }
  // A build with the button in place adds neither a bar nor a button.
  BuildCommandBars(component);
  EXPECT_EQ(powerPoint.commandBars().bars().size(), barsBefore + 1);
  EXPECT_EQ(tagged(kButtonTag).size(), 1u);
}

TEST_F(CommandBarMenusTest, AForeignButtonOnTheMenuBarDoesNotStopTheMenuBeingBuiltOrRemoved) {
  // Put on the menu bar before the build, without the component's tag. Both the search for an
  // existing menu and the later removal have to pass over it.
  const std::shared_ptr<ControlNode> foreign = peers::powerpoint::CommandBarTree::addControl(
      powerPoint.commandBars().menuBar(), nullptr, 0, peers::powerpoint::kControlButton, 1, false);
  foreign->caption = u"Other add-in";
  useLanguage(0);
  BuildCommandBars(component);
  ASSERT_TRUE(menu());
  RemoveCommandBars(component);
  EXPECT_TRUE(tagged(kMenuTag).empty());
  // The foreign control is checked by its own flag, so the test holds wherever it stands on the
  // bar.
  EXPECT_FALSE(foreign->deleted);
}

TEST_F(CommandBarMenusTest, TheControlsAreTemporaryAndEndWithPowerPoint) {
  useLanguage(0);
  BuildCommandBars(component);
  // Holding the node keeps it readable after PowerPoint has quit, when it can no longer be found
  // on a bar.
  const std::shared_ptr<ControlNode> korval = menu();
  powerPoint.quit();
  powerPoint.start(runtime);
  EXPECT_TRUE(tagged(kButtonTag).empty());
  EXPECT_TRUE(tagged(kMenuTag).empty());
  // The flag on the old node shows that the quit itself deleted the menu; the empty lists above
  // could also come from the new run having fresh bars.
  EXPECT_TRUE(korval->deleted);
  // The next run gets them afresh.
  BuildCommandBars(component);
  // The component is the same one as before the restart, so the build must look for the controls
  // in the new run and not rely on having built them once.
  EXPECT_EQ(tagged(kButtonTag).size(), 1u);
  EXPECT_TRUE(menu());
}

}  // namespace
}  // namespace zeltapj::host
