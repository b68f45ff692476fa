// Tests of failing event handlers: each event's failure ends that event only, is shown as VB's
// unhandled-error box and logged, and the modal loop goes on.
#include "UiFixture.h"

#include "automation/Error.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"
#include "ui/Toolbar.h"

#include <stdexcept>

namespace zeltapj::ui {
namespace {

using automation::BStr;
using testing::UiTest;

// Raises automation error 5 from inside a handler. The cases below look for this number twice: in
// the box text, "Run-time error '5'", and at the end of the log entry, " / 5".
[[noreturn]] void fail5() { throw automation::Error(automation::errc::InvalidProcedureCall); }

// The lambda given to the form builds its controls and reads failTimer as it runs, so a test sets
// that flag before the window loads. Handlers read failClose when they are called, so it can
// change while the window is loaded.
class EventFailureTest : public UiTest {
 protected:
  // A window whose every handler fails, and a Done button that ends its modal loop.
  Form window{ui.desktop, "frmWindow", BorderStyle::Sizable, [this](Form& f) {
                // Key preview gives the form each key before the focused control, which is why the
                // key failures below are reported on frmWindow and not on txtText.
                f.setKeyPreview(true);
                f.KeyDown = [](std::int16_t& code, std::int16_t) {
                  // A single letter fails in each key handler, so other keys pass: 'D' is code 68,
                  // 'p' is 112 and 'U' is 85, the numbers the expected event texts carry.
                  if (code == 'D') fail5();
                };
                f.KeyPress = [](std::int16_t& c) {
                  if (c == 'p') fail5();
                };
                f.KeyUp = [](std::int16_t& code, std::int16_t) {
                  if (code == 'U') fail5();
                };
                f.MouseDown = [](std::int16_t, std::int16_t, float, float) { fail5(); };
                f.Resize = [this] {
                  // Fails for the width the resize case asks for; a resize to another width
                  // passes.
                  if (window.width() == 9000) fail5();
                };
                f.QueryUnload = [this](std::int16_t&, std::int16_t) {
                  // Guarded by a flag because the tests also need an unload that succeeds.
                  if (failClose) fail5();
                };
                auto& text = f.add<TextBox>("txtText");
                text.setTabIndex(0);
                text.KeyPress = [this](std::int16_t& c) { events.push_back(std::string("text got ") + char(c)); };
                auto& button = f.add<CommandButton>("butFail");
                button.Click = [this] {
                  events.push_back("click began");
                  fail5();
                };
                auto& done = f.add<CommandButton>("butDone");
                // Hiding ends the modal loop but keeps the window loaded, so QueryUnload does not
                // run here even while failClose is set.
                done.Click = [this] { window.hide(); };
                auto& tools = f.add<Toolbar>("Tools");
                tools.addButton(u"Fail").setStyle(ButtonStyle::tbrCheck);
                tools.ButtonClick = [](ToolbarButton&) { fail5(); };
                auto& combo = f.add<ComboBox>("cmboList");
                combo.addItem(u"one");
                combo.Click = [] { fail5(); };
                auto& list = f.add<ListBox>("lstChecks");
                list.setStyle(ListStyle::Checkbox);
                list.addItem(u"one");
                list.ItemCheck = [](std::int16_t) { fail5(); };
                auto& picture = f.add<PictureBox>("picArea");
                picture.MouseDown = [](std::int16_t, std::int16_t, float, float) { fail5(); };
                auto& timer = f.add<Timer>("tmrTick");
                // Interval 0 keeps the timer off. With 100, the case's wait(100) brings one tick,
                // matching the single answer queued for its box.
                timer.setInterval(failTimer ? 100 : 0);
                timer.Tick = [] { fail5(); };
              }};
  bool failClose = false;
  bool failTimer = false;
  std::vector<std::string> logged;

  // Called by each test and not in set-up, because one test first needs a window with no report
  // installed.
  void report() {
    ui.desktop.setEventFailureReport(
        {ui.messageBoxes.get(), [this](automation::BStrView event, const automation::Error& error) {
           logged.push_back(automation::toUtf8(event) + " / " + std::to_string(error.number()));
         }});
  }
};

TEST_F(EventFailureTest, EachFailingEventShowsTheBoxIsLoggedAndTheLoopGoesOn) {
  // The trigger queues one script step, and event is the text expected in the log before the error
  // number.
  struct Case {
    const char* name;
    std::function<void(Script&)> trigger;
    const char* event;
  };
  const Case cases[] = {
      {"click", [](Script& s) { s.click("frmWindow.butFail"); }, "Click on frmWindow.butFail"},
      {"key down", [](Script& s) { s.keyDown("D"); }, "KeyDown 68 on frmWindow"},
      {"key press", [](Script& s) { s.type(u"p"); }, "KeyPress 112 on frmWindow"},
      {"key up", [](Script& s) { s.keyUp("U"); }, "KeyUp 85 on frmWindow"},
      {"toolbar button", [](Script& s) { s.click("frmWindow.Tools:Fail"); }, "ButtonClick Fail on frmWindow.Tools"},
      {"list choice", [](Script& s) { s.choose("frmWindow.cmboList", 0); }, "Click on frmWindow.cmboList"},
      {"check box of a line", [](Script& s) { s.check("frmWindow.lstChecks", 0); }, "ItemCheck on frmWindow.lstChecks"},
      {"mouse on a control", [](Script& s) { s.mouseDown("frmWindow.picArea", 1, 1); },
       "MouseDown on frmWindow.picArea"},
      {"mouse on the form", [](Script& s) { s.mouseDown("frmWindow", 1, 1); }, "MouseDown on frmWindow"},
      {"resize", [](Script& s) { s.resize("frmWindow", 9000, 6000); }, "Resize on frmWindow"},
      {"close box", [](Script& s) { s.close("frmWindow"); }, "QueryUnload on frmWindow"},
      {"timer", [](Script& s) { s.wait(100); }, "Timer of frmWindow.tmrTick"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All the cases share one fixture, so entries of the case before must go.
    logged.clear();
    failClose = true;
    // The string_view makes this a comparison of text; two plain char pointers would be compared
    // by address.
    failTimer = std::string_view(c.name) == "timer";
    report();
    c.trigger(script);
    // The order matters: the failing step opens the box, the answer closes it, and the click on
    // Done gets through only if the loop is still running. An answer step with no box open would
    // throw a ScriptError.
    script.answer(MsgBoxResult::vbOK).click("frmWindow.butDone");
    window.showModal();
    EXPECT_TRUE(script.empty());
    // Stops the test here if there is no box, since the next line reads the last one.
    ASSERT_FALSE(ui.messageBoxes->shown().empty());
    const MessageBox& box = ui.messageBoxes->last();
    EXPECT_EQ(box.prompt, u"Run-time error '5':\r\n\r\nInvalid procedure call or argument");
    EXPECT_EQ(box.style.buttons, MsgBoxButtons::vbOKOnly);
    EXPECT_EQ(box.style.icon, MsgBoxIcon::vbCritical);
    EXPECT_FALSE(box.title.has_value());
    // Compares the whole list, so a failure logged twice is caught too. For the key down case it
    // must be exactly "KeyDown 68 on frmWindow / 5".
    EXPECT_EQ(logged, std::vector<std::string>{std::string(c.event) + " / 5"});
    EXPECT_TRUE(window.isLoaded());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(ui.desktop.modalDepth(), 0u);
    // Cleared before the unload, whose QueryUnload would otherwise fail. The unload lets the next
    // case build the window afresh with its own timer setting.
    failClose = false;
    EXPECT_TRUE(window.unload());
  }
}

TEST_F(EventFailureTest, AFailureEndsItsOwnEventOnlyAndTheWindowTakesInputAgain) {
  report();
  // The key press that fails in the form's preview does not reach the box; the next one does.
  script.click("frmWindow.txtText")
      .type(u"p")
      .answer(MsgBoxResult::vbOK)
      .type(u"q")
      .click("frmWindow.butFail")
      .answer(MsgBoxResult::vbOK)
      .click("frmWindow.butFail")
      .answer(MsgBoxResult::vbOK)
      .click("frmWindow.butDone");
  window.showModal();
  EXPECT_EQ(events, (std::vector<std::string>{"text got q", "click began", "click began"}));
  // One for the 'p' and one for each of the two clicks on butFail.
  EXPECT_EQ(logged.size(), 3u);
  // The window can be shown again: nothing of the failures is left standing.
  script.click("frmWindow.butDone");
  window.showModal();
  EXPECT_TRUE(script.empty());
}

TEST_F(EventFailureTest, WhatIsNoHandlersFailureTravelsOn) {
  // Without a report, a handler's failure reaches the realisation's caller as before.
  script.click("frmWindow.butFail");
  try {
    window.showModal();
    FAIL() << "the failure was swallowed";
  } catch (const automation::Error& e) {
    EXPECT_EQ(e.number(), 5);
  }
  // The exception left showModal with the window still visible, and showing a visible form modally
  // raises error 400, so it is hidden before the next round.
  window.hide();

  report();
  // A defect (any other exception) is not a handler's failure: it is neither shown nor logged.
  window.control("butFail").Click = [] { throw std::logic_error("defect"); };
  script.click("frmWindow.butFail");
  EXPECT_THROW(window.showModal(), std::logic_error);
  window.hide();
  // Nor is a control the user cannot reach: the input member refuses it before any handler runs.
  window.control("butFail").setEnabled(false);
  // Calls the desktop directly, with no script or modal loop between. The report is installed by
  // now, so the error arriving here shows that the refusal was not taken for a handler's failure.
  EXPECT_THROW(ui.desktop.click(window.control("butFail")), automation::Error);
  EXPECT_TRUE(ui.messageBoxes->shown().empty());
  EXPECT_TRUE(logged.empty());
}

}  // namespace
}  // namespace zeltapj::ui
