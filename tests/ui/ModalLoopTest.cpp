// Tests of modal loops: nesting, activation, timers on the fake clock, the script's answers and its end.
#include "UiFixture.h"

#include "automation/Error.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/HeadlessMessageBoxes.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace zeltapj::ui {
namespace {

using testing::UiTest;
using R = MsgBoxResult;

class ModalLoopTest : public UiTest {
 protected:
  // An editor-like window with a 2000 ms timer, a dialog it opens, and a dialog that one opens.
  Form editor{ui.desktop, "frmEditor", BorderStyle::Sizable, [this](Form& f) {
                auto& open = f.add<CommandButton>("butOpen");
                open.Click = [this] {
                  events.push_back("open first");
                  first.showModal();
                  events.push_back("first returned");
                };
                f.add<TextBox>("txtTarget").setTabIndex(0);
                auto& timer = f.add<Timer>("tmrUpdateButtons");
                timer.setInterval(2000);
                timer.Tick = [this] { events.push_back("tick " + std::to_string(clock->tickCount())); };
              }};
  Form first{ui.desktop, "frmFirst", BorderStyle::FixedDialog, [this](Form& f) {
               f.setStartUpPosition(StartUpPosition::CenterOwner);
               f.move({0, 0, 4140, 2220});
               auto& more = f.add<CommandButton>("butMore");
               more.Click = [this] {
                 second.showModal();
                 events.push_back("second returned");
               };
               auto& ok = f.add<CommandButton>("butOK");
               ok.Click = [this] { first.hide(); };
             }};
  Form second{ui.desktop, "frmSecond", BorderStyle::FixedDialog, [this](Form& f) {
                auto& ok = f.add<CommandButton>("butOK");
                ok.Click = [this] {
                  events.push_back("second ok, depth " + std::to_string(ui.desktop.modalDepth()));
                  second.hide();
                };
              }};

  void SetUp() override {
    for (Form* f : {&editor, &first, &second}) {
      f->Activate = [this, f] { events.push_back("activate " + f->name()); };
    }
    editor.move({0, 0, 7500, 5000});
    editor.control("txtTarget").GotFocus = note("target focus");
    editor.control("txtTarget").LostFocus = note("target lost");
  }
};

TEST_F(ModalLoopTest, DialogInsideADialogNestsAndEachReturnReactivatesItsOwner) {
  script.click("frmEditor.butOpen")
      .run([this] { EXPECT_EQ(first.bounds(), (Rect{1680, 1390, 4140, 2220})); })  // centred on its owner
      .click("frmFirst.butMore")
      .click("frmSecond.butOK")
      .click("frmFirst.butOK")
      .close("frmEditor");
  editor.showModal();
  EXPECT_EQ(events, (std::vector<std::string>{"activate frmEditor", "target focus", "target lost", "open first",
                                              "activate frmFirst", "activate frmSecond", "second ok, depth 3",
                                              "activate frmFirst", "second returned", "activate frmEditor",
                                              "first returned"}));
  // The focus came back to the button that had it, not to the first tab stop.
  EXPECT_FALSE(editor.isLoaded());
  EXPECT_EQ(ui.desktop.modalDepth(), 0u);
  EXPECT_TRUE(script.empty());
}

TEST_F(ModalLoopTest, InputBeneathTheModalFormIsRefused) {
  script.click("frmEditor.butOpen").click("frmEditor.txtTarget");
  try {
    editor.showModal();
    FAIL() << "the click beneath the dialog went through";
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("beneath the modal form frmFirst"), std::string::npos) << e.what();
  }
  EXPECT_EQ(ui.desktop.modalDepth(), 0u);  // the loops unwound
}

TEST_F(ModalLoopTest, TimersFireInsideTheLoopOnTheFakeClockAlone) {
  script.wait(1999).wait(1).wait(4500).click("frmEditor.butOpen").wait(2000).click("frmFirst.butOK").close("frmEditor");
  editor.showModal();
  const std::vector<std::string> ticks = [&] {
    std::vector<std::string> t;
    for (const auto& e : events) {
      if (e.rfind("tick", 0) == 0) t.push_back(e);
    }
    return t;
  }();
  // Loaded at 1000: due at 3000, then every 2000 ms, also inside the dialog's loop.
  EXPECT_EQ(ticks, (std::vector<std::string>{"tick 3000", "tick 5000", "tick 7000", "tick 9000"}));
  EXPECT_EQ(clock->tickCount(), 9500u);
  EXPECT_EQ(clock->sleptMs(), 8500u);
}

TEST_F(ModalLoopTest, TimersRunWhileTheirFormIsLoadedShownOrNot) {
  // The editor is loaded and hidden; the dialog's loop delivers its ticks until it unloads.
  script.wait(2000).run([this] { editor.unload(); }).wait(4000).click("frmFirst.butOK");
  first.showModal();
  EXPECT_EQ(events, (std::vector<std::string>{"activate frmFirst", "tick 3000"}));
  EXPECT_EQ(clock->tickCount(), 7000u);
}

TEST_F(ModalLoopTest, TickHandlerIsNeverReenteredByItsOwnTimer) {
  int depth = 0, deepest = 0;
  std::vector<std::uint32_t> ticks;
  editor.controlAs<Timer>("tmrUpdateButtons").Tick = [&] {
    ticks.push_back(clock->tickCount());
    deepest = std::max(deepest, ++depth);
    if (ticks.size() == 1) ui.desktop.wait(5000);  // a long handler that waits on the clock itself
    --depth;
  };
  script.wait(2000).wait(2000).close("frmEditor");
  editor.showModal();
  EXPECT_EQ(deepest, 1);
  // One late tick when the long handler returns, none for the periods it missed.
  EXPECT_EQ(ticks, (std::vector<std::uint32_t>{3000, 8000, 10000}));
}

TEST_F(ModalLoopTest, ExhaustedScriptFailsLoudlyAndNoAutomationGuardCatchesIt) {
  script.wait(2000);
  bool caughtAsAutomationError = false;
  try {
    try {
      editor.showModal();
    } catch (const automation::Error&) {
      caughtAsAutomationError = true;
    }
    FAIL() << "the loop returned with no step left";
  } catch (const ScriptExhausted& e) {
    EXPECT_NE(std::string(e.what()).find("frmEditor"), std::string::npos);
  }
  EXPECT_FALSE(caughtAsAutomationError);
  EXPECT_EQ(ui.desktop.modalDepth(), 0u);
}

TEST_F(ModalLoopTest, MessageBoxesTakeTheirAnswersFromTheSameScript) {
  HeadlessMessageBoxes& boxes = *ui.messageBoxes;
  editor.QueryUnload = [&](std::int16_t& cancel, std::int16_t) {
    const R r = boxes.show(u"Would you like to save the current segment before exiting?", 3 + 48, u"Save Segment");
    events.push_back("answered " + std::to_string(static_cast<int>(r)));
    if (r == R::vbCancel) cancel = 1;
  };
  script.close("frmEditor").answer(R::vbCancel).wait(10).close("frmEditor");
  boxes.answer(R::vbNo);  // the box's own API appends to the same script
  editor.showModal();
  EXPECT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[1].answer, R::vbNo);
  EXPECT_FALSE(editor.isLoaded());
  EXPECT_EQ(boxes.pendingAnswers(), 0u);

  // A box shown while the next step is no answer fails, and names the step it met.
  editor.load();
  script.close("frmEditor").click("frmEditor.butOpen");
  try {
    editor.showModal();
    FAIL();
  } catch (const UnansweredMessageBox& e) {
    EXPECT_NE(std::string(e.what()).find("click frmEditor.butOpen"), std::string::npos) << e.what();
  }
  // An answer step with no box shown fails as well.
  (void)script.take();
  script.answer(R::vbOK);
  editor.hide();
  EXPECT_THROW(editor.showModal(), ScriptError);
}

TEST_F(ModalLoopTest, ShowingRulesOfModalForms) {
  script.run([this] { first.show(); });
  try {
    editor.showModal();
    FAIL();
  } catch (const automation::Error& e) {
    EXPECT_EQ(e.number(), 401);
  }
  editor.show();
  try {
    editor.showModal();
    FAIL();
  } catch (const automation::Error& e) {
    EXPECT_EQ(e.number(), 400);
  }
}

}  // namespace
}  // namespace zeltapj::ui
