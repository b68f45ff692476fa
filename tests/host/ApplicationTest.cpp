// The Application object: start-up against PowerPoint running, minimised, started, missing or
// already holding the add-in, in both languages; UILanguage, the Open commands, Quit and the
// translation sequence, called through automation as an outside tool calls them.
#include <gtest/gtest.h>

#include "ApplicationFixture.h"
#include "automation/Conversions.h"
#include "automation/Error.h"
#include "core/ComponentSettings.h"
#include "host/CommandBarMenus.h"
#include "host/OtherUtils.h"
#include "powerpoint/PowerPointErrors.h"
#include "powerpoint/PowerPointState.h"
#include "support/ErrorNumber.h"
#include "ui/Form.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zeltapj::host {
namespace {

using automation::BStr;
using automation::BStrView;
using automation::Variant;
using peers::powerpoint::kWindowMaximized;
using peers::powerpoint::kWindowMinimized;
using peers::powerpoint::kWindowNormal;
using zeltapj::testing::errorNumberOf;

// The two texts are not parallel: the English one has a second line after a carriage return, the
// Japanese one does not.
constexpr BStrView kNoPowerPointEn = u"KORVAL Zelta J encountered an error finding PowerPoint!\rUnable to Continue";
constexpr BStrView kNoPowerPointJa = u"KORVAL Zelta J が PowerPoint を見つける際にエラーが生じました!";

// Adds the queries shared by the tests below. The using-declarations make protected fixture
// members public, because the lambdas in the start-up table are not members and reach the fixture
// through a plain reference.
class ApplicationTest : public ApplicationFixture {
 public:
  // What the situations of the start-up table arrange.
  using HostFixture::fakes;
  using HostFixture::kAddinPath;
  using HostFixture::powerPoint;
  using HostFixture::runtime;
  using HostFixture::startPowerPointWithAddin;
  using ApplicationFixture::installPowerPoint;

  // Changes the stored language without telling any object. Start-up reads it, so most tests call
  // this before create(); the UpdateToolbar test calls it later to play another program.
  void useLanguage(BStrView setting) {
    fakes.settings->preset(core::setting::PPWindow, core::setting::Options, core::setting::Lang, setting);
  }

 protected:
  // Returns no value when the key was never stored, which lets a test tell "nothing written" from
  // a written value.
  [[nodiscard]] std::optional<BStr> stored(BStrView key) const {
    return fakes.settings->value(core::setting::PPWindow, core::setting::Options, key);
  }
  [[nodiscard]] bool menuThere() const { return powerPoint.menuItem({u"Korva&l"}) != nullptr; }
  // The splash is already gone when create() returns, so the user's log is the remaining trace
  // that it was ever loaded.
  [[nodiscard]] bool splashEverLoaded() const {
    const auto& log = user->log();
    return std::find(log.begin(), log.end(), "loaded frmSplash") != log.end();
  }
};

// ---- Start-up ------------------------------------------------------------------------------

struct StartUpCase {
  const char* name;
  // Runs before the object is created and brings PowerPoint, the files and the settings into the
  // starting situation.
  std::function<void(ApplicationTest&)> arrange;
  ApplicationState state;
  // Each box's prompt and title, in order.
  std::vector<std::pair<BStrView, BStrView>> boxes;
  bool running;
  // Compared just when PowerPoint is expected to run, as is windowState. The false and 0 in the
  // rows without PowerPoint are fillers.
  bool visible;
  std::int32_t windowState;
  // True needs an entry that is loaded; one that merely stands in the add-in list does not count.
  bool addinLoaded;
  bool menu;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const StartUpCase& c, std::ostream* os) { *os << c.name; }

class StartUpTest : public ApplicationTest, public ::testing::WithParamInterface<StartUpCase> {};

// Arranges one situation, creates the object and compares the outcome. The boxes open while
// create() runs, so their answers must be queued before it.
TEST_P(StartUpTest, EndsInItsStateWithItsMessagesAndPowerPointAsExpected) {
  const StartUpCase& c = GetParam();
  c.arrange(*this);
  // At each box: whether the splash still stood, which it must not.
  std::vector<bool> splashAtBox;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    // Queues a callback for each expected box in place of a fixed answer. It runs at the moment
    // the box opens, the one time at which the splash's presence behind it can be seen. It
    // captures by reference, so splashAtBox has to outlive create().
    boxes->then([&] {
      const ui::Form* splash = desktop.findForm("frmSplash");
      splashAtBox.push_back(splash != nullptr && splash->isLoaded());
      return ui::MsgBoxResult::vbOK;
    });
  }

  const std::shared_ptr<Application> app = create();

  EXPECT_EQ(app->state(), c.state);
  // Fatal on a mismatch, because the loop below indexes both the shown boxes and splashAtBox by
  // the expected count.
  ASSERT_EQ(boxes->shown().size(), c.boxes.size());
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    const ui::MessageBox& box = boxes->shown()[i].box;
    EXPECT_EQ(box.prompt, c.boxes[i].first) << i;
    EXPECT_EQ(box.shownTitle(), c.boxes[i].second) << i;
    EXPECT_EQ(box.style.toVb(), 16 + 65536) << "an OK button, the error icon, in the foreground";
    EXPECT_FALSE(splashAtBox[i]) << i;
  }
  EXPECT_EQ(powerPoint.running(), c.running);
  if (c.running) {
    EXPECT_EQ(powerPoint.visible(), c.visible);
    EXPECT_EQ(powerPoint.windowState(), c.windowState);
  }
  const auto addIns = powerPoint.addIns();
  const bool loaded = std::any_of(addIns.begin(), addIns.end(), [](const auto& a) {
    return a.name == u"ZeltaJ" && a.fullName == HostFixture::kAddinPath && a.loaded;
  });
  EXPECT_EQ(loaded, c.addinLoaded);
  EXPECT_EQ(menuThere(), c.menu);
  // A Failed object holds no PowerPoint; the others the one the add-in runs in.
  EXPECT_EQ(app->powerPointApp().empty(), c.state == ApplicationState::Failed);
  // A Failed object holds an empty value, so its object is read just in the other states.
  if (!app->powerPointApp().empty()) {
    EXPECT_EQ(app->powerPointApp().object(), powerPoint.application());
  }
  // The splash stands only while something is installed, and never after creation.
  EXPECT_EQ(splashEverLoaded(), c.state != ApplicationState::Detached);
  // The form must be gone from the desktop altogether, not merely unloaded.
  EXPECT_EQ(desktop.findForm("frmSplash"), nullptr);
}

// After the boxes each row gives running, visible, window state, add-in loaded and menu. The
// failing rows show how far start-up got: a bad language setting stops it before the window is
// touched, a missing add-in file after the window was shown and maximised, and refused command
// bars after the add-in was loaded but before the menu stood.
const StartUpCase kStartUpCases[] = {
    {"RunningInTheNormalState",
     [](ApplicationTest& t) { t.powerPoint.start(t.runtime); },
     ApplicationState::Attached, {}, true, true, kWindowNormal, true, true},
    {"RunningMinimisedEndsVisibleAndMinimisedAgain",
     [](ApplicationTest& t) {
       t.powerPoint.start(t.runtime);
       // The failing rows show that start-up maximises the window on its way, so ending minimised
       // means that the former state was put back.
       t.powerPoint.setWindowState(kWindowMinimized);
     },
     ApplicationState::Attached, {}, true, true, kWindowMinimized, true, true},
    {"NotRunningButInstalledIsStarted",
     [](ApplicationTest& t) { t.installPowerPoint(); },
     ApplicationState::Attached, {}, true, true, kWindowNormal, true, true},
    {"NeitherRunningNorInstalledShows31Then32",
     [](ApplicationTest&) {},
     ApplicationState::Failed, {{kNoPowerPointEn, u"Error"}, {u"Unable to Continue", u"Fatal Error"}},
     false, false, 0, false, false},
    {"NeitherRunningNorInstalledInJapanese",
     [](ApplicationTest& t) { t.useLanguage(u"3"); },
     ApplicationState::Failed, {{kNoPowerPointJa, u"エラー"}, {u"続行することができません", u"致命的なエラー"}},
     false, false, 0, false, false},
    {"AddinFileMissingShowsOnly32AndLeavesPowerPointMaximised",
     [](ApplicationTest& t) {
       // PowerPoint is found here, so the message about finding it stays away and the fatal one
       // appears alone.
       t.fakes.fileSystem->removeFile(ApplicationTest::kAddinPath);
       t.powerPoint.start(t.runtime);
     },
     ApplicationState::Failed, {{u"Unable to Continue", u"Fatal Error"}}, true, true, kWindowMaximized, false, false},
    {"CommandBarsRefusedKeepTheLoadedAddinAndTheMaximisedWindow",
     [](ApplicationTest& t) {
       t.powerPoint.start(t.runtime);
       // The failure is set before creation but strikes only when start-up asks for the command
       // bars, by which time the add-in is loaded. Nothing is rolled back: the add-in stays and
       // the window remains maximised.
       t.powerPoint.knobs().failWith(u"Application.CommandBars", automation::errc::AutomationError);
     },
     ApplicationState::Failed, {{u"Unable to Continue", u"Fatal Error"}}, true, true, kWindowMaximized, true, false},
    {"AnUnreadableLanguageSettingFailsWithAReadableMessage",
     [](ApplicationTest& t) {
       // The number exceeds the 32-bit maximum of 2147483647 and cannot be read as a language. The
       // box must still carry its English text, although no language was determined.
       t.useLanguage(u"99999999999");
       t.powerPoint.start(t.runtime);
     },
     ApplicationState::Failed, {{u"Unable to Continue", u"Fatal Error"}}, true, false, kWindowNormal, false, false},
    {"AddinAlreadyLoadedInstallsNothingAgain",
     [](ApplicationTest& t) {
       t.startPowerPointWithAddin();
       // Minimised and invisible are both expected to remain, which shows that a Detached start-up
       // leaves the window as it was.
       t.powerPoint.setWindowState(kWindowMinimized);
     },
     ApplicationState::Detached, {}, true, false, kWindowMinimized, true, false},
};

// The names become part of the test names, so they must be unique and consist of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Situations, StartUpTest, ::testing::ValuesIn(kStartUpCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ApplicationTest, StartUpBuildsTheMenuInTheStoredLanguage) {
  // The value 3 selects Japanese and 0 English; 2 gives the English texts as well.
  for (const auto& [setting, caption] : {std::pair<BStrView, BStrView>{u"3", u"翻訳の順序(&T)..."},
                                         std::pair<BStrView, BStrView>{u"0", u"&Translation Sequence..."},
                                         std::pair<BStrView, BStrView>{u"2", u"&Translation Sequence..."}}) {
    useLanguage(setting);
    powerPoint.start(runtime);
    const auto app = create();
    EXPECT_EQ(app->state(), ApplicationState::Attached);
    EXPECT_NE(powerPoint.menuItem({u"Korva&l", caption}), nullptr) << automation::toUtf8(setting);
    // Each round needs a PowerPoint without the add-in. If it were still loaded, the next object
    // would be Detached and build no menu.
    powerPoint.quit();
  }
}

TEST_F(ApplicationTest, AnAddinInTheListButNotLoadedIsLoadedByStartUp) {
  powerPoint.start(runtime);
  // In the list from an earlier session, not loaded.
  (void)automation::call(automation::cObj(automation::get(powerPoint.application(), u"AddIns")), u"Add",
                         {Variant(kAddinPath)});
  // The add-in was listed through AddIns.Add but not loaded. Start-up has to use that entry and
  // load it, so one entry remains, now loaded.
  const auto app = create();
  EXPECT_EQ(app->state(), ApplicationState::Attached);
  ASSERT_EQ(powerPoint.addIns().size(), 1u) << "the file is not added twice";
  EXPECT_TRUE(powerPoint.addIns()[0].loaded);
}

TEST_F(ApplicationTest, CreatedByItsProgIdTheObjectAnswersByNameAndIdAndCountsArguments) {
  // Makes the class creatable by its ProgID. createObject below then goes through the same
  // start-up as create(), which is why the menu is there right after it.
  registerApplication(runtime, shared, desktop);
  powerPoint.start(runtime);
  const automation::ObjectPtr app = runtime.createObject(u"ZeltaPj.Application");
  EXPECT_TRUE(menuThere());
  EXPECT_EQ(automation::cBool(automation::call(app, u"UILanguage", {Variant(u"JP")})), true);
  EXPECT_EQ(stored(core::setting::Lang), u"3");
  // Callers bound to the number invoke the method without asking for its name, so this id must
  // stay as it is. The call below uses the number alone.
  EXPECT_EQ(app->idOfName(u"OpenGetPresentation"), 0x6003000c);
  (void)automation::invoke(app, 0x6003000c, automation::InvokeKind::Method);
  EXPECT_EQ(menuMacroCalls(AddinMacros::PPWinOpenGet), 1);
  // Quit takes no argument; a surplus one is refused with an error instead of being ignored.
  EXPECT_EQ(errorNumberOf([&] { (void)automation::call(app, u"Quit", {Variant(1)}); }),
            automation::errc::WrongArgumentCount);
}

// ---- UILanguage ----------------------------------------------------------------------------

struct LanguageCase {
  const char* name;
  BStrView argument;
  bool result;
  // No value means that nothing may be written, in which case the stored setting remains the "3"
  // the test began with.
  std::optional<BStrView> stored;
  BStrView englishItem;  // the menu's English item caption afterwards, or its Japanese one
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class UILanguageTest : public ApplicationTest, public ::testing::WithParamInterface<LanguageCase> {};

// A code that is not recognised returns false and writes nothing, yet the menu is still removed
// and rebuilt, in the language stored before.
TEST_P(UILanguageTest, StoresOnlyExactCodesAndRebuildsTheMenuEitherWay) {
  const LanguageCase& c = GetParam();
  // Started in Japanese, so that a switch to English shows.
  useLanguage(u"3");
  powerPoint.start(runtime);
  const auto app = create();
  // Holding the node keeps it alive after its removal, so that its deleted flag can be read
  // further down.
  const std::shared_ptr<peers::powerpoint::ControlNode> before = powerPoint.menuItem({u"Korva&l"});
  ASSERT_NE(before, nullptr);
  // Counted after start-up, so that a write made while creating the object would not be mistaken
  // for one by UILanguage.
  const std::size_t writesBefore = fakes.settings->writes().size();

  EXPECT_EQ(app->UILanguage(c.argument), c.result);

  EXPECT_EQ(fakes.settings->writes().size(), writesBefore + (c.stored ? 1 : 0));
  EXPECT_EQ(stored(core::setting::Lang), BStr(c.stored.value_or(u"3")));
  EXPECT_TRUE(before->deleted) << "the menu is removed and built anew";
  // A menu item is found by the captions along its path, so the parent's caption has to be in the
  // same language as the item's.
  const auto language = powerPoint.menuItem({u"Korva&l", c.englishItem == u"&English" ? u"Lan&guage" : u"言語(&G)",
                                             c.englishItem});
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(language->state, c.stored == u"0" ? -1 : 0) << "English is pressed only when stored";
}

// The codes are compared with their case: "EN" stores 0, while "en" is refused like an empty
// string and leaves the menu Japanese.
const LanguageCase kLanguageCases[] = {
    {"EN", u"EN", true, u"0", u"&English"},
    {"JP", u"JP", true, u"3", u"英語(&E)"},
    {"LowerCase", u"en", false, std::nullopt, u"英語(&E)"},
    {"Empty", u"", false, std::nullopt, u"英語(&E)"},
};

INSTANTIATE_TEST_SUITE_P(Codes, UILanguageTest, ::testing::ValuesIn(kLanguageCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ApplicationTest, ADetachedObjectSwitchesTheLanguage) {
  startPowerPointWithAddin();
  const auto app = create();
  ASSERT_EQ(app->state(), ApplicationState::Detached);
  // The call counters prove that nothing was attempted. The end state alone could not tell an
  // untouched PowerPoint from one set to the same values again.
  EXPECT_EQ(powerPoint.knobs().calls(u"AddIns.Add"), 0) << "the add-in is not added again";
  EXPECT_EQ(powerPoint.knobs().calls(u"Application.Visible"), 0);
  // Start-up built no menu for a Detached object, so this call is the one that creates it.
  EXPECT_TRUE(app->UILanguage(u"JP"));
  EXPECT_NE(powerPoint.menuItem({u"Korva&l", u"開いて取得(&E)"}), nullptr);
  EXPECT_EQ(stored(core::setting::Lang), u"3");
}

TEST_F(ApplicationTest, ADetachedObjectBuildsInTheStoredLanguageWhenNoCodeIsGiven) {
  // No start-up ran in this component, so no texts were loaded before the rebuild.
  useLanguage(u"3");
  startPowerPointWithAddin();
  const auto app = create();
  ASSERT_EQ(app->state(), ApplicationState::Detached);
  // The code is refused, but the rebuild takes place all the same and has to load the stored
  // language's texts first. Without them the captions checked below would be empty.
  EXPECT_FALSE(app->UILanguage(u"xx"));
  const auto menu = powerPoint.menuItem({u"Korva&l"});
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->controls.size(), 10u);
  for (const auto& item : menu->controls) EXPECT_FALSE(item->caption.empty());
  EXPECT_NE(powerPoint.menuItem({u"Korva&l", u"開いて取得(&E)"}), nullptr);
  const auto standard = powerPoint.commandBars().bar(u"Standard");
  ASSERT_NE(standard, nullptr);
  // The button is looked up by its tag, which does not depend on the language, because its caption
  // is the very thing under test.
  const auto button = std::find_if(standard->controls.begin(), standard->controls.end(),
                                   [](const auto& control) { return control->tag == kButtonTag; });
  ASSERT_NE(button, standard->controls.end());
  EXPECT_FALSE((*button)->caption.empty());
}

TEST_F(ApplicationTest, UILanguageWithoutPowerPointRaisesAndStoresNothing) {
  // With PowerPoint neither running nor installed, start-up shows two boxes, and each needs an
  // answer.
  boxes->answer(ui::MsgBoxResult::vbOK);
  boxes->answer(ui::MsgBoxResult::vbOK);
  const auto app = create();  // Failed: nothing to rebuild in
  EXPECT_EQ(errorNumberOf([&] { (void)app->UILanguage(u"JP"); }), automation::errc::CannotCreateObject);
  // The error must leave the setting untouched, or the stored language would have changed although
  // no menu could be rebuilt.
  EXPECT_EQ(stored(core::setting::Lang), std::nullopt);
}

// ---- Open commands -------------------------------------------------------------------------

TEST_F(ApplicationTest, OpenCommandsRunTheirMacrosAndPassTheirErrorsOn) {
  powerPoint.start(runtime);
  const auto app = create();
  ASSERT_EQ(app->state(), ApplicationState::Attached);
  app->OpenPresentation();
  app->OpenGetPresentation();
  // Called twice so that the expected counts differ, 1 and 2; swapped macros would show up.
  app->OpenGetPresentation();
  EXPECT_EQ(menuMacroCalls(AddinMacros::PPWinOpen), 1);
  EXPECT_EQ(menuMacroCalls(AddinMacros::PPWinOpenGet), 2);

  // Replaces the fixture's harmless macro with one that raises 76. The number has to come through
  // PowerPoint's Run and OpenPresentation unchanged.
  addin.project()->define(u"modMain", u"PPWinOpen", 0, [](std::span<Variant>) -> Variant {
    throw automation::Error(76, u"Path not found", u"ZeltaJ");
  });
  EXPECT_EQ(errorNumberOf([&] { app->OpenPresentation(); }), 76);
}

TEST_F(ApplicationTest, AFailedObjectRaises91FromItsPowerPointCommands) {
  boxes->answer(ui::MsgBoxResult::vbOK);
  boxes->answer(ui::MsgBoxResult::vbOK);
  const auto app = create();
  ASSERT_EQ(app->state(), ApplicationState::Failed);
  // PowerPoint starting later changes nothing for this object.
  startPowerPointWithAddin();
  // The object takes its PowerPoint at creation and does not look for one again, so each command
  // raises although PowerPoint is running by now.
  for (const auto& [name, command] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
           {"OpenPresentation", [&] { app->OpenPresentation(); }},
           {"OpenGetPresentation", [&] { app->OpenGetPresentation(); }},
           {"Quit", [&] { app->Quit(); }}}) {
    EXPECT_EQ(errorNumberOf(command), automation::errc::ObjectNotSet) << name;
  }
  // The commands must fail before they touch anything: no macro ran, and Quit did not unload the
  // add-in of the PowerPoint started later.
  EXPECT_TRUE(powerPoint.macroRuns().empty());
  EXPECT_TRUE(powerPoint.addIns()[0].loaded);
}

// ---- Quit ----------------------------------------------------------------------------------

TEST_F(ApplicationTest, QuitTakesOutTheButtonTheMenuAndTheAddinStartUpLoaded) {
  powerPoint.start(runtime);
  const auto app = create();
  ASSERT_EQ(app->state(), ApplicationState::Attached);
  ASSERT_TRUE(menuThere());

  app->Quit();

  EXPECT_FALSE(menuThere());
  EXPECT_EQ(powerPoint.control(u"Standard", {u"Zelta J Open/Get"}), nullptr);
  EXPECT_TRUE(powerPoint.addIns().empty());
  EXPECT_TRUE(powerPoint.running()) << "PowerPoint is never ended";
  // Quit does not change the state. A second call therefore goes the same way again and has to
  // cope with a menu and an add-in that are no longer there.
  EXPECT_EQ(app->state(), ApplicationState::Attached);
  // Run is refused because the project that held the macro left together with the add-in.
  EXPECT_EQ(errorNumberOf([&] { (void)automation::call(powerPoint.application(), u"Run", {Variant(AddinMacros::PPWinOpen)}); }),
            peers::powerpoint::errors::kRefused)
      << "the add-in's macros are gone with it";

  // Again, with the add-in gone: no error, nothing else touched.
  EXPECT_NO_THROW(app->Quit());
}

TEST_F(ApplicationTest, QuitUnloadsTheAddinBeforeItRemovesIt) {
  powerPoint.start(runtime);
  const auto app = create();
  // A removal that fails shows what Quit had done to the add-in just before it.
  powerPoint.knobs().failWith(u"AddIns.Remove", 5);
  EXPECT_EQ(errorNumberOf([&] { app->Quit(); }), 5);
  ASSERT_EQ(powerPoint.addIns().size(), 1u);
  EXPECT_FALSE(powerPoint.addIns()[0].loaded);
}

TEST_F(ApplicationTest, QuitLeavesOtherAddinsAndPassesPowerPointsOwnErrorsOn) {
  constexpr BStrView kOther = u"/opt/other/Tools.ppa";
  fakes.fileSystem->addFile(kOther);
  powerPoint.start(runtime);
  // Installed before creation, so the other add-in is in the list while start-up adds its own and
  // while Quit looks for the one to remove.
  powerPoint.installAddin(kOther);
  const auto app = create();
  app->Quit();
  ASSERT_EQ(powerPoint.addIns().size(), 1u);
  EXPECT_EQ(powerPoint.addIns()[0].fullName, kOther);
  EXPECT_TRUE(powerPoint.addIns()[0].loaded);

  // A refusal that is not about a missing add-in still reaches the caller.
  app->UILanguage(u"EN");
  // A missing add-in is tolerated, as the repeated Quit in the earlier test shows. This makes
  // PowerPoint refuse the count itself, a different failure that must not be swallowed with it.
  powerPoint.knobs().failWith(u"AddIns.Count", automation::errc::AutomationError);
  EXPECT_EQ(errorNumberOf([&] { app->Quit(); }), automation::errc::AutomationError);
}

// ---- OtherUtils.UpdateToolbar ---------------------------------------------------------------

TEST_F(ApplicationTest, UpdateToolbarRebuildsInTheLanguageAnotherProgramStored) {
  registerOtherUtils(runtime, shared, desktop);
  const automation::ObjectPtr utils = runtime.createObject(u"ZeltaPj.OtherUtils");
  // The object can be created without PowerPoint; it is the rebuild that raises, with the same
  // error as UILanguage.
  EXPECT_EQ(errorNumberOf([&] { (void)automation::call(utils, u"UpdateToolbar"); }),
            automation::errc::CannotCreateObject)
      << "without a running PowerPoint";

  powerPoint.start(runtime);
  const auto app = create();
  const auto englishMenu = powerPoint.menuItem({u"Korva&l"});
  // Changes the setting behind the application object's back. UpdateToolbar has to read the store
  // again, since the texts in memory are still English.
  useLanguage(u"3");
  (void)automation::call(utils, u"UpdateToolbar");
  EXPECT_TRUE(englishMenu->deleted);
  const auto japanese = powerPoint.menuItem({u"Korva&l", u"言語(&G)", u"日本語(&J)"});
  ASSERT_NE(japanese, nullptr);
  EXPECT_EQ(japanese->state, -1);
  EXPECT_EQ(powerPoint.control(u"Standard", {u"Zelta J 開いて取得"}) != nullptr, true);
  // The shared component's texts must have changed too, not just the captions in the menu, because
  // messages are taken from them.
  EXPECT_EQ(component.Messages(0), u"エラー");
}

// ---- Translation sequence ------------------------------------------------------------------

struct SequenceCase {
  const char* name;
  // Element i holds the place of section i, from 1 to 7. A value outside that range leaves the
  // section out.
  std::array<std::int16_t, 7> places;
  std::vector<BStrView> items;  // "TS Item 0", "TS Item 1", ...
  // The highest item index and not the number of items: two items give "1", one gives "0" and none
  // gives "-1".
  BStrView count;
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class TranslationSequenceArgumentsTest : public ApplicationTest,
                                          public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(TranslationSequenceArgumentsTest, StoresTheItemsInPlaceOrderThenTheirHighestIndex) {
  const SequenceCase& c = GetParam();
  startPowerPointWithAddin();
  registerApplication(runtime, shared, desktop);
  const automation::ObjectPtr app = runtime.createObject(u"ZeltaPj.Application");
  std::vector<Variant> args;
  // Passed as 16-bit values, the width the method accepts; the last test shows what a larger one
  // does.
  for (const std::int16_t place : c.places) args.emplace_back(place);

  (void)automation::call(app, u"TranslationSequence", args);

  std::vector<platform::fakes::FakeSettingsStore::Write> expected;
  for (std::size_t i = 0; i < c.items.size(); ++i)
    expected.push_back({u"PPWindow", u"Options", u"TS Item " + automation::fromUtf8(std::to_string(i)),
                        BStr(c.items[i])});
  expected.push_back({u"PPWindow", u"Options", u"TS ItemCount", BStr(c.count)});
  // Compares the whole list of writes, so an extra write, a missing one or another order fails.
  // The count has to come after the items.
  EXPECT_EQ(fakes.settings->writes(), expected);
}

// In OnlyHighPlaces section 5 asks for place 7 and section 6 for place 5, so section 6 comes
// first: items "6", "5" and count "1". With {1, 1} section 1 overwrites section 0, leaving the
// single item "1" and count "0".
const SequenceCase kSequenceCases[] = {
    {"TwoInOrder", {1, 2, 0, 0, 0, 0, 0}, {u"0", u"1"}, u"1"},
    {"GapBetweenPlacesIsClosed", {1, 3, 0, 0, 0, 0, 0}, {u"0", u"1"}, u"1"},
    {"OnlyHighPlaces", {0, 0, 0, 0, 0, 7, 5}, {u"6", u"5"}, u"1"},
    {"SamePlaceTakesTheLaterSection", {1, 1, 0, 0, 0, 0, 0}, {u"1"}, u"0"},
    {"AllReversed", {7, 6, 5, 4, 3, 2, 1}, {u"6", u"5", u"4", u"3", u"2", u"1", u"0"}, u"6"},
    {"NoneInRange", {0, -1, 8, 0, 32767, -32768, 0}, {}, u"-1"},
    {"SlidesNotesBesideSlidesIsStoredAsGiven", {2, 0, 0, 0, 0, 0, 1}, {u"6", u"0"}, u"1"},
};

INSTANTIATE_TEST_SUITE_P(Places, TranslationSequenceArgumentsTest, ::testing::ValuesIn(kSequenceCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ApplicationTest, TranslationSequenceRefusesAPlaceOutside16Bits) {
  startPowerPointWithAddin();
  registerApplication(runtime, shared, desktop);
  const automation::ObjectPtr object = runtime.createObject(u"ZeltaPj.Application");
  std::vector<Variant> args(7, Variant(std::int16_t{0}));
  // 40000 is above the 16-bit maximum of 32767. The call must raise an overflow before anything is
  // written, so that no half-finished sequence is left in the store.
  args[3] = Variant(std::int32_t{40000});
  EXPECT_EQ(errorNumberOf([&] { (void)automation::call(object, u"TranslationSequence", args); }),
            automation::errc::Overflow);
  EXPECT_TRUE(fakes.settings->writes().empty());
}

}  // namespace
}  // namespace zeltapj::host
