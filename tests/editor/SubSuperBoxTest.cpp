// Tests of the superscript/subscript dialog, driven by a scripted user over a target box.
#include "editor/frmSubSuperBox.h"

#include "automation/Error.h"
#include "i18n/MessageCatalogue.h"
#include "platform/InProcessClipboard.h"
#include "platform/fakes/FakeClock.h"
#include "platform/fakes/FakeCodePages.h"
#include "platform/fakes/FakeFileSystem.h"
#include "platform/fakes/FakeFontService.h"
#include "richtext/ctrlRTFBox.h"
#include "ui/CommandButton.h"
#include "ui/HeadlessUi.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zeltapj::editor {
namespace {

using automation::BStr;
using automation::fromUtf8;
using automation::toUtf8;

// Opens the superscript/subscript dialog over a target box holding "x2" and checks what it shows
// and what it writes back. The call that opens it returns once the dialog has closed, so each test
// queues the user's steps first, ending with one that closes it, and then calls open(). Anything
// to be learned from the open dialog is read by a step within the script; the target's offsets are
// read afterwards. The number's sign and the two check boxes have to agree, and the target changes
// on OK alone. Controls are addressed by the dialog's name and their own.
constexpr char kDialog[] = "frmSubSuperBox";
constexpr char kText[] = "frmSubSuperBox.txtOffset";
constexpr char kSuper[] = "frmSubSuperBox.chkSuper";
constexpr char kSub[] = "frmSubSuperBox.chkSub";
constexpr char kOK[] = "frmSubSuperBox.butOK";
constexpr char kCancel[] = "frmSubSuperBox.butCancel";

// What the dialog shows: the offset text and which boxes are ticked.
struct Shown {
  std::string text;
  bool super = false;
  bool sub = false;
  // Comparing member by member lets a recorded state be checked in one expectation, also through
  // std::optional.
  friend bool operator==(const Shown&, const Shown&) = default;
};
// Lets a failed expectation print the dialog's state in readable form, such as "30" super.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << '"' << s.text << '"' << (s.super ? " super" : "") << (s.sub ? " sub" : "");
}

// A failing font service: the dialog must open all the same.
struct NoDialogFont : platform::fakes::FakeFontService {
  // Throws where the dialog asks for its font, to stand for a service that cannot answer.
  [[nodiscard]] BStr defaultGuiFontName() const override {
    throw automation::Error(automation::errc::FileNotFound);
  }
};

class SubSuperBoxTest : public ::testing::Test {
 protected:
  SubSuperBoxTest() {
    // The dialog takes its captions from the catalogue, so a language has to be loaded before it
    // is opened.
    catalogue.LoadMessages(0);
    target.Selection().setSelText(u"x2");
  }

  // The whole text of the target selected, with this offset.
  void targetOffset(float offset) {
    // The offset applies to the current selection, so selecting everything first is what gives
    // both characters the same value.
    target.Selection().SelectAll();
    target.CurrentFormat().setOffset(offset);
  }
  [[nodiscard]] float itemOffset(int oneBased) const { return target.Characters().Item(oneBased).Format().Offset(); }

  // The font service is looked up at each call, so a test may replace it between two openings.
  void open() { showSubSuperBox(ui.desktop, catalogue, *fonts, target); }

  frmSubSuperBox& dialog() {
    auto* form = dynamic_cast<frmSubSuperBox*>(ui.desktop.findForm(kDialog));
    // This is reached both when no form of that name exists and when it is of another class,
    // because the cast of a null pointer gives null as well. It marks a step that runs too early
    // or too late.
    if (form == nullptr) throw std::logic_error("the dialog is not open");
    return *form;
  }
  Shown shown() {
    frmSubSuperBox& d = dialog();
    return {toUtf8(d.txtOffset().text()), d.chkSuper().value() == ui::vbChecked, d.chkSub().value() == ui::vbChecked};
  }
  // A script step that records what the dialog shows at that point.
  void record(std::optional<Shown>& into) {
    // The step runs later, inside open(), and writes through a reference, so the variable passed
    // in must live until open() has returned.
    script.run([this, &into] { into = shown(); });
  }
  // Focus the offset field (which selects its text) and type over it.
  void typeOffset(const std::string& text) { script.click(kText).type(fromUtf8(text)); }

  std::shared_ptr<platform::fakes::FakeClock> clock = std::make_shared<platform::fakes::FakeClock>(1000);
  // The members are built in this order: the clock before the interface that uses it, and the
  // clipboard and code pages before the target box that is given them.
  ui::HeadlessUi ui{clock};
  ui::Script& script = *ui.script;
  i18n::MessageCatalogue catalogue{std::make_shared<platform::fakes::FakeFileSystem>()};
  std::shared_ptr<platform::FontService> fonts = std::make_shared<platform::fakes::FakeFontService>();
  platform::InProcessClipboard clipboard;
  platform::fakes::FakeCodePages codePages;
  richtext::ctrlRTFBox target{clipboard, codePages};
};

TEST_F(SubSuperBoxTest, OpensWithTheOffsetAsAWholeNumberAndOkWithoutEditingKeepsItExactly) {
  struct Case {
    float offset;
    Shown opened;
  };
  const std::vector<Case> cases{
      {0, {"0", false, false}},
      {30, {"30", true, false}},
      {-25, {"-25", false, true}},
      {-33.33f, {"-33", false, true}},
      {12.5f, {"12", true, false}},   // a half to the even neighbour
      {-0.4f, {"0", false, false}},   // rounds to zero: neither box
      {150, {"100", true, false}},    // beyond the field's range: shown at its end
      {-100000, {"-100", false, true}},  // and not as a text too long for the field
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    targetOffset(c.offset);
    std::optional<Shown> opened;
    // Recording is queued ahead of the click on OK, because after that click there is no dialog
    // left to read.
    record(opened);
    script.click(kOK);
    open();
    // If the recording step never ran, the optional is empty and the comparison fails, so a dialog
    // that did not open cannot pass.
    EXPECT_EQ(opened, c.opened);
    // The display rounds but the stored value does not: -33.33 is shown as -33 and is still -33.33
    // after OK.
    EXPECT_EQ(itemOffset(1), c.offset);
    EXPECT_EQ(itemOffset(2), c.offset);
    EXPECT_EQ(target.CurrentFormat().Offset(), c.offset);
  }
  EXPECT_EQ(ui.desktop.findForm(kDialog), nullptr);
}

TEST_F(SubSuperBoxTest, OkWithoutEditingLeavesASelectionOfSeveralOffsetsAsItWas) {
  target.Selection().setSelStart(0);
  target.Selection().setSelLength(1);
  // The first character gets 30 while the second keeps 0, so the selection made next spans two
  // offsets.
  target.CurrentFormat().setOffset(30);
  target.Selection().SelectAll();
  std::optional<Shown> opened;
  record(opened);
  script.click(kOK);
  open();
  EXPECT_EQ(opened, (Shown{"30", true, false}));  // the first selected character's
  // Writing the shown 30 back to the whole selection would have raised the second character too;
  // with nothing edited, nothing is written.
  EXPECT_EQ(itemOffset(1), 30);
  EXPECT_EQ(itemOffset(2), 0);
}

TEST_F(SubSuperBoxTest, TypedOffsetsAreValidatedAndWrittenOnOk) {
  struct Case {
    std::string name;
    float opening;
    std::string typed;
    float written;
  };
  // Typing counts as an edit even when the number looks the same: -33 typed over a shown -33
  // replaces -33.33. Numbers outside the range are brought to its ends, so 150 gives 100, but a
  // text of more than five characters or a lone minus gives 0. Characters that do not fit are
  // skipped one by one, which turns "1.5x" into 15.
  const std::vector<Case> cases{
      {"zero to superscript", 0, "45", 45},
      {"zero to subscript", 0, "-20", -20},
      {"subscript to superscript keeps the number", -25, "45", 45},
      {"superscript to subscript keeps the number", 30, "-20", -20},
      {"fraction retyped as its whole number", -33.33f, "-33", -33},
      {"fraction cleared to zero", -33.33f, "0", 0},
      {"above the range", 0, "150", 100},
      {"below the range", 0, "-150", -100},
      {"longer than five characters", 30, "100000", 0},
      {"a lone minus sign", 30, "-", 0},
      {"the decimal point and letters are dropped", 0, "1.5x", 15},
      {"a minus sign after the digits ends the number", 0, "12-3", 12},
      {"Backspace edits the number", 0, "45\b", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    targetOffset(c.opening);
    typeOffset(c.typed);
    script.click(kOK);
    open();
    EXPECT_EQ(itemOffset(1), c.written);
    // The format at the selection is checked besides the character, so the two cannot drift apart.
    EXPECT_EQ(target.CurrentFormat().Offset(), c.written);
  }
}

TEST_F(SubSuperBoxTest, CheckBoxesAndTheNumberFollowEachOther) {
  struct Case {
    std::string name;
    float opening;
    std::function<void()> steps;
    Shown result;
  };
  // A tick that contradicts the sign replaces the number with that side's default: superscript
  // over -20 gives 30, subscript over 30 gives -25. A number already of the right sign stays. The
  // other way round, confirming a number moves the tick to match its sign, so 45 takes it from
  // subscript to superscript.
  const std::vector<Case> cases{
      {"ticking superscript at zero gives 30", 0, [&] { script.click(kSuper); }, {"30", true, false}},
      {"ticking subscript at zero gives -25", 0, [&] { script.click(kSub); }, {"-25", false, true}},
      {"ticking superscript keeps a positive number", 0, [&] { typeOffset("45"); script.click(kSuper); },
       {"45", true, false}},
      {"ticking subscript keeps a negative number", 0, [&] { typeOffset("-20"); script.click(kSub); },
       {"-20", false, true}},
      {"clearing superscript gives zero", 30, [&] { script.click(kSuper); }, {"0", false, false}},
      {"clearing subscript of a fraction gives zero", -33.33f, [&] { script.click(kSub); }, {"0", false, false}},
      {"ticking subscript over superscript", 30, [&] { script.click(kSub); }, {"-25", false, true}},
      {"ticking superscript over subscript", -20, [&] { script.click(kSuper); }, {"30", true, false}},
      {"45 confirmed while subscript is ticked", -25,
       [&] { typeOffset("45"); script.run([&] { dialog().UpdateControls(); }); }, {"45", true, false}},
      {"-20 confirmed with neither box ticked", 0,
       [&] { typeOffset("-20"); script.run([&] { dialog().UpdateControls(); }); }, {"-20", false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    targetOffset(c.opening);
    // This merely queues the steps. The cases that use the dialog itself wrap the call in a script
    // step, because no dialog exists yet at this point.
    c.steps();
    std::optional<Shown> result;
    record(result);
    script.click(kOK);
    open();
    EXPECT_EQ(result, c.result);
    // OK writes the number that was on show, so the expected offset can be derived from the
    // recorded text.
    EXPECT_EQ(itemOffset(1), std::stof(c.result.text));
  }
}

TEST_F(SubSuperBoxTest, EnterInTheFieldConfirmsTheNumberAndPressesOk) {
  targetOffset(-25);
  typeOffset("45");
  // No click on OK follows, so the offset of 45 can only come from Enter confirming the field and
  // pressing the button.
  script.key("Enter");
  open();
  EXPECT_EQ(itemOffset(1), 45);
  // An empty script means that all queued steps were used while the dialog was open.
  EXPECT_TRUE(script.empty());
}

TEST_F(SubSuperBoxTest, CancelEscapeAndTheCloseBoxChangeNothing) {
  // The second and third ways differ in where the focus is: after typing it is in the field, and
  // one Tab moves it to the Superscript box.
  const std::vector<std::pair<std::string, std::function<void()>>> ways{
      {"Cancel", [&] { script.click(kCancel); }},
      {"Escape in the field", [&] { script.key("Escape"); }},
      {"Escape on a check box", [&] { script.key("Tab").key("Escape"); }},
      {"close box", [&] { script.close(kDialog); }},
  };
  for (const auto& [name, cancel] : ways) {
    SCOPED_TRACE(name);
    targetOffset(-33.33f);
    // An edit is made first, so that each way out has something to discard.
    typeOffset("77");
    cancel();
    open();
    EXPECT_EQ(itemOffset(1), -33.33f);
    EXPECT_EQ(ui.desktop.findForm(kDialog), nullptr);
    EXPECT_TRUE(script.empty());
  }
}

TEST_F(SubSuperBoxTest, OkIsFocusedFirstAndTabGoesThroughTheDesignedOrder) {
  std::vector<std::string> focused;
  auto note = [&] { focused.push_back(ui.desktop.focusedControl()->name()); };
  script.run(note);
  // Five Tabs bring the focus back to where it began, because five controls take part; the label
  // is passed over.
  for (int i = 0; i < 5; ++i) script.key("Tab").run(note);
  script.click(kCancel);
  open();
  EXPECT_EQ(focused, (std::vector<std::string>{"butOK", "butCancel", "txtOffset", "chkSuper", "chkSub", "butOK"}));
}

TEST_F(SubSuperBoxTest, CaptionsComeFromTheCatalogueInEachLanguage) {
  struct Case {
    std::int32_t language;
    std::vector<std::string> captions;  // title, Superscript, Subscript, Offset, OK, Cancel
  };
  const std::vector<Case> cases{
      {0, {"Superscript/Subscript", "Superscript", "Subscript", "Offset :", "OK", "Cancel"}},
      {3, {"上付き/下付き", "上付き", "下付き", "オフセット：", "OK", "キャンセル"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // Loading another language replaces the captions for dialogs opened afterwards; the one from
    // the previous case is already closed.
    catalogue.LoadMessages(c.language);
    std::vector<std::string> captions;
    // The captions are copied as text while the dialog is open, since its controls are gone when
    // the comparison is made.
    script.run([&] {
      frmSubSuperBox& d = dialog();
      captions = {toUtf8(d.caption()),           toUtf8(d.chkSuper().caption()), toUtf8(d.chkSub().caption()),
                  toUtf8(d.lblOffset().caption()), toUtf8(d.butOK().caption()),   toUtf8(d.butCancel().caption())};
    });
    script.click(kCancel);
    open();
    EXPECT_EQ(captions, c.captions);
  }
}

TEST_F(SubSuperBoxTest, IsAFixedDialogCentredOnItsOwnerWhichIsActiveAgainAfterwards) {
  // The dialog is opened from a button of a second form, so that it has an owner to be centred on
  // and to return to. Its modal call runs inside the editor's own, and the script goes on feeding
  // both.
  ui::Form editor{ui.desktop, "frmEditor", ui::BorderStyle::Sizable, [this](ui::Form& f) {
                    f.move({1200, 900, 12000, 8000});
                    f.add<ui::CommandButton>("butSubSuper").Click = [this] { open(); };
                  }};
  std::vector<std::string> activations;
  editor.Activate = [&] { activations.push_back("editor"); };
  std::vector<ui::Rect> bounds;
  bool taskbar = true;
  script.click("frmEditor.butSubSuper").run([&] {
    frmSubSuperBox& d = dialog();
    taskbar = d.showInTaskbar();
    bounds.push_back(d.bounds());
    bounds.push_back({0, 0, d.scaleWidth(), d.scaleHeight()});
    // The order of these names must match the expected rectangles below, which carry no names of
    // their own.
    for (const char* name : {"chkSuper", "lblOffset", "txtOffset", "chkSub", "butOK", "butCancel"})
      bounds.push_back(d.control(name).bounds());
  });
  // The editor has to be closed as well, otherwise its showModal() would not return.
  script.click(kCancel).close("frmEditor");
  editor.showModal();
  // The position follows from the owner at 1200, 900 with 12000 by 8000: 1200 + (12000 - 4140) / 2
  // = 5130 and 900 + (8000 - 2220) / 2 = 3790.
  EXPECT_EQ(bounds, (std::vector<ui::Rect>{{5130, 3790, 4140, 2220},  // 90 x 390 of fixed frame
                                           {0, 0, 4050, 1830},
                                           {480, 360, 1215, 255},
                                           {600, 720, 855, 255},
                                           {1560, 675, 495, 330},
                                           {480, 1080, 1095, 255},
                                           {2640, 120, 1215, 375},
                                           {2640, 600, 1215, 375}}));
  EXPECT_FALSE(taskbar);
  // The first activation comes from showing the editor, the second from the dialog's closing.
  EXPECT_EQ(activations, (std::vector<std::string>{"editor", "editor"}));
}

TEST_F(SubSuperBoxTest, TakesThePlatformsDialogFontAndOpensWithoutOne) {
  auto named = std::make_shared<platform::fakes::FakeFontService>();
  named->guiFont = u"Tahoma";
  const std::vector<std::pair<std::shared_ptr<platform::FontService>, std::string>> cases{
      {named, "Tahoma"},
      {std::make_shared<NoDialogFont>(), "MS Sans Serif"},  // the design font stays
  };
  for (const auto& [service, face] : cases) {
    SCOPED_TRACE(face);
    // The fixture's service is replaced before open(), which passes on whichever one is set at
    // that moment.
    fonts = service;
    std::vector<std::string> faces;
    script.run([&] {
      frmSubSuperBox& d = dialog();
      faces.push_back(toUtf8(d.fontName()));
      for (ui::Control* control : d.controls()) faces.push_back(toUtf8(control->fontName()));
    });
    script.click(kCancel);
    open();
    // Seven faces are the form's own and those of its six controls, so a control that kept a
    // different font would show up.
    EXPECT_EQ(faces, std::vector<std::string>(7, face));
  }
}

}  // namespace
}  // namespace zeltapj::editor
