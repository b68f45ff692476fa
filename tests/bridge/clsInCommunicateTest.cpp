// The bridge object: creation in its situations, ShowForm, ErrorValue, shared state across
// instances, destruction, and the log file.
#include "bridge/clsInCommunicate.h"

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "automation/Error.h"
#include "core/EditorWindow.h"
#include "support/AnyException.h"
#include "support/ErrorNumber.h"
#include "typelib/ZeltaPjLibrary.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zeltapj::bridge::testing {
namespace {

using zeltapj::testing::errorNumberOf;

using automation::Variant;

TEST_F(BridgeFixture, ReadyCreationMakesBothLinksAndLoadsTheWindowHidden) {
  startEverything();
  const auto bridge = createBridge();
  EXPECT_EQ(errorValueOf(bridge), 0);
  EXPECT_TRUE(component->tmLink);
  EXPECT_TRUE(component->macroBridge);
  // The whole call list is compared, so this also proves that creation did not show the window.
  EXPECT_EQ(editor->calls, (std::vector<std::string>{"load"}));
  EXPECT_EQ(lexaro.registeredClients().size(), 1u);
  EXPECT_FALSE(lexaro.interactionEnabled());
  EXPECT_TRUE(boxes->shown().empty()) << "creation shows nothing";
  EXPECT_EQ(component->Messages(0), u"Error") << "the catalogue is loaded";
}

// One row for each peer that can be absent. The macro bridge is expected only in the row with
// error 4: creation gets as far as making it when Lexaro and its memory are found, and stops
// earlier at 1 or 2.
struct Situation {
  const char* name;
  bool lexaroRunning;
  bool memoryOpen;
  bool powerPointRunning;
  std::int32_t errorValue;
  bool macroBridgeMade;
};

// BridgeFixture already derives from the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class CreationSituations : public BridgeFixture, public ::testing::WithParamInterface<Situation> {};

TEST_P(CreationSituations, ErrorValueTellsWhatIsMissingAndShowFormReportsIt) {
  const Situation& s = GetParam();
  // The peers have to be in place before the bridge is made, because creation itself looks for
  // them and sets the error value.
  if (s.lexaroRunning) lexaro.start(runtime);
  if (s.memoryOpen) lexaro.openMemory(u"project.tm");
  if (s.powerPointRunning) powerPoint.start(runtime);

  const auto bridge = createBridge();
  EXPECT_EQ(errorValueOf(bridge), s.errorValue);
  EXPECT_EQ(static_cast<bool>(component->macroBridge), s.macroBridgeMade);
  EXPECT_TRUE(editor->calls.empty()) << "the window is not loaded";
  EXPECT_TRUE(boxes->shown().empty()) << "creation shows nothing";

  // The answer is queued first, since ShowForm asks for it while the call is running.
  boxes->answer(ui::MsgBoxResult::vbOK);
  // ShowForm returns 0 here as well as after showing the window, so its result does not tell a
  // caller whether anything went wrong; ErrorValue does.
  EXPECT_EQ(automation::call(bridge, u"ShowForm"), Variant(0));
  ASSERT_EQ(boxes->shown().size(), 1u);
  const ui::MessageBox& box = boxes->shown()[0].box;
  // The catalogue text ends in one space and the prompt has two before the number, as in "Internal
  // Error  1", so ShowForm adds a space of its own.
  EXPECT_EQ(box.prompt, u"Internal Error  " + automation::cStr(Variant(s.errorValue)));
  EXPECT_EQ(box.style, ui::MsgBoxStyle{}) << "OK only, no icon";
  EXPECT_FALSE(box.title.has_value()) << "the platform's default title";
  EXPECT_TRUE(editor->calls.empty()) << "the window is not shown";
}

INSTANTIATE_TEST_SUITE_P(Bridge, CreationSituations,
                         ::testing::Values(Situation{"NoLexaro", false, false, true, 1, false},
                                           Situation{"NoMemory", true, false, true, 2, false},
                                           Situation{"NoPowerPoint", true, true, false, 4, true}),
                         [](const ::testing::TestParamInfo<Situation>& param) { return std::string(param.param.name); });

TEST_F(BridgeFixture, APendingErrorValueStopsCreationEvenWithEverythingAvailable) {
  startEverything();
  // This bridge must stay alive until the end of the test: releasing it would set the error value
  // back to 0, and the second creation would then run through.
  const auto first = createBridge();
  automation::put(first, u"ErrorValue", 9);  // the add-in reports the end of its sequence
  const auto* macroBridgeBefore = component->macroBridge.get();
  // The addresses are only compared, not followed, because the earlier link may be gone by then.
  // The comparison is sound since the new link is made while the earlier one still exists, so the
  // two cannot share an address.
  const auto* tmLinkBefore = component->tmLink.get();
  // Drops the "load" of the first creation, which would otherwise make the emptiness check below
  // fail.
  editor->calls.clear();

  const auto second = createBridge();
  EXPECT_EQ(errorValueOf(second), 9) << "creation does not reset the value";
  EXPECT_NE(component->tmLink.get(), tmLinkBefore) << "a new TM link is made first";
  EXPECT_EQ(component->macroBridge.get(), macroBridgeBefore) << "no new macro bridge is made";
  EXPECT_TRUE(editor->calls.empty()) << "the window is not loaded";
}

struct Replacement {
  const char* name;
  std::int32_t pendingErrorValue;        // left by the add-in before the second creation
  std::vector<bool> historyAfterSecond;  // EnableInteraction as Lexaro saw it
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing parameter would be
// printed as raw bytes, including the vector's heap addresses, which change from run to run.
void PrintTo(const Replacement& r, std::ostream* os) { *os << r.name; }

class LinkReplacement : public BridgeFixture, public ::testing::WithParamInterface<Replacement> {};

// The earlier link goes only once the new one has connected, so Lexaro never gets its
// interaction back, nor a Clear, between the two; only the last destruction hands it back.
TEST_P(LinkReplacement, ANewBridgeReplacesTheTmLinkWithoutLexaroSeeingAHandBack) {
  const Replacement& r = GetParam();
  startEverything();
  auto first = createBridge();
  ASSERT_EQ(lexaro.enableInteractionHistory(), std::vector<bool>{false});
  // For the row with 0 this changes nothing and the second creation completes; with 9 it stops
  // after the TM link.
  automation::put(first, u"ErrorValue", r.pendingErrorValue);
  const auto* earlierLink = component->tmLink.get();

  auto second = createBridge();
  EXPECT_NE(component->tmLink.get(), earlierLink);
  // With 0 the second link switches interaction off once more, so the history grows from {false}
  // to {false, false}. With 9 it stops before that step and the history stays {false}.
  EXPECT_EQ(lexaro.enableInteractionHistory(), r.historyAfterSecond);
  EXPECT_EQ(lexaro.knobs().calls(u"Clear"), 0);
  EXPECT_FALSE(lexaro.interactionEnabled());
  EXPECT_EQ(component->connection.LXApp, lexaro.application()) << "the new link's connection stays";
  // Both links register, even one that then stops at a pending error value, so two creations give
  // two entries in either row.
  EXPECT_EQ(lexaro.registeredClients().size(), 2u);

  // The first release already takes down the shared link and gives interaction back. The second
  // finds no link, which is why two releases add a single true to the history and a single Clear.
  first.reset();
  second.reset();
  std::vector<bool> handedBack = r.historyAfterSecond;
  handedBack.push_back(true);
  EXPECT_EQ(lexaro.enableInteractionHistory(), handedBack);
  EXPECT_EQ(lexaro.knobs().calls(u"Clear"), 1);
}

INSTANTIATE_TEST_SUITE_P(Bridge, LinkReplacement,
                         ::testing::Values(Replacement{"Ready", 0, {false, false}},
                                           // the new link registers, then stops at the value
                                           Replacement{"ErrorValuePending", 9, {false}}),
                         [](const ::testing::TestParamInfo<Replacement>& param) { return std::string(param.param.name); });

// No peer is started, because the catalogue is loaded even when creation ends with an error value.
// Each bridge is released at the end of its pass, which clears that value for the next one. Going
// 0, 3, 1, 3 switches into Japanese twice and out of it once, so a language kept from an earlier
// creation would show up.
TEST_F(BridgeFixture, EveryCreationReadsTheLanguageAfresh) {
  for (const auto& [lang, message19] : {std::pair<const char16_t*, const char16_t*>{u"0", u"Internal Error "},
                                        {u"3", u"内部エラー "},
                                        {u"1", u"Internal Error "},
                                        {u"3", u"内部エラー "}}) {
    fakes.settings->preset(u"PPWindow", u"Options", u"Lang", lang);
    const auto bridge = createBridge();
    EXPECT_EQ(component->Messages(19), message19) << automation::toUtf8(lang);
  }
}

// ShowForm goes by the value at the time of the call and not by how creation went. After a
// complete creation, putting 42 is enough to get the message box in place of the window, and no
// range is enforced on the number.
TEST_F(BridgeFixture, ErrorValueStoresAnyNumberAndShowFormReportsIt) {
  startEverything();
  const auto bridge = createBridge();
  automation::put(bridge, u"ErrorValue", 42);
  EXPECT_EQ(errorValueOf(bridge), 42);
  boxes->answer(ui::MsgBoxResult::vbOK);
  EXPECT_EQ(automation::call(bridge, u"ShowForm"), Variant(0));
  EXPECT_EQ(boxes->last().prompt, u"Internal Error  42");
  EXPECT_EQ(editor->calls, (std::vector<std::string>{"load"})) << "loaded at creation, not shown";
}

// The language changes only the text; the number is still 1 for a missing Lexaro and follows the
// same two spaces.
TEST_F(BridgeFixture, ShowFormInJapanese) {
  fakes.settings->preset(u"PPWindow", u"Options", u"Lang", u"3");
  const auto bridge = createBridge();  // Lexaro is not running
  boxes->answer(ui::MsgBoxResult::vbOK);
  (void)automation::call(bridge, u"ShowForm");
  EXPECT_EQ(boxes->last().prompt, u"内部エラー  1");
}

TEST_F(BridgeFixture, ShowFormShowsTheWindowModallyThenUnloadsIt) {
  startEverything();
  const auto bridge = createBridge();
  EXPECT_EQ(automation::call(bridge, u"ShowForm"), Variant(0));
  // Read while the bridge is still alive, because its release adds another "unload" to the list.
  EXPECT_EQ(editor->calls, (std::vector<std::string>{"load", "showModal", "unload"}));
}

TEST_F(BridgeFixture, ShowFormWithoutAnEditorWindowSaysSoInsteadOfPretending) {
  startEverything();
  // Taken away before creation, which has to accept a null window. Only the ShowForm call is
  // expected to raise, since createBridge stands outside errorNumberOf.
  component->setEditorWindow(nullptr);
  const auto bridge = createBridge();
  EXPECT_EQ(errorNumberOf([&] { (void)automation::call(bridge, u"ShowForm"); }), automation::errc::ActionNotSupported);
}

TEST_F(BridgeFixture, TwoBridgesShareOneStateAndEitherDestructionReleasesItForBoth) {
  startEverything();
  auto first = createBridge();
  const auto second = createBridge();
  automation::put(first, u"ErrorValue", 5);
  EXPECT_EQ(errorValueOf(second), 5);

  editor->calls.clear();
  // The second bridge lives on without links. Its error value of 0 therefore means that nothing is
  // pending, not that Lexaro can be reached through it.
  first.reset();
  EXPECT_EQ(errorValueOf(second), 0) << "destruction resets the value for every bridge";
  EXPECT_EQ(editor->calls, (std::vector<std::string>{"unload"}));
  EXPECT_FALSE(component->tmLink);
  EXPECT_FALSE(component->macroBridge);
  EXPECT_FALSE(component->connection.LXApp);
  EXPECT_FALSE(component->connection.TranslationMemory);
  EXPECT_TRUE(lexaro.interactionEnabled()) << "interaction handed back to Lexaro";
}

// A window that notes, when it is unloaded, what of the component-wide state is still there,
// and that may let go of the component's reference to itself while it loads.
class ObservingWindow final : public core::EditorWindow {
 public:
  explicit ObservingWindow(core::Component& component) : component_(component) {}
  void load() override {
    // When the component holds the last reference, this call would destroy the window in the
    // middle of its own member function, and the write to loaded_ below would touch freed memory.
    // Whoever calls load must hold a reference of its own for the length of the call.
    if (dropItselfOnLoad) component_.setEditorWindow(nullptr);
    loaded_ = true;
  }
  void showModal() override { loaded_ = true; }
  void hide() override {}
  void unload() override {
    // The links are noted as present or absent instead of being copied, since a copied owning
    // pointer would keep them alive past the release under test. The order of the values follows
    // the members of State.
    seenAtUnload = {static_cast<bool>(component_.tmLink), static_cast<bool>(component_.macroBridge),
                    static_cast<bool>(component_.connection.LXApp), component_.errorValue()};
    loaded_ = false;
  }
  [[nodiscard]] bool isLoaded() const override { return loaded_; }

  struct State {
    bool tmLink, macroBridge, lxApp;
    std::int32_t errorValue;
    // Lets EXPECT_EQ compare all four values at once.
    bool operator==(const State&) const = default;
  };
  bool dropItselfOnLoad = false;
  // Starts as all false and 0, so an unload that never ran cannot pass for the expected {true,
  // true, true, 7}.
  State seenAtUnload{};

 private:
  // A plain reference, because the component owns the window through a shared_ptr and an owning
  // pointer back would form a cycle. The component must outlive the window.
  core::Component& component_;
  bool loaded_ = false;
};

TEST_F(BridgeFixture, DestructionUnloadsTheWindowWhileLinksAndErrorValueAreStillThere) {
  startEverything();
  const auto window = std::make_shared<ObservingWindow>(*component);
  component->setEditorWindow(window);
  auto bridge = createBridge();
  // Put after creation, because a value pending earlier would have stopped it. It must differ from
  // 0, or the window could not tell a value still there from one already reset.
  automation::put(bridge, u"ErrorValue", 7);
  bridge.reset();
  // The window's unload handlers still reach Lexaro and the add-in; only after them do the
  // links go and the error value return to 0.
  EXPECT_EQ(window->seenAtUnload, (ObservingWindow::State{true, true, true, 7}));
  EXPECT_EQ(component->errorValue(), 0);
  EXPECT_FALSE(component->tmLink);
}

TEST_F(BridgeFixture, CreationSurvivesAWindowThatLetsGoOfItselfWhileLoading) {
  startEverything();
  auto window = std::make_shared<ObservingWindow>(*component);
  window->dropItselfOnLoad = true;
  const std::weak_ptr<ObservingWindow> watched = window;
  // Moved, not copied, so that the component is the only owner. A reference kept in the test would
  // hide a creation that fails to hold the window during its load.
  component->setEditorWindow(std::move(window));
  const auto bridge = createBridge();
  EXPECT_EQ(errorValueOf(bridge), 0);
  EXPECT_EQ(component->editorWindow(), nullptr);
  EXPECT_TRUE(watched.expired()) << "released once its load had returned";
}

TEST_F(BridgeFixture, DestructionSurvivesALexaroThatHasGone) {
  startEverything();
  auto bridge = createBridge();
  // Quitting between creation and release means the link is taken down against a Lexaro that has
  // ended; whatever comes of that must stay inside the release.
  lexaro.quit();
  EXPECT_NO_THROW(bridge.reset());
  EXPECT_EQ(component->errorValue(), 0);
}

// A window whose unload throws whatever the test chose.
class ThrowingWindow final : public core::EditorWindow {
 public:
  explicit ThrowingWindow(std::function<void()> raise) : raise_(std::move(raise)) {}
  void load() override {}
  void showModal() override {}
  void hide() override {}
  void unload() override { raise_(); }
  // Answers true throughout, so a caller that asks before unloading still reaches the throwing
  // unload.
  [[nodiscard]] bool isLoaded() const override { return true; }

 private:
  std::function<void()> raise_;
};

TEST_F(BridgeFixture, DestructionSurvivesAnyExceptionFromTheWindowAndLogsIt) {
  startEverything();
  // Off has to come first: only then has no pass created the file yet. After a pass with the log
  // on the file would remain, and "<no file>" could no longer hold.
  for (const bool logging : {false, true}) {
    for (const auto& thrown : zeltapj::testing::anyExceptions()) {
      SCOPED_TRACE(std::string(thrown.kind) + (logging ? ", log on" : ", log off"));
      // Set before creation, which is when the file is opened. Creation also empties it, so each
      // pass finds only its own record.
      enableLog(logging ? u"True" : u"False");
      component->setEditorWindow(std::make_shared<ThrowingWindow>(thrown.raise));
      auto bridge = createBridge();
      ASSERT_EQ(errorValueOf(bridge), 0);
      automation::put(bridge, u"ErrorValue", 7);

      bridge.reset();  // an exception leaving here would end the host's process
      // Every later step still ran.
      EXPECT_FALSE(component->tmLink);
      EXPECT_FALSE(component->macroBridge);
      EXPECT_FALSE(component->connection.LXApp);
      EXPECT_TRUE(lexaro.interactionEnabled());
      EXPECT_EQ(component->errorValue(), 0);
      EXPECT_EQ(component->log().LogFileNumber(), 0);
      // A record is an empty line, the label, the value and another empty line, each ended by CR
      // LF.
      const std::string record = "\r\nUnloading the editor window failed : \r\n" + thrown.logged + "\r\n\r\n";
      EXPECT_EQ(logContents(), logging ? record : "<no file>");
    }
  }
}

TEST_F(BridgeFixture, EveryMemberOfTheInterfaceIsBoundUnderItsDispatchId) {
  const typelib::Interface* info = typelib::zeltaPj().findInterface(u"_clsInCommunicate");
  // Fatal on purpose, because the loop below dereferences the pointer.
  ASSERT_NE(info, nullptr);
  // The loop runs over the type library, so a member added there without a binding in the dispatch
  // table fails here without any change to the test.
  for (const typelib::Member& member : info->members)
    EXPECT_EQ(clsInCommunicate::dispatchTable().idOfName(member.name), member.dispId) << automation::toUtf8(member.name);
}

TEST_F(BridgeFixture, AWindowMemberWithoutTheEditorWindowOfThisBuildIsRefusedClearly) {
  startEverything();
  const auto bridge = createBridge();
  // The read raises an error and does not return empty text, which the add-in could take for an
  // empty segment.
  EXPECT_EQ(errorNumberOf([&] { (void)automation::get(bridge, u"SourceRTF"); }), automation::errc::ActionNotSupported);
}

TEST_F(BridgeFixture, LogOnEmptiesTheFileAtEachCreationAndClosesItAtDestruction) {
  startEverything();
  enableLog();
  auto bridge = createBridge();
  component->log().WriteLog(Variant(u"old line"));
  // Released before the next creation. A bare assignment would create the new bridge first and
  // release the old one afterwards, and that release would clear the shared state and close the
  // log the new bridge had just opened.
  bridge.reset();
  EXPECT_EQ(logContents(), "old line\r\n");
  bridge = createBridge();
  EXPECT_EQ(logContents(), "") << "emptied by the new creation";
  EXPECT_NE(component->log().LogFileNumber(), 0);
  bridge.reset();
  EXPECT_EQ(component->log().LogFileNumber(), 0) << "closed at destruction";
}

TEST_F(BridgeFixture, LogOffCreatesNoFileAndLeavesAnExistingOneAlone) {
  startEverything();
  auto bridge = createBridge();
  EXPECT_EQ(logContents(), "<no file>");
  bridge.reset();

  enableLog();
  bridge = createBridge();
  component->log().WriteLog(Variant(u"kept"));
  bridge.reset();
  // Changed while no bridge exists, so the following creation, write and release all see the log
  // switched off.
  enableLog(u"False");
  bridge = createBridge();
  component->log().WriteLog(Variant(u"not written"));
  bridge.reset();
  EXPECT_EQ(logContents(), "kept\r\n") << "neither emptied nor written while logging is off";
}

TEST_F(BridgeFixture, DestructionReadsTheLogSwitchAgainBeforeClosing) {
  startEverything();
  struct Case {
    const char* atCreation;
    const char* atDestruction;
    bool openAfterDestruction;
    std::string logged;  // what the destruction adds to the log
  } cases[] = {
      {"True", "True", false, ""},
      {"True", "False", true, ""},  // switched off meanwhile: the file is left open
      {"False", "True", false, ""},  // switched on meanwhile: nothing was opened, nothing to close
      {"True", "sometimes", true, "\r\nClosing the log failed : \r\nautomation error 13: Type mismatch\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.atCreation) + " then " + c.atDestruction);
    // Closing reads the switch too and leaves the file open while it is off, so the switch is
    // turned on first. Without this, the "False" left by the second case would keep that case's
    // file open into the third.
    enableLog();
    component->log().close();  // what an earlier case left open
    enableLog(automation::fromUtf8(c.atCreation).c_str());
    auto bridge = createBridge();
    const std::string before = logContents();
    enableLog(automation::fromUtf8(c.atDestruction).c_str());
    EXPECT_NO_THROW(bridge.reset());
    EXPECT_EQ(component->log().LogFileNumber() != 0, c.openAfterDestruction);
    // Both cases that leave the file open were created with the log on, so the text before is
    // empty. In the last one the failure is recorded even though the switch cannot be read as a
    // Boolean at that moment.
    if (c.openAfterDestruction) {
      EXPECT_EQ(logContents(), before + c.logged);
    }
  }
}

// Creation passes log errors on to its caller, unlike the release, which records them and carries
// on.
TEST_F(BridgeFixture, LogProblemsReachTheCreator) {
  startEverything();
  enableLog(u"sometimes");
  EXPECT_EQ(errorNumberOf([&] { (void)createBridge(); }), automation::errc::TypeMismatch);
  // Restores a readable switch; otherwise the type mismatch would come up again before the file is
  // opened.
  enableLog();
  fakes.textFiles->failOpen(u"/opt/zeltapj/LogFile.txt", automation::errc::PermissionDenied);
  EXPECT_EQ(errorNumberOf([&] { (void)createBridge(); }), automation::errc::PermissionDenied);
}

}  // namespace
}  // namespace zeltapj::bridge::testing
