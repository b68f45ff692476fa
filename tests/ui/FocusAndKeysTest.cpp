// Tests of focus, tab order and key routing: KeyPreview, Tab as a key, Default and Cancel buttons.
#include "UiFixture.h"

#include "automation/Error.h"
#include "ui/CheckBox.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/HostSlot.h"
#include "ui/Keys.h"
#include "ui/Label.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"

namespace zeltapj::ui {
namespace {

using testing::UiTest;

// An outside control that records what reaches it.
struct RecordingHosted final : Hosted {
  // Focus and key callbacks share one list, so a test can compare their order against each other.
  // Key entries read code/shift mask, as in "down 9/2".
  std::vector<std::string> seen;
  void gotFocus() override { seen.push_back("got"); }
  void lostFocus() override { seen.push_back("lost"); }
  void keyDown(std::int16_t k, std::int16_t s) override { seen.push_back("down " + std::to_string(k) + "/" + std::to_string(s)); }
  void keyPress(char16_t c) override { seen.push_back("press " + std::to_string(static_cast<int>(c))); }
  void keyUp(std::int16_t k, std::int16_t s) override { seen.push_back("up " + std::to_string(k) + "/" + std::to_string(s)); }
};

// Fixture whose builder lambda runs when the form loads, not when it is constructed. That is why
// the lambda may use hosted, which is declared and initialised after form. A test that touches the
// form or shows it gets the controls built at that moment.
class FocusAndKeysTest : public UiTest {
 protected:
  // txtA, lblB, chkC, butD (disabled), txtE (no tab stop), slotF, txtG (inside a hidden panel)
  Form form{ui.desktop, "frmF", BorderStyle::Sizable, [this](Form& f) {
              for (const char* name : {"txtA", "txtE"}) f.add<TextBox>(name);
              f.add<Label>("lblB");
              f.add<CheckBox>("chkC");
              f.add<CommandButton>("butD").setEnabled(false);
              f.add<HostSlot>("slotF").attach(hosted);
              auto& panel = f.add<PictureBox>("picP");
              panel.setTabStop(false);
              panel.setVisible(false);
              // txtG keeps its own tab stop and visible settings; it is the hidden container that
              // bars it from the focus.
              f.add<TextBox>("txtG").setContainer(&panel);
              f.controlAs<TextBox>("txtE").setTabStop(false);
              f.controlAs<TextBox>("txtE").setTabIndex(1);  // txtA, txtE, lblB, chkC, ...
              // Runs after the last add, since controls() can list just what has been added so
              // far. The handlers hold the raw control pointer, which is fine because they belong
              // to that same control.
              for (Control* c : f.controls()) {
                c->GotFocus = [this, c] { events.push_back("got " + c->name()); };
                c->LostFocus = [this, c] { events.push_back("lost " + c->name()); };
              }
            }};
  std::shared_ptr<RecordingHosted> hosted = std::make_shared<RecordingHosted>();

  [[nodiscard]] std::string focused() const {
    // With nothing focused the pointer is null, so a readable word stands in and a failed
    // comparison still prints something useful.
    return ui.desktop.focusedControl() ? ui.desktop.focusedControl()->name() : "(none)";
  }
};

// The usable stops are txtA, chkC and slotF. txtE has no tab stop, butD is disabled and txtG sits
// in a hidden panel, so Tab passes over them.
TEST_F(FocusAndKeysTest, TabGoesRoundTheTabStopsInTabIndexOrder) {
  form.show();
  EXPECT_EQ(focused(), "txtA");
  std::vector<std::string> order;
  // Four steps over three stops prove the wrap: chkC, slotF, back to txtA, then chkC again.
  for (int i = 0; i < 4; ++i) {
    script.key("Tab");
    // Script calls merely queue input; nothing reaches the form until it is delivered here.
    ui.desktop.deliverPendingInput();
    order.push_back(focused());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"chkC", "slotF", "txtA", "chkC"}));
  // From chkC the first Shift+Tab goes to txtA, which also gets that Shift release. The second
  // wraps backwards to slotF, so the hosted control sees one Shift release and no Shift press.
  script.key("Tab", vbShiftMask).key("Tab", vbShiftMask);
  ui.desktop.deliverPendingInput();
  EXPECT_EQ(focused(), "slotF");
  // The list starts with the focus given by show(). In a move the old control reports its loss
  // before the new one reports its gain.
  EXPECT_EQ(events, (std::vector<std::string>{"got txtA", "lost txtA", "got chkC", "lost chkC", "got slotF",
                                              "lost slotF", "got txtA", "lost txtA", "got chkC", "lost chkC",
                                              "got txtA", "lost txtA", "got slotF"}));
  // A Tab that moves the focus is no key; the Shift released after it is one.
  EXPECT_EQ(hosted->seen, (std::vector<std::string>{"got", "lost", "got", "up 16/0"}));

  // A clicked control takes the focus even without a tab stop; TabIndex moves the others.
  script.click("frmF.txtE");
  ui.desktop.deliverPendingInput();
  EXPECT_EQ(focused(), "txtE");
  form.controlAs<CheckBox>("chkC").setTabIndex(0);
  // Moving chkC to index 0 pushes txtA from 0 to 1, so indexes stay distinct.
  EXPECT_EQ(form.controlAs<TextBox>("txtA").tabIndex(), 1);
  // A null start asks for the first stop, and the query leaves the focus where it is.
  EXPECT_EQ(form.nextTabStop(nullptr, false)->name(), "chkC");
}

TEST_F(FocusAndKeysTest, FocusIsRefusedWhereAUserCouldNotPutIt) {
  for (const char* name : {"butD", "txtG", "lblB"}) {
    form.load();
    try {
      form.control(name).setFocus();
      // A non-fatal failure, so the remaining names are still tried.
      ADD_FAILURE() << name;
    } catch (const automation::Error& e) {
      EXPECT_EQ(e.number(), automation::errc::InvalidProcedureCall) << name;
    }
  }
  EXPECT_THROW(form.controlAs<TextBox>("txtA").setFocus(), automation::Error);  // the form is not shown
  try {
    // A label has no such property at all, hence a different error number from the refused
    // setFocus calls above.
    form.controlAs<Label>("lblB").setTabStop(true);
    FAIL();
  } catch (const automation::Error& e) {
    EXPECT_EQ(e.number(), automation::errc::MemberNotFound);
  }

  // A focused control that is disabled or hidden hands the focus on.
  form.show();
  // The form is visible now, so the target itself is at fault: a disabled button, a box in a
  // hidden panel, an unknown control and an unknown form. A click that cannot land raises
  // ScriptError, not an automation error.
  for (const char* target : {"frmF.butD", "frmF.txtG", "frmF.nothing", "frmNone.butD"}) {
    script.click(target);
    EXPECT_THROW(ui.desktop.deliverPendingInput(), ScriptError) << target;
  }
  form.controlAs<CheckBox>("chkC").setFocus();
  // The search goes on in tab order from chkC, past the disabled butD, to slotF.
  form.controlAs<CheckBox>("chkC").setEnabled(false);
  EXPECT_EQ(focused(), "slotF");
  // After slotF no usable stop is left before the end, so the search wraps to txtA.
  form.control("slotF").setVisible(false);
  EXPECT_EQ(focused(), "txtA");
  EXPECT_EQ(form.activeControl()->name(), "txtA");
}

TEST_F(FocusAndKeysTest, KeyPreviewLetsTheFormSeeAndSwallowKeysFirst) {
  struct Case {
    bool preview;
    // Zero means swallow nothing, because no key sent here has code 0. Down and up use key codes
    // ('A' is 65), while press uses characters ('a' is 97).
    std::int16_t swallowDown, swallowPress, swallowUp;  // the form zeroes this code
    // Entries are D, P or U for down, press and up, followed by the code as it was before the
    // handler zeroed it.
    const char* formSaw;
    const char* text;  // what the text box holds after typing "ab", Left and Delete
    // Counts A, B and Delete; Left is added in the check below.
    int boxKeyDowns;
  };
  // Typing "ab", Left and Delete removes the b and leaves "a". In the fourth case b is never typed
  // and Delete is swallowed, so "a" stays. In the last, a is never typed, so Delete removes the b
  // and leaves nothing.
  const Case cases[] = {
      {false, 0, 0, 0, "", "a", 3},
      {true, 0, 0, 0, "D65 P97 U65 D66 P98 U66 D46 U46 ", "a", 3},
      {true, 'A', 0, 0, "D65 P97 U65 D66 P98 U66 D46 U46 ", "a", 2},  // the press still types
      {true, key::Delete, 'b', 0, "D65 P97 U65 D66 P98 U66 D46 U46 ", "a", 2},
      {true, 0, 'a', 'B', "D65 P97 U65 D66 P98 U66 D46 U46 ", "", 3},
  };
  for (const Case& c : cases) {
    // Declared before the form, so these locals outlive the handlers that hold references to them.
    std::string formSaw;
    int boxKeyDowns = 0;
    Form keys(ui.desktop, "frmK", BorderStyle::Sizable, [&](Form& f) {
      auto& box = f.add<TextBox>("txtBox");
      box.KeyDown = [&](std::int16_t&, std::int16_t) { ++boxKeyDowns; };
    });
    keys.setKeyPreview(c.preview);
    keys.KeyDown = [&](std::int16_t& k, std::int16_t) {
      formSaw += "D" + std::to_string(k) + " ";
      // The code is passed by reference; zeroing it keeps the KeyDown from the text box, and the
      // entry above must be written first to show the real code.
      if (k == c.swallowDown) k = 0;
    };
    keys.KeyPress = [&](std::int16_t& a) {
      formSaw += "P" + std::to_string(a) + " ";
      if (a == c.swallowPress) a = 0;
    };
    keys.KeyUp = [&](std::int16_t& k, std::int16_t) {
      formSaw += "U" + std::to_string(k) + " ";
      if (k == c.swallowUp) k = 0;
    };
    keys.show();
    // Without a Shift mask the letter keys type lower case, hence P97 and P98.
    script.key("A").key("B").key("Left").key("Delete");
    ui.desktop.deliverPendingInput();
    // "Left" is not shown to the form in formSaw's table: drop its entries.
    std::string withoutLeft;
    for (std::size_t at = 0; at < formSaw.size();) {
      // Entries must end in a space. Without one, find would return npos, adding 1 would wrap to
      // 0, and the loop would start over forever.
      const std::size_t end = formSaw.find(' ', at) + 1;
      const std::string word = formSaw.substr(at, end - at);
      if (word != "D37 " && word != "U37 ") withoutLeft += word;
      at = end;
    }
    EXPECT_EQ(withoutLeft, c.formSaw) << c.preview << c.swallowDown << c.swallowPress;
    EXPECT_EQ(automation::toUtf8(keys.controlAs<TextBox>("txtBox").text()), c.text)
        << c.swallowDown << "/" << c.swallowPress;
    EXPECT_EQ(boxKeyDowns, c.boxKeyDowns + 1) << c.swallowDown;  // + Left
    keys.unload();
  }
}

TEST_F(FocusAndKeysTest, TabIsAKeyWhenNoOtherControlHasATabStop) {
  // Loading first creates the controls; before that the loop would have nothing to walk.
  form.load();
  for (Control* c : form.controls()) {
    // The guard is needed because setting a tab stop on a label raises an error.
    if (c->canHoldFocus()) c->setTabStop(false);
  }
  form.show();
  // setFocus works without a tab stop, which merely governs the Tab key.
  form.control("slotF").setFocus();
  // Drops the focus notice, so that just the keys are compared.
  hosted->seen.clear();
  script.key("Tab").key("Tab", vbCtrlMask);
  ui.desktop.deliverPendingInput();
  // Plain Tab yields down, press and up. With Ctrl there is no press, and Ctrl's own events wrap
  // the Tab: its mask 2 is already set on its down and already gone on its up.
  EXPECT_EQ(hosted->seen, (std::vector<std::string>{"down 9/0", "press 9", "up 9/0", "down 17/2", "down 9/2",
                                                    "up 9/2", "up 17/0"}));
  EXPECT_EQ(focused(), "slotF");
}

TEST_F(FocusAndKeysTest, ModifiersGoDownFirstAndComeUpLastWithTheKeyboardState) {
  std::vector<std::string> seen;
  form.setKeyPreview(true);
  form.KeyDown = [&](std::int16_t& k, std::int16_t s) {
    // Asking the keyboard inside the handler proves that its state is updated before the event is
    // raised, not after.
    seen.push_back("down " + nameOfKeyCode(k) + "/" + std::to_string(s) + (keyboard->isDown(key::Menu) ? " alt held" : ""));
  };
  form.KeyUp = [&](std::int16_t& k, std::int16_t s) {
    seen.push_back("up " + nameOfKeyCode(k) + "/" + std::to_string(s));
  };
  form.KeyPress = [&](std::int16_t& a) { seen.push_back("press " + std::to_string(a)); };
  form.show();
  script.key("End", vbAltMask).key("S", vbCtrlMask | vbShiftMask).numLock(true).keyDown("Alt", vbAltMask);
  ui.desktop.deliverPendingInput();
  // Masks add up: Shift 1, Ctrl 2, Alt 4. So Shift goes down with 1, Ctrl makes it 3, and they
  // come up in reverse order with 1 and then 0. Ctrl+S presses character 19, S being the 19th
  // letter; Alt+End gives no press, and NumLock adds no event. The last Alt has no release.
  EXPECT_EQ(seen, (std::vector<std::string>{"down Alt/4 alt held", "down End/4 alt held", "up End/4", "up Alt/0",
                                            "down Shift/1", "down Ctrl/3", "down S/3", "press 19", "up S/3",
                                            "up Ctrl/1", "up Shift/0", "down Alt/4 alt held"}));
  EXPECT_TRUE(keyboard->isToggled(key::NumLock));
  EXPECT_TRUE(keyboard->isDown(key::Menu));
  EXPECT_FALSE(keyboard->isDown(key::End));
  script.keyDown("End", vbAltMask | vbCtrlMask);
  ui.desktop.deliverPendingInput();
  // Ctrl was never pressed by name; the mask of the End step put it down.
  EXPECT_TRUE(keyboard->isDown(key::Control));
  EXPECT_TRUE(keyboard->isDown(key::End));
  script.keyUp("Alt");
  ui.desktop.deliverPendingInput();
  EXPECT_FALSE(keyboard->isDown(key::Menu));
  // The Alt release was given no mask, so Ctrl, held through a mask alone, comes up too. End was
  // pressed as a key and stays down.
  EXPECT_FALSE(keyboard->isDown(key::Control));
  EXPECT_TRUE(keyboard->isDown(key::End));
}

TEST_F(FocusAndKeysTest, EnterAndEscapeReachTheDefaultAndCancelButtons) {
  std::string offsetSaw;
  Form dialog(ui.desktop, "frmD", BorderStyle::FixedDialog, [&](Form& f) {
    auto& text = f.add<TextBox>("txtOffset");
    text.KeyPress = [&](std::int16_t& a) { offsetSaw += std::to_string(a) + " "; };
    auto& ok = f.add<CommandButton>("butOK");
    ok.setDefault(true);
    ok.Click = note("OK");
    auto& cancel = f.add<CommandButton>("butCancel");
    cancel.setCancel(true);
    cancel.Click = note("Cancel");
    auto& other = f.add<CommandButton>("butOther");
    other.Click = note("Other");
    text.setTabIndex(0);
  });
  dialog.show();
  script.type(u"12").key("Enter").key("Escape").click("frmD.butOther").key("Enter").key("Space");
  ui.desktop.deliverPendingInput();
  // Enter in the text box clicks the Default button and Escape the Cancel button. The click then
  // moves the focus to butOther, where Enter clicks that button instead of the Default one, and
  // Space clicks it as well.
  EXPECT_EQ(events, (std::vector<std::string>{"OK", "Cancel", "Other", "Other", "Other"}));
  EXPECT_EQ(offsetSaw, "49 50 13 27 ");  // the box sees Enter and Escape but takes neither
  EXPECT_EQ(dialog.controlAs<TextBox>("txtOffset").text(), u"12");

  // Only one Default button per form.
  dialog.controlAs<CommandButton>("butOther").setDefault(true);
  // Setting the property on one button clears it on the former holder, so callers need not do that
  // themselves.
  EXPECT_FALSE(dialog.controlAs<CommandButton>("butOK").isDefault());
  EXPECT_EQ(dialog.defaultButton()->name(), "butOther");
}

}  // namespace
}  // namespace zeltapj::ui
