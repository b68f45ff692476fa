// Tests of each kind of control on a small form: values, lists, toolbar buttons, hosting, drawing.
#include "UiFixture.h"

#include "automation/Error.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/HostSlot.h"
#include "ui/ImageList.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"
#include "ui/Toolbar.h"

namespace zeltapj::ui {
namespace {

using testing::UiTest;

// Exercises the controls in two ways, by calling their members directly and by scripted user
// input, and checks the events raised, the state left behind and the error numbers. ControlsTest
// builds one form whose handlers append text to the events list, so the order of events can be
// compared as a whole. Script steps only queue input; they take effect in deliverPendingInput,
// which must therefore run before the results are checked and is also where an impossible step
// throws. errorOf turns a thrown automation error into its number, or 0 if nothing was thrown, and
// lets other exceptions through to fail the test.
std::int32_t errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const automation::Error& e) {
    return e.number();
  }
  return 0;
}

// The framework creates a new fixture object for each test, so form, controls and recorded events
// start afresh. Base class members are built before the form and destroyed after it, so handlers
// can use them as long as the form exists.
class ControlsTest : public UiTest {
 protected:
  Form form{ui.desktop, "frmC", BorderStyle::Sizable, [this](Form& f) {
              auto& chk = f.add<CheckBox>("chkSuper");
              // The value is read inside the handler, so the recorded text shows what the control
              // already holds when the event is raised.
              chk.Click = [this, &chk] { events.push_back("click " + std::to_string(chk.value())); };
              auto& txt = f.add<TextBox>("txtOffset");
              txt.Change = note("change");
              auto& cmb = f.add<ComboBox>("cmboFont");
              cmb.setSorted(true);
              cmb.Click = note("combo click");
              cmb.Change = note("combo change");
              auto& lst = f.add<ListBox>("lstSorter");
              // Check marks and ItemCheck depend on this style; the list test later switches to
              // the standard one to show the difference.
              lst.setStyle(ListStyle::Checkbox);
              lst.ItemCheck = [this](std::int16_t i) { events.push_back("check " + std::to_string(i)); };
              lst.Click = note("list click");
              auto& images = f.add<ImageList>("ImgPPIcons");
              images.add(u"Bold1033", "icons/Bold1033.png");
              images.add(u"Italic1033", "icons/Italic1033.png");
              auto& bar = f.add<Toolbar>("ToolsPP", {0, 480, 9450, 390});
              // Has to come before the setImage call below: without an image list, setting an
              // image by key fails with error 35613.
              bar.setImageList(&images);
              bar.addButton(u"FontBox", ButtonStyle::tbrPlaceholder).setPlaceholderWidth(3300);
              bar.addButton(u"Bold", ButtonStyle::tbrCheck).setImage(u"Bold1033");
              bar.addButton(u"", ButtonStyle::tbrSeparator);
              // Left and Right stand next to each other and act as one group, in which pressing
              // one releases the other.
              bar.addButton(u"Left", ButtonStyle::tbrButtonGroup);
              bar.addButton(u"Right", ButtonStyle::tbrButtonGroup);
              bar.addButton(u"Help");
              bar.ButtonClick = [this](ToolbarButton& b) {
                events.push_back("button " + automation::toUtf8(b.key()) + " " + std::to_string(b.value()));
              };
              auto& size = f.add<ComboBox>("cmboSize", {2280, 15, 975, 315});
              // Makes the combo box a child of the toolbar, so its position counts from the
              // toolbar: top 15 plus the toolbar's 480 gives 495 on the form.
              bar.button(u"FontBox").host(size);
              f.add<PictureBox>("PicColours", {100, 1000, 2370, 825});
              f.add<Timer>("tmrUpdate");
            }};
};

TEST_F(ControlsTest, CheckBoxRaisesClickOnEveryChangeOfValue) {
  form.show();
  auto& chk = form.controlAs<CheckBox>("chkSuper");
  chk.setValue(vbChecked);
  chk.setValue(vbChecked);  // no change, no Click
  chk.setValue(vbGrayed);
  // Starting from grayed (2), the first click clears the box to 0, the second checks it to 1, and
  // Space, sent to the box the click focused, clears it again.
  script.click("frmC.chkSuper").click("frmC.chkSuper").key("Space");
  ui.desktop.deliverPendingInput();
  EXPECT_EQ(events, (std::vector<std::string>{"click 1", "click 2", "click 0", "click 1", "click 0"}));
  EXPECT_EQ(errorOf([&] { chk.setValue(3); }), 380);
}

TEST_F(ControlsTest, TextBoxTypesReplacesAndDeletes) {
  form.show();
  auto& txt = form.controlAs<TextBox>("txtOffset");
  txt.setText(u"30");
  // Focus selects "30", so "-" replaces it; "2" is typed and taken back, "5" gives "-5", and Home
  // with Delete removes the minus. Home changes no text and raises no event.
  script.click("frmC.txtOffset").type(u"-2\b5").key("Home").key("Delete");
  ui.desktop.deliverPendingInput();
  EXPECT_EQ(txt.text(), u"5");  // focus selected "30", typing replaced it
  EXPECT_EQ(events.size(), 6u);  // set, "-", "2", Backspace, "5", Delete
  txt.setMaxLength(2);
  // Puts the caret behind the "5". With a limit of two characters only the "6" of "678" still
  // fits.
  txt.setSelStart(1);
  script.type(u"678");
  ui.desktop.deliverPendingInput();
  EXPECT_EQ(txt.text(), u"56");
  txt.setLocked(true);
  script.type(u"9").key("Backspace");
  ui.desktop.deliverPendingInput();
  EXPECT_EQ(txt.text(), u"56");
  txt.setSelStart(0);
  // The length asked for exceeds the two characters present; the selection ends where the text
  // does.
  txt.setSelLength(9);
  EXPECT_EQ(txt.selText(), u"56");
}

TEST_F(ControlsTest, DropDownListSortsChoosesAndEdits) {
  form.show();
  auto& cmb = form.controlAs<ComboBox>("cmboFont");
  // Sorting ignores case, and equal names keep the order in which they were added: "arial" came
  // first and stays ahead of both "Arial" lines. Adding lines raises no event.
  for (const char16_t* name : {u"Times", u"arial", u"Zapf", u"Arial", u"MS Gothic", u"Arial"}) cmb.addItem(name);
  std::vector<automation::BStr> items;
  for (std::int32_t i = 0; i < cmb.listCount(); ++i) items.push_back(cmb.list(i));
  EXPECT_EQ(items, (std::vector<automation::BStr>{u"arial", u"Arial", u"Arial", u"MS Gothic", u"Times", u"Zapf"}));

  script.choose("frmC.cmboFont", u"Times").type(u"x");
  ui.desktop.deliverPendingInput();
  EXPECT_EQ(events, (std::vector<std::string>{"combo click", "combo change"}));
  EXPECT_EQ(cmb.text(), u"Timesx");  // a choice does not select the text, typing goes on at the end
  EXPECT_EQ(cmb.listIndex(), -1);    // the text is no line any more

  cmb.setListIndex(3);
  cmb.removeItem(0);
  EXPECT_EQ(cmb.listIndex(), 2);
  EXPECT_EQ(cmb.list(cmb.listIndex()), u"MS Gothic");
  cmb.removeItem(2);
  EXPECT_EQ(cmb.listIndex(), -1);
  // Four lines remain, 0 to 3. A bad index gives a different number for reading a line (381),
  // choosing one (380) and removing one (5).
  EXPECT_EQ(errorOf([&] { (void)cmb.list(5); }), 381);
  EXPECT_EQ(errorOf([&] { cmb.setListIndex(5); }), 380);
  EXPECT_EQ(errorOf([&] { cmb.removeItem(-1); }), 5);

  cmb.setStyle(ComboStyle::DropdownList);
  script.type(u"q");
  ui.desktop.deliverPendingInput();
  // The text has outlived the removal of its line, and in this style typing does not edit it.
  EXPECT_EQ(cmb.text(), u"MS Gothic");
  script.choose("frmC.cmboFont", u"Nope");
  // Queuing a choice that is not in the list succeeds; the error comes on delivery.
  EXPECT_THROW(ui.desktop.deliverPendingInput(), ScriptError);

  cmb.setListIndex(0);
  cmb.clear();  // the lines, the current one and the text go
  EXPECT_EQ(cmb.listCount(), 0);
  EXPECT_EQ(cmb.listIndex(), -1);
  EXPECT_EQ(cmb.text(), u"");
}

TEST_F(ControlsTest, CheckListRaisesItemCheckThenClickAndMovesTheCurrentLine) {
  form.show();
  auto& lst = form.controlAs<ListBox>("lstSorter");
  for (const char16_t* s : {u"Slides", u"Notes", u"Slide Master"}) lst.addItem(s);
  lst.setItemData(2, 2);
  // Checking a line by code behaves like the user doing it: ItemCheck, then Click, and the line
  // becomes the current one.
  lst.setSelected(1, true);
  lst.setSelected(1, true);  // unchanged: nothing
  EXPECT_EQ(lst.listIndex(), 1);
  script.check("frmC.lstSorter", u"Slide Master").check("frmC.lstSorter", 1).choose("frmC.lstSorter", 0);
  ui.desktop.deliverPendingInput();
  EXPECT_EQ(events, (std::vector<std::string>{"check 1", "list click", "check 2", "list click", "check 1",
                                              "list click", "list click"}));
  EXPECT_FALSE(lst.selected(1));
  EXPECT_TRUE(lst.selected(2));
  EXPECT_EQ(lst.itemData(2), 2);
  EXPECT_EQ(lst.listIndex(), 0);
  EXPECT_EQ(errorOf([&] { lst.setListIndex(3); }), 380);

  lst.setStyle(ListStyle::Standard);
  EXPECT_TRUE(lst.selected(0));
  EXPECT_FALSE(lst.selected(2));
  // In the standard style selecting a line makes it the current one, and unselecting it leaves none.
  lst.setSelected(2, true);
  EXPECT_EQ(lst.listIndex(), 2);
  lst.setSelected(0, false);
  EXPECT_EQ(lst.listIndex(), 2);
  lst.setSelected(2, false);
  EXPECT_EQ(lst.listIndex(), -1);
  // Without check boxes there is nothing to check, so the step fails on delivery.
  script.check("frmC.lstSorter", 0);
  EXPECT_THROW(ui.desktop.deliverPendingInput(), ScriptError);

  lst.setListIndex(1);
  lst.clear();
  EXPECT_EQ(lst.listCount(), 0);
  EXPECT_EQ(lst.listIndex(), -1);
}

TEST_F(ControlsTest, ToolbarLaysOutPressesAndReportsButtons) {
  form.show();
  auto& bar = form.controlAs<Toolbar>("ToolsPP");
  struct Case {
    int twipsPerPixel;
    const char16_t* key;
    Rect bounds;
  };
  // Buttons are sized in pixels, 23 by 22, while the placeholder's 3300 is in twips and does not
  // scale. At 15 twips per pixel Bold ends at 3300 + 345 = 3645, the separator takes 8 pixels
  // (120), and Left starts at 3765. At 12, Help starts at 3300 + 276 + 96 + 2 * 276 = 4224.
  const Case layout[] = {
      {15, u"FontBox", {0, 30, 3300, 330}},  {15, u"Bold", {3300, 30, 345, 330}},
      {15, u"Left", {3765, 30, 345, 330}},   {15, u"Help", {4455, 30, 345, 330}},
      {12, u"Bold", {3300, 24, 276, 264}},   {12, u"Help", {4224, 24, 276, 264}},
  };
  for (const Case& c : layout) {
    // The buttons exist already, so this also shows that their bounds follow a later change of the
    // screen's scale.
    ui.desktop.screen().setTwipsPerPixel(c.twipsPerPixel, c.twipsPerPixel);
    EXPECT_EQ(bar.button(c.key).bounds(), c.bounds) << automation::toUtf8(c.key) << " " << c.twipsPerPixel;
  }
  ui.desktop.screen().setTwipsPerPixel(15, 15);
  // A hidden button takes up no width, so Right moves to where Left began.
  bar.button(u"Left").setVisible(false);
  EXPECT_FLOAT_EQ(bar.button(u"Right").left(), 3765);

  bar.button(u"Help").setValue(tbrPressed);  // set by code: no event
  // Bold toggles, so it reports 1 and then 0. Help is a plain button: the click leaves the 1 set
  // by code, where a toggle would have reported 0.
  script.click("frmC.ToolsPP:Bold").click("frmC.ToolsPP:Bold").click("frmC.ToolsPP:Right").click("frmC.ToolsPP:Help");
  ui.desktop.deliverPendingInput();
  EXPECT_EQ(events, (std::vector<std::string>{"button Bold 1", "button Bold 0", "button Right 1", "button Help 1"}));
  EXPECT_EQ(bar.button(u"Left").value(), tbrUnpressed);
  bar.button(u"Left").setVisible(true);
  script.click("frmC.ToolsPP:Left");
  ui.desktop.deliverPendingInput();
  EXPECT_EQ(bar.button(u"Right").value(), tbrUnpressed);

  // The combo over the placeholder sits inside the toolbar.
  EXPECT_EQ(form.control("cmboSize").boundsOnForm(), (Rect{2280, 495, 975, 315}));
  EXPECT_EQ(bar.button(u"FontBox").hostedControls(), (std::vector<Control*>{&form.control("cmboSize")}));
  // Only a placeholder button can host a control; others refuse with error 5.
  EXPECT_EQ(errorOf([&] { bar.button(u"Help").host(form.control("txtOffset")); }), 5);

  EXPECT_EQ(errorOf([&] { (void)bar.button(u"bold"); }), 35601);  // keys compare exactly
  // Buttons are numbered from 1 and the separator counts, so the bar's last valid index is 6.
  EXPECT_EQ(errorOf([&] { (void)bar.button(7); }), 35601);
  EXPECT_EQ(bar.button(2).key(), u"Bold");
  EXPECT_EQ(bar.button(u"Bold").index(), 2);
  EXPECT_EQ(errorOf([&] { bar.addButton(u"Bold"); }), 35602);
  EXPECT_EQ(errorOf([&] { bar.button(u"Help").setImage(u"Help1033"); }), 35601);
  bar.setImageList(nullptr);
  // The missing image list has its own number, unlike an unknown image key in a list that is
  // present (35601).
  EXPECT_EQ(errorOf([&] { bar.button(u"Help").setImage(u"Bold1033"); }), 35613);
  EXPECT_EQ(form.controlAs<ImageList>("ImgPPIcons").file(u"Italic1033"), "icons/Italic1033.png");

  for (const char* unusable : {"frmC.ToolsPP:FontBox", "frmC.ToolsPP:Nope"}) {
    script.click(unusable);
    EXPECT_THROW(ui.desktop.deliverPendingInput(), ScriptError) << unusable;
  }
  bar.button(u"Help").setEnabled(false);
  script.click("frmC.ToolsPP:Help");
  EXPECT_THROW(ui.desktop.deliverPendingInput(), ScriptError);
}

// Shaped like the rich-text box: the slot needs nothing more than these members.
struct BoxLike {
  // Records the calls in the order they arrive, so the test can compare the sequence as a whole.
  std::vector<std::string> seen;
  void gotFocus() { seen.push_back("got"); }
  void lostFocus() { seen.push_back("lost"); }
  bool keyDown(std::int16_t k, std::int16_t s) {
    seen.push_back("down " + std::to_string(k) + "/" + std::to_string(s));
    return true;
  }
  bool keyPress(char16_t c) {
    // The narrowing to char is enough for the plain letters typed in this test.
    seen.push_back(std::string("press ") + static_cast<char>(c));
    return true;
  }
  bool keyUp(std::int16_t k, std::int16_t) {
    seen.push_back("up " + std::to_string(k));
    return true;
  }
};

// The slot's KeyDown handler sees a key before the hosted box does. Setting the key to 0 for X
// stops only the key-down call: "press x" and "up 88" still arrive. Shift+Home is passed on as
// four calls, with Shift (16) going down first and coming up last.
TEST_F(ControlsTest, HostSlotForwardsWhatItsOwnEventsLeaveStanding) {
  auto box = std::make_shared<BoxLike>();
  Form host(ui.desktop, "frmH", BorderStyle::Sizable, [&](Form& f) {
    auto& slot = f.add<HostSlot>("TargetText", {50, 900, 7000, 1500});
    slot.host(box);
    // The key code comes by reference, which is how the handler can cancel it.
    slot.KeyDown = [](std::int16_t& k, std::int16_t) {
      if (k == 'X') k = 0;
    };
    f.add<HostSlot>("Matcher").setVisible(false);  // nothing hosted: never focusable
    f.add<TextBox>("txtOther");
  });
  EXPECT_FALSE(host.control("Matcher").canHoldFocus());
  host.show();
  // Matcher cannot take the focus, and TargetText was added before txtOther, so it gets the focus
  // when the form is shown.
  EXPECT_EQ(ui.desktop.focusedControl()->name(), "TargetText");
  script.type(u"ab").key("X").key("Home", vbShiftMask).click("frmH.txtOther");
  ui.desktop.deliverPendingInput();
  EXPECT_EQ(box->seen, (std::vector<std::string>{"got", "press a", "press b", "press x", "up 88", "down 16/1",
                                                 "down 36/1", "up 36", "up 16", "lost"}));
}

TEST_F(ControlsTest, PictureBoxKeepsItsDrawingAndReportsMouseDownInItsUnits) {
  form.show();
  auto& pic = form.controlAs<PictureBox>("PicColours");
  pic.MouseDown = [this](std::int16_t button, std::int16_t, float x, float y) {
    events.push_back(std::to_string(button) + " " + std::to_string(static_cast<int>(x)) + "," +
                     std::to_string(static_cast<int>(y)));
  };
  pic.line(0, 0, 100, 0, 0xFF);
  pic.setScaleMode(ScaleMode::Pixels);
  // The size in twips divided by 15 twips per pixel: 2370 / 15 = 158 and 825 / 15 = 55.
  EXPECT_FLOAT_EQ(pic.scaleWidth(), 158);
  EXPECT_FLOAT_EQ(pic.scaleHeight(), 55);
  pic.line(9, 26, 147, 26, 0x808080);
  EXPECT_EQ(pic.drawing().back(), (DrawnLine{9, 26, 147, 26, 0x808080, ScaleMode::Pixels}));
  // Each line keeps the units in force when it was drawn; changing the scale mode later does not
  // convert it.
  EXPECT_EQ(pic.drawing().front().units, ScaleMode::Twips);
  pic.cls();
  EXPECT_TRUE(pic.drawing().empty());
  // The coordinates are taken in the current scale mode, pixels here, and reach the handler
  // unchanged. The last argument is the mouse button, 1 if left out.
  script.mouseDown("frmC.PicColours", 30, 20).mouseDown("frmC.PicColours", 5, 6, 2);
  ui.desktop.deliverPendingInput();
  EXPECT_EQ(events, (std::vector<std::string>{"1 30,20", "2 5,6"}));

  pic.setVisible(false);
  script.mouseDown("frmC.PicColours", 1, 1);
  EXPECT_THROW(ui.desktop.deliverPendingInput(), ScriptError);
  // A timer has no font, so setting one is answered as a member that does not exist, while the
  // check box below accepts it.
  EXPECT_EQ(errorOf([&] { form.control("tmrUpdate").setFontName(u"Arial"); }), automation::errc::MemberNotFound);
  form.control("chkSuper").setFontName(u"Tahoma");
  EXPECT_EQ(form.control("chkSuper").fontName(), u"Tahoma");
}

}  // namespace
}  // namespace zeltapj::ui
