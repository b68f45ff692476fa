// The PowerPoint stand-in's Office command bars: the built-in bars, adding and deleting bars
// and controls, the controls' properties and their refusals, PasteFace from the clipboard,
// Execute and a user's clicks running macros, and what ends with PowerPoint.
#include <gtest/gtest.h>

#include "addin/MacroProject.h"
#include "automation/Conversions.h"
#include "automation/Error.h"
#include "automation/Object.h"
#include "automation/InProcessRuntime.h"
#include "platform/InProcessClipboard.h"
#include "platform/fakes/FakeFileSystem.h"
#include "powerpoint/CommandBarErrors.h"
#include "powerpoint/PowerPoint.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zeltapj::peers::powerpoint {
namespace {

using automation::BStr;
using automation::ObjectPtr;
using automation::Variant;

// The same path has to reach the file system, placeAddinFile and installAddin, or the add-in file
// and its macro project would not be matched up.
constexpr const char16_t* kAddinPath = u"C:\\Zelta\\Templates\\ZeltaJ.ppa";

// Returns the automation error number, or 0 when the call succeeds, so tables can hold 0 for
// success. Exceptions of other types pass through and fail the test.
std::int32_t errorNumberOf(auto&& f) {
  try {
    f();
  } catch (const automation::Error& e) {
    return e.number();
  }
  return 0;
}

// A 16 x 16 bitmap with `bits` bits a pixel: headers, palette and rows of zeros.
std::string bitmap(std::uint16_t bits) {
  // Bitmap rows are padded to whole 4-byte units: 16 pixels at 4 bits take 8 bytes, at 24 bits 48.
  const std::uint32_t rowBytes = (16u * bits + 31) / 32 * 4;
  // Up to 8 bits, a palette of 4 bytes for each of the 2^bits colours follows the headers, 64
  // bytes at 4 bits. Deeper bitmaps have none.
  const std::uint32_t paletteBytes = bits <= 8 ? 4u << bits : 0;
  // The pixels start after the 14-byte file header, the 40-byte info header and the palette: at
  // byte 118 for 4 bits, 54 for 24 bits.
  const std::uint32_t offset = 14 + 40 + paletteBytes;
  std::string out = "BM";
  // Writes the low byte first, as the bitmap format requires, whatever the byte order of the
  // machine.
  const auto put = [&](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  // The size of the whole file, 54 + 768 = 822 bytes for the 24-bit bitmap.
  put(offset + rowBytes * 16, 4);
  put(0, 4);
  put(offset, 4);
  for (std::uint32_t v : {40u, 16u, 16u}) put(v, 4);
  put(1, 2);
  put(bits, 2);
  // Six zero fields fill the info header up to its 40 bytes. Zero in the first of them means
  // uncompressed pixels.
  for (int i = 0; i < 6; ++i) put(0, 4);
  out.append(paletteBytes + rowBytes * 16, '\0');
  return out;
}

// Gives each test a fresh, running PowerPoint with the add-in installed and one macro defined. The
// tests act through automation objects as a client would, and look into powerPoint directly to
// check the state behind them.
class CommandBarsTest : public ::testing::Test {
 protected:
  // The file is put in place and tied to its macro project before PowerPoint starts and installs
  // it. The macro returns "opened", which lets a test see that a result travels back to the
  // caller.
  CommandBarsTest() {
    files->addFile(kAddinPath);
    powerPoint.placeAddinFile(kAddinPath, project);
    powerPoint.start(runtime);
    powerPoint.installAddin(kAddinPath);
    project->define(u"modMain", u"PPWinOpen", 0, [](std::span<Variant>) { return Variant(u"opened"); });
  }

  // The application is looked up in the runtime at each call, so after a restart this yields the
  // bars of the new run and not those of the ended one.
  [[nodiscard]] ObjectPtr bars() const {
    return automation::cObj(automation::get(runtime.getObject(u"PowerPoint.Application"), u"CommandBars"));
  }
  [[nodiscard]] ObjectPtr bar(Variant index) const { return automation::cObj(automation::call(bars(), u"Item", {index})); }
  [[nodiscard]] static ObjectPtr controls(const ObjectPtr& owner) {
    return automation::cObj(automation::get(owner, u"Controls"));
  }
  // Add takes type, id, parameter, before and temporary by position, so the three in the middle
  // are passed as missing to reach the last.
  [[nodiscard]] static ObjectPtr add(const ObjectPtr& owner, std::int32_t type, bool temporary = true) {
    return automation::cObj(automation::call(controls(owner), u"Add",
                                             {Variant(type), Variant::missing(), Variant::missing(),
                                              Variant::missing(), Variant(temporary)}));
  }
  [[nodiscard]] int openCalls() const { return project->calls(u"modMain", u"PPWinOpen"); }

  automation::InProcessRuntime runtime;
  std::shared_ptr<platform::fakes::FakeFileSystem> files = std::make_shared<platform::fakes::FakeFileSystem>();
  std::shared_ptr<platform::InProcessClipboard> clipboard = std::make_shared<platform::InProcessClipboard>();
  std::shared_ptr<addin::MacroProject> project = std::make_shared<addin::MacroProject>(u"ZeltaJ");
  // Declared last because its initialiser uses files and clipboard, and members are built in the
  // order of declaration. It is also destroyed first, while the runtime still exists.
  PowerPoint powerPoint{files, clipboard};
};

TEST_F(CommandBarsTest, TheMenuBarIsItemOneAndTheStandardToolbarIsFoundByNameInAnyCase) {
  // Collections count from one, so index 0 is among the refused values below.
  const ObjectPtr menuBar = bar(Variant(std::int32_t{1}));
  EXPECT_EQ(automation::get(menuBar, u"Name"), Variant(u"Menu Bar"));
  EXPECT_EQ(automation::get(menuBar, u"Type"), Variant(std::int32_t{1}));
  const ObjectPtr file = automation::cObj(automation::call(controls(menuBar), u"Item", {Variant(std::int32_t{1})}));
  EXPECT_EQ(file->typeName(), u"CommandBarPopup");
  EXPECT_EQ(automation::get(file, u"Caption"), Variant(u"&File"));

  for (const char16_t* name : {u"Standard", u"STANDARD", u"standard"}) {
    const ObjectPtr standard = bar(Variant(name));
    EXPECT_EQ(automation::get(standard, u"Name"), Variant(u"Standard"));
    EXPECT_EQ(automation::get(standard, u"Visible"), Variant(true));
  }
  const ObjectPtr open = automation::cObj(automation::call(controls(bar(Variant(u"Standard"))), u"Item", {Variant(u"open")}));
  EXPECT_EQ(open->typeName(), u"CommandBarButton");
  EXPECT_EQ(automation::get(open, u"BuiltIn"), Variant(true));

  // The count gives the first index past the end. The other refused values are zero, a fraction,
  // which must not be rounded to a valid index, and an unknown name.
  const std::int32_t count = automation::cLng(automation::get(bars(), u"Count"));
  for (const Variant& missing : {Variant(std::int32_t{0}), Variant(count + 1), Variant(1.5), Variant(u"Nowhere")})
    EXPECT_EQ(errorNumberOf([&] { (void)bar(missing); }), automation::errc::InvalidProcedureCall);
}

TEST_F(CommandBarsTest, AddMakesAHiddenBarOnceForEachNameAndOnlyOwnBarsCanBeDeleted) {
  const ObjectPtr tools = automation::cObj(
      automation::call(bars(), u"Add", {Variant(u"Zelta J Tools"), Variant(std::int32_t{4}), Variant(false), Variant(true)}));
  EXPECT_EQ(automation::get(tools, u"Visible"), Variant(false));
  EXPECT_EQ(automation::get(tools, u"Position"), Variant(std::int32_t{4}));
  automation::put(tools, u"Position", Variant(std::int32_t{1}));
  // Read from the bar itself, not through automation, to show that the put reached the shared
  // state.
  EXPECT_EQ(powerPoint.commandBars().bars().back()->position, 1);
  // A new bar goes to the end of the list, so its one-based index equals the number of bars.
  EXPECT_EQ(automation::get(tools, u"Index"), Variant(static_cast<std::int32_t>(powerPoint.commandBars().bars().size())));

  struct Refused {
    const char* what;
    std::function<void()> call;
  };
  // The calls are wrapped in lambdas so that each runs only inside errorNumberOf. The first row
  // shows that names are compared without regard to case, as in the lookup by name.
  const std::vector<Refused> refused{
      {"a name taken, in another case",
       [&] { (void)automation::call(bars(), u"Add", {Variant(u"zelta j tools"), Variant(std::int32_t{4})}); }},
      {"a position beyond popup", [&] { (void)automation::call(bars(), u"Add", {Variant(u"X"), Variant(std::int32_t{6})}); }},
      {"a docked position out of range", [&] { automation::put(tools, u"Position", Variant(std::int32_t{5})); }},
      {"renaming a built-in bar", [&] { automation::put(bar(Variant(u"Standard")), u"Name", Variant(u"Mine")); }},
  };
  for (const Refused& r : refused) EXPECT_EQ(errorNumberOf(r.call), automation::errc::InvalidProcedureCall) << r.what;

  // Deleting a built-in bar reports a failed method, not an invalid argument: the call is well
  // formed but not allowed on this bar.
  EXPECT_EQ(errorNumberOf([&] { (void)automation::call(bar(Variant(u"Standard")), u"Delete"); }), errors::kMethodFailed);
  // The client still holds its object after the delete. The object stays a valid pointer, but
  // using it must give an error.
  automation::call(tools, u"Delete");
  EXPECT_FALSE(powerPoint.commandBars().bar(u"Zelta J Tools"));
  EXPECT_EQ(errorNumberOf([&] { (void)automation::get(tools, u"Name"); }), errors::kMethodFailed);
}

TEST_F(CommandBarsTest, ControlsKeepTheirPropertiesAndRefuseValuesOfficeDoesNotHave) {
  const ObjectPtr menuBar = bar(Variant(std::int32_t{1}));
  // Type 10 makes a popup and type 1 a button, as the type names show. The button goes inside the
  // popup, which the deletion at the end relies on.
  const ObjectPtr popup = add(menuBar, 10);
  EXPECT_EQ(popup->typeName(), u"CommandBarPopup");
  const ObjectPtr button = add(popup, 1);
  EXPECT_EQ(button->typeName(), u"CommandBarButton");
  const std::vector<std::pair<const char16_t*, Variant>> properties{
      {u"Caption", Variant(u"&Open")},  {u"Tag", Variant(u"KORVAL")},   {u"OnAction", Variant(u"ZeltaJ!modMain.PPWinOpen")},
      {u"BeginGroup", Variant(true)},   {u"Visible", Variant(false)},   {u"Enabled", Variant(false)},
      {u"Style", Variant(std::int32_t{3})}, {u"State", Variant(std::int32_t{-1})}, {u"TooltipText", Variant(u"Opens")},
  };
  // The tip is the caption until one of its own is set.
  automation::put(button, u"Caption", Variant(u"&Open"));
  // This has to come before the loop, which gives the button a tip of its own and so ends the link
  // with the caption.
  EXPECT_EQ(automation::get(button, u"TooltipText"), Variant(u"&Open"));
  // Each value is read back straight after its put, so a property that drops or converts its value
  // is named in the failure.
  for (const auto& [name, value] : properties) {
    automation::put(button, name, value);
    EXPECT_EQ(automation::get(button, name), value) << automation::toUtf8(name);
  }
  // A popup has no button face, style or state.
  EXPECT_EQ(errorNumberOf([&] { automation::put(popup, u"Style", Variant(std::int32_t{1})); }), automation::errc::MemberNotFound);
  // A missing member is a different error from a refused value: here the popup has no such method
  // at all, whatever the arguments.
  EXPECT_EQ(errorNumberOf([&] { (void)automation::call(popup, u"PasteFace"); }), automation::errc::MemberNotFound);

  struct Refused {
    const char* what;
    std::function<void()> call;
  };
  // The popup holds one button throughout, which makes Before 3 and Item 2 out of range. The Item
  // row comes last, so it also fails if a refused Add left a control behind.
  const std::vector<Refused> refused{
      {"style 4", [&] { automation::put(button, u"Style", Variant(std::int32_t{4})); }},
      {"state 1", [&] { automation::put(button, u"State", Variant(std::int32_t{1})); }},
      {"an edit box", [&] { (void)add(popup, 2); }},
      {"id 0", [&] { (void)automation::call(controls(popup), u"Add", {Variant(std::int32_t{1}), Variant(std::int32_t{0})}); }},
      {"before beyond the end",
       [&] { (void)automation::call(controls(popup), u"Add", {Variant(std::int32_t{1}), Variant(std::int32_t{1}), Variant::missing(), Variant(std::int32_t{3})}); }},
      {"an item beyond the list", [&] { (void)automation::call(controls(popup), u"Item", {Variant(std::int32_t{2})}); }},
  };
  for (const Refused& r : refused) EXPECT_EQ(errorNumberOf(r.call), automation::errc::InvalidProcedureCall) << r.what;

  // Before places the new control; Index follows the list.
  const ObjectPtr first = automation::cObj(automation::call(
      controls(popup), u"Add", {Variant(std::int32_t{1}), Variant(std::int32_t{1}), Variant::missing(), Variant(std::int32_t{1})}));
  // The new control takes the first place and pushes the button from 1 to 2, so an index must be
  // worked out from the list and not stored at creation.
  EXPECT_EQ(automation::get(first, u"Index"), Variant(std::int32_t{1}));
  EXPECT_EQ(automation::get(button, u"Index"), Variant(std::int32_t{2}));

  // Deleting the popup takes its children with it: the button was never deleted itself, yet its
  // object fails too.
  automation::call(popup, u"Delete");
  EXPECT_EQ(errorNumberOf([&] { (void)automation::get(button, u"Caption"); }), errors::kMethodFailed);
  EXPECT_EQ(errorNumberOf([&] { (void)automation::get(controls(popup), u"Count"); }), errors::kMethodFailed);
}

TEST_F(CommandBarsTest, PasteFaceTakesTheBitmapOnTheClipboardAndFailsWithoutOne) {
  // The button is added at the end of the toolbar, which is why the checks below find it as the
  // last control.
  const ObjectPtr button = add(bar(Variant(u"Standard")), 1);
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::int32_t error;
    std::int32_t bits;
  };
  // The text row holds "BM", the first two bytes of a bitmap, yet text is no picture. The short
  // row keeps 300 of 822 bytes, so its headers are whole but pixels are missing, and checking the
  // headers alone would not catch it.
  const std::vector<Case> cases{
      {"an empty clipboard", [&] { clipboard->clear(); }, errors::kMethodFailed, 0},
      {"only text", [&] { clipboard->clear(); clipboard->setText(u"BM"); }, errors::kMethodFailed, 0},
      {"a picture that is no bitmap", [&] { clipboard->setPicture("\x89PNG...."); }, errors::kMethodFailed, 0},
      {"a bitmap cut short", [&] { clipboard->setPicture(bitmap(24).substr(0, 300)); }, errors::kMethodFailed, 0},
      {"a 16-colour bitmap", [&] { clipboard->setPicture(bitmap(4)); }, 0, 4},
      {"a 24-bit bitmap", [&] { clipboard->setPicture(bitmap(24)); }, 0, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing the face first makes sure that whatever is found afterwards came from this row's
    // paste.
    powerPoint.commandBars().bar(u"Standard")->controls.back()->face.reset();
    c.arrange();
    EXPECT_EQ(errorNumberOf([&] { (void)automation::call(button, u"PasteFace"); }), c.error);
    const auto& face = powerPoint.commandBars().bar(u"Standard")->controls.back()->face;
    // Zero stands for no face, so a failed paste must also leave the button without one.
    EXPECT_EQ(face ? face->bitsPerPixel : 0, c.bits);
    if (face) {
      // The face keeps the picture bytes exactly as they were on the clipboard.
      EXPECT_EQ(face->pictureBytes, *clipboard->picture());
    }
  }
}

TEST_F(CommandBarsTest, ExecuteAndAUsersClickRunTheOnActionMacroThroughRun) {
  const ObjectPtr menu = add(bar(Variant(std::int32_t{1})), 10);
  // The ampersand marks the access key and is part of the caption, so the menu paths below must
  // spell it the same way.
  automation::put(menu, u"Caption", Variant(u"Korva&l"));
  const ObjectPtr item = add(menu, 1);
  automation::put(item, u"Caption", Variant(u"&Open"));
  automation::put(item, u"OnAction", Variant(u"ZeltaJ!modMain.PPWinOpen"));

  automation::call(item, u"Execute");
  EXPECT_EQ(openCalls(), 1);
  // The path names the captions from the menu bar down, and the result is the shared node itself,
  // which the test keeps while it changes the control through automation.
  const std::shared_ptr<ControlNode> node = powerPoint.menuItem({u"Korva&l", u"&Open"});
  ASSERT_TRUE(node);
  EXPECT_EQ(powerPoint.click(node), Variant(u"opened"));
  EXPECT_EQ(openCalls(), 2);
  // Execute and the click must both leave an entry here with the full macro name, which shows that
  // both go through Run.
  EXPECT_EQ(powerPoint.macroRuns(), (std::vector<BStr>{u"ZeltaJ!modMain.PPWinOpen", u"ZeltaJ!modMain.PPWinOpen"}));
  // Opening the menu runs nothing.
  EXPECT_EQ(powerPoint.click(powerPoint.menuItem({u"Korva&l"})), Variant());

  // What a user cannot reach cannot be clicked, and a disabled control does not execute.
  automation::put(item, u"Enabled", Variant(false));
  EXPECT_FALSE(powerPoint.clickable(*node));
  // An impossible click is a mistake in the test that makes it, so it throws a logic_error and not
  // an automation error that client code might handle.
  EXPECT_THROW((void)powerPoint.click(node), std::logic_error);
  // Execute comes from a client, so the same disabled control answers it with an automation error.
  EXPECT_EQ(errorNumberOf([&] { (void)automation::call(item, u"Execute"); }), errors::kMethodFailed);
  automation::put(item, u"Enabled", Variant(true));
  automation::put(menu, u"Visible", Variant(false));
  // The item is enabled again, but its hidden menu puts it out of reach, so the parents count as
  // well as the control itself.
  EXPECT_FALSE(powerPoint.clickable(*node));
  // Looking up the path finds nothing while the menu is hidden, although the node from before
  // still exists.
  EXPECT_FALSE(powerPoint.menuItem({u"Korva&l", u"&Open"}));
  automation::put(menu, u"Visible", Variant(true));
  EXPECT_TRUE(powerPoint.clickable(*node));

  // A macro that is not there fails as Run does.
  automation::put(item, u"OnAction", Variant(u"ZeltaJ!modMain.Nothing"));
  EXPECT_EQ(errorNumberOf([&] { (void)powerPoint.click(node); }), errors::kRefused);
  // The count is unchanged since the two good runs, so none of the refused attempts reached the
  // macro.
  EXPECT_EQ(openCalls(), 2);
}

TEST_F(CommandBarsTest, TemporaryBarsAndControlsEndWithPowerPointAndObjectsOfTheEndedRunAreDisconnected) {
  const ObjectPtr standard = bar(Variant(u"Standard"));
  // The two controls differ only in their temporary flag and tag, so the tags found after the
  // restart show which one survived. The two bars below are set apart in the same way by their
  // last argument.
  const ObjectPtr temporary = add(standard, 1, true);
  automation::put(temporary, u"Tag", Variant(u"gone"));
  const ObjectPtr permanent = add(standard, 1, false);
  automation::put(permanent, u"Tag", Variant(u"stays"));
  (void)automation::call(bars(), u"Add", {Variant(u"Temporary bar"), Variant(std::int32_t{4}), Variant(false), Variant(true)});
  (void)automation::call(bars(), u"Add", {Variant(u"Own bar"), Variant(std::int32_t{4}), Variant(false), Variant(false)});

  powerPoint.quit();
  // Even the permanent control's object is cut off, since it belongs to the ended run. The error
  // differs from the one for a deleted control, so a client can tell the two apart.
  EXPECT_EQ(errorNumberOf([&] { (void)automation::get(permanent, u"Tag"); }), errors::kDisconnected);
  powerPoint.start(runtime);
  std::vector<BStr> tags;
  // Built-in controls are left out, because they are there in every run and would hide what was
  // kept.
  for (const std::shared_ptr<ControlNode>& control : powerPoint.commandBars().bar(u"Standard")->controls)
    if (!control->builtIn) tags.push_back(control->tag);
  EXPECT_EQ(tags, std::vector<BStr>{u"stays"});
  EXPECT_FALSE(powerPoint.commandBars().bar(u"Temporary bar"));
  EXPECT_TRUE(powerPoint.commandBars().bar(u"Own bar"));
}

}  // namespace
}  // namespace zeltapj::peers::powerpoint
