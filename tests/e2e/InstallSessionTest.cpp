// The component installed into PowerPoint by an outside tool: ZeltaPj.Application created by
// its ProgID starts PowerPoint, the button and menu appear, the user switches the language to
// Japanese and back and sets a translation sequence through the menu, and Quit takes it out.
#include <gtest/gtest.h>

#include "addin/MacroProject.h"
#include "automation/Conversions.h"
#include "automation/Object.h"
#include "automation/InProcessRuntime.h"
#include "core/Component.h"
#include "host/AddinMacros.h"
#include "host/Application.h"
#include "host/OtherUtils.h"
#include "host/frmTranslationSequence.h"
#include "platform/fakes/FakeServices.h"
#include "powerpoint/PowerPoint.h"
#include "powerpoint/PowerPointServer.h"
#include "powerpoint/PowerPointState.h"
#include "ui/HeadlessUi.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zeltapj::e2e {
namespace {

using automation::BStr;
using automation::BStrView;
using automation::Variant;

class InstallSession : public ::testing::Test {
 protected:
  static constexpr BStrView kAddinPath = u"/opt/zeltapj/Templates/ZeltaJ.ppa";

  InstallSession() {
    host::registerApplication(runtime, component, ui.desktop);
    host::registerOtherUtils(runtime, component, ui.desktop);
    peers::powerpoint::registerPowerPointServer(runtime, powerPoint);
    fakes.fileSystem->addFile(kAddinPath);
    powerPoint.placeAddinFile(kAddinPath, addin);
    // The add-in's menu commands used here, written as the add-in writes them: each creates the
    // component's public object by its ProgID and calls it.
    defineMenuCommand(host::AddinMacros::PPWinSetLanguageJapanese, [this] {
      (void)automation::call(runtime.createObject(u"ZeltaPj.Application"), u"UILanguage", {Variant(u"JP")});
    });
    defineMenuCommand(host::AddinMacros::PPWinSetLanguageEnglish, [this] {
      (void)automation::call(runtime.createObject(u"ZeltaPj.Application"), u"UILanguage", {Variant(u"EN")});
    });
    defineMenuCommand(host::AddinMacros::PPWinShowTSBox, [this] {
      (void)automation::call(runtime.createObject(u"ZeltaPj.OtherUtils"), u"ShowTSForm");
    });
  }

  void defineMenuCommand(BStrView path, std::function<void()> body) {
    addin->define(u"modMain", path.substr(path.find(u'.') + 1), 0, [body = std::move(body)](std::span<Variant>) {
      body();
      return Variant();
    });
  }

  // Clicks the control a user reaches by these captions from the menu bar.
  void clickMenu(std::initializer_list<BStrView> captions) {
    const auto item = powerPoint.menuItem(captions);
    ASSERT_NE(item, nullptr) << "no such menu item";
    (void)powerPoint.click(item);
  }

  [[nodiscard]] std::optional<BStr> option(BStrView key) const {
    return fakes.settings->value(u"PPWindow", u"Options", key);
  }

  automation::InProcessRuntime runtime;
  platform::fakes::FakeServices fakes;
  ui::HeadlessUi ui{fakes.clock, fakes.keyboard};
  std::shared_ptr<core::Component> component =
      std::make_shared<core::Component>(runtime, fakes.services(), ui.messageBoxes);
  std::shared_ptr<peers::addin::MacroProject> addin = std::make_shared<peers::addin::MacroProject>(u"ZeltaJ");
  peers::powerpoint::PowerPoint powerPoint{fakes.fileSystem, fakes.clipboard};
};

TEST_F(InstallSession, InstallSwitchLanguagesSetTheSequenceAndQuit) {
  ASSERT_FALSE(powerPoint.running());
  automation::ObjectPtr app = runtime.createObject(u"ZeltaPj.Application");

  // PowerPoint was started and shows the component.
  ASSERT_TRUE(powerPoint.running());
  EXPECT_TRUE(powerPoint.visible());
  EXPECT_EQ(powerPoint.windowState(), peers::powerpoint::kWindowNormal);
  EXPECT_NE(powerPoint.control(u"Standard", {u"Zelta J Open/Get"}), nullptr);
  EXPECT_NE(powerPoint.menuItem({u"Korva&l", u"Op&en/Get"}), nullptr);
  const auto& log = ui.user->log();
  EXPECT_NE(std::find(log.begin(), log.end(), "shown frmSplash"), log.end());
  EXPECT_TRUE(ui.messageBoxes->shown().empty());

  // Japanese through the menu, and back.
  clickMenu({u"Korva&l", u"Lan&guage", u"&Japanese"});
  EXPECT_EQ(option(u"Lang"), u"3");
  const auto japanese = powerPoint.menuItem({u"Korva&l", u"言語(&G)", u"日本語(&J)"});
  ASSERT_NE(japanese, nullptr);
  EXPECT_EQ(japanese->state, -1);
  EXPECT_NE(powerPoint.control(u"Standard", {u"Zelta J 開いて取得"}), nullptr);
  EXPECT_EQ(powerPoint.menuItem({u"Korva&l", u"Lan&guage"}), nullptr) << "no English menu is left beside it";

  clickMenu({u"Korva&l", u"言語(&G)", u"英語(&E)"});
  EXPECT_EQ(option(u"Lang"), u"0");
  EXPECT_EQ(powerPoint.menuItem({u"Korva&l", u"Lan&guage", u"&English"})->state, -1);

  // The translation sequence: Slides/Notes instead of Slides and Notes, moved to the top, and
  // the masters without the handout master.
  std::vector<BStr> shownAgain;
  ui.script->check("frmTranslationSequence.lstSorter", BStr(u"Slides/Notes"));
  for (int i = 0; i < 6; ++i) ui.script->click("frmTranslationSequence.butMove(0)");
  ui.script->check("frmTranslationSequence.lstSorter", BStr(u"HandOut Master"));
  ui.script->click("frmTranslationSequence.butOK");
  clickMenu({u"Korva&l", u"&Translation Sequence..."});
  EXPECT_EQ(option(u"TS ItemCount"), u"3");
  EXPECT_EQ(option(u"TS Item 0"), u"6");
  EXPECT_EQ(option(u"TS Item 1"), u"2");
  EXPECT_EQ(option(u"TS Item 2"), u"3");
  EXPECT_EQ(option(u"TS Item 3"), u"4");

  // Shown again, the dialog starts from what was stored.
  ui.script->run([&] {
    auto& dialog = dynamic_cast<host::frmTranslationSequence&>(*ui.desktop.findForm("frmTranslationSequence"));
    for (std::int32_t i = 0; i < 4; ++i) shownAgain.push_back(dialog.lstSorter().list(i));
  });
  ui.script->click("frmTranslationSequence.butCancel");
  clickMenu({u"Korva&l", u"&Translation Sequence..."});
  EXPECT_EQ(shownAgain, (std::vector<BStr>{u"Slides/Notes", u"Slide Master", u"Title Master", u"Notes Master"}));

  // Out again; PowerPoint keeps running.
  (void)automation::call(app, u"Quit");
  EXPECT_EQ(powerPoint.menuItem({u"Korva&l"}), nullptr);
  EXPECT_EQ(powerPoint.control(u"Standard", {u"Zelta J Open/Get"}), nullptr);
  EXPECT_TRUE(powerPoint.addIns().empty());
  EXPECT_TRUE(powerPoint.running());
  EXPECT_TRUE(ui.script->empty());
  EXPECT_TRUE(ui.messageBoxes->shown().empty());

  // Installed again by a new object, as the next session of the tool would.
  app = runtime.createObject(u"ZeltaPj.Application");
  EXPECT_NE(powerPoint.menuItem({u"Korva&l", u"&Open"}), nullptr);
  ASSERT_EQ(powerPoint.addIns().size(), 1u);
  EXPECT_TRUE(powerPoint.addIns()[0].loaded);
}

}  // namespace
}  // namespace zeltapj::e2e
