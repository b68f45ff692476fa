// Tests of forms: loading on first touch, frames and inner areas, Resize, unloading and its reasons.
#include "UiFixture.h"

#include "automation/Error.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"

namespace zeltapj::ui {
namespace {

using testing::UiTest;

class FormTest : public UiTest {};

TEST_F(FormTest, LoadsOnFirstTouchAndComesBackAsDesignedAfterUnload) {
  int loads = 0;
  // The form keeps this builder and runs it again at the next load, which is how the designed
  // caption returns.
  Form form(ui.desktop, "frmA", BorderStyle::Sizable, [](Form& self) {
    self.add<Label>("lblInfo", {100, 100, 2000, 255}).setCaption(u"Slide : ");
  });
  // Set on the form itself, not by the builder, so the handler survives an unload and counts the
  // second load too.
  form.Load = [&] { ++loads; };
  EXPECT_FALSE(form.isLoaded());
  EXPECT_TRUE(form.controls().empty());

  EXPECT_FLOAT_EQ(form.width(), 4800);  // a property read loads the form
  EXPECT_TRUE(form.isLoaded());
  EXPECT_EQ(loads, 1);
  auto& label = form.controlAs<Label>("lblInfo");
  label.setCaption(u"Slide : 3");
  form.setCaption(u"Changed");
  // Loading a loaded form does nothing: no Load event, and the changed captions stay.
  form.load();
  EXPECT_EQ(loads, 1);

  EXPECT_TRUE(form.unload());
  EXPECT_FALSE(form.isLoaded());
  // find() looks without loading and gives null, whereas control() and controlAs() load the form
  // first. The label reference taken above must not be used after the unload.
  EXPECT_EQ(form.find("lblInfo"), nullptr);
  EXPECT_EQ(form.controlAs<Label>("lblInfo").caption(), u"Slide : ");  // touching a control loads again
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(form.caption(), u"frmA");
  EXPECT_EQ(ui.user->log(), (std::vector<std::string>{"loaded frmA", "unloaded frmA", "loaded frmA"}));
}

TEST_F(FormTest, FailedLoadLeavesTheFormUnloaded) {
  bool fail = true;
  Form form(ui.desktop, "frmA", BorderStyle::Sizable, [](Form& self) { self.add<Label>("lbl"); });
  form.Load = [&] {
    // Load runs after the builder, so the label already exists when this throws and has to be
    // removed again.
    if (fail) throw automation::Error(429);
  };
  EXPECT_THROW(form.load(), automation::Error);
  EXPECT_FALSE(form.isLoaded());
  EXPECT_EQ(form.find("lbl"), nullptr);
  fail = false;
  // A failed load is not remembered: the next touch tries again from the start.
  EXPECT_NO_THROW((void)form.control("lbl"));
  EXPECT_TRUE(form.isLoaded());
}

TEST_F(FormTest, DesignMistakesAndMissingControlsAreReported) {
  Form form(ui.desktop, "frmA", BorderStyle::Sizable, [](Form& self) {
    self.add<Label>("lbl", {}, 0);
    // The same name is allowed twice when the indexes differ; the pair forms a control array.
    self.add<Label>("lbl", {}, 1);
  });
  // Controls can be added during the build alone, so a call from outside is refused.
  EXPECT_THROW(form.add<Label>("late"), FormDesignError);
  try {
    (void)form.control("lbl", 2);
    FAIL();
  } catch (const automation::Error& e) {
    EXPECT_EQ(e.number(), 730);
  }
  Form twice(ui.desktop, "frmB", BorderStyle::Sizable, [](Form& self) {
    self.add<Label>("lbl");
    self.add<Label>("lbl");
  });
  // The duplicate has no index to tell it apart. It surfaces at load, since constructing the form
  // does not run the builder.
  EXPECT_THROW(twice.load(), FormDesignError);
  EXPECT_FALSE(twice.isLoaded());
  // The control exists but is a Label, so asking for another type counts as a design error, not as
  // a missing control.
  EXPECT_THROW((void)form.controlAs<CommandButton>("lbl", 0), FormDesignError);
}

TEST_F(FormTest, InnerAreaIsTheOuterFrameLessTheBorderStyle) {
  struct Case {
    BorderStyle style;
    int twipsPerPixel;
    float frameWidth, frameHeight;
  };
  // Frames are fixed in pixels and scale with the twips. Sizable takes 8 by 28 pixels: 120 by 420
  // at 15 twips, 96 by 336 at 12. FixedDialog takes 6 by 26, so 120 by 520 at 20.
  const Case cases[] = {
      {BorderStyle::Sizable, 15, 120, 420},        {BorderStyle::FixedDialog, 15, 90, 390},
      {BorderStyle::FixedToolWindow, 15, 90, 330}, {BorderStyle::SizableToolWindow, 15, 120, 360},
      {BorderStyle::None, 15, 0, 0},               {BorderStyle::FixedSingle, 15, 90, 390},
      {BorderStyle::Sizable, 12, 96, 336},         {BorderStyle::FixedDialog, 20, 120, 520},
  };
  for (const Case& c : cases) {
    ui.desktop.screen().setTwipsPerPixel(c.twipsPerPixel, c.twipsPerPixel);
    Form form(ui.desktop, "frmA", c.style, nullptr);
    form.move({0, 0, 7500, 5000});
    EXPECT_FLOAT_EQ(form.scaleWidth(), 7500 - c.frameWidth) << static_cast<int>(c.style) << " " << c.twipsPerPixel;
    EXPECT_FLOAT_EQ(form.scaleHeight(), 5000 - c.frameHeight) << static_cast<int>(c.style) << " " << c.twipsPerPixel;
    // The reverse direction: the inner size is given and the frame is added, so a Sizable form at
    // 15 twips becomes 4170 wide.
    form.setClientSize(4050, 1830);
    EXPECT_FLOAT_EQ(form.width(), 4050 + c.frameWidth);
    EXPECT_FLOAT_EQ(form.scaleHeight(), 1830);
  }
}

TEST_F(FormTest, ResizeRunsOnEverySizeChangeAndOnTheFirstShowing) {
  Form form(ui.desktop, "frmA", BorderStyle::Sizable, nullptr);
  std::vector<float> widths;
  form.Resize = [&] {
    widths.push_back(form.width());
    // Setting the width here raises Resize again from within itself. The recursion ends because
    // 5000 is not below 5000, and recording first puts 4000 ahead of 5000.
    if (form.width() < 5000) form.setWidth(5000);  // a minimum, as a layout keeps one
  };
  form.setWidth(6000);
  form.setLeft(300);  // moving is no resize
  // Assigning the width it already has raises nothing.
  form.setWidth(6000);
  form.setWidth(4000);
  EXPECT_EQ(widths, (std::vector<float>{6000, 4000, 5000}));
  form.show();
  form.hide();
  form.show();
  EXPECT_EQ(widths.size(), 4u);  // once more for the first showing only
  EXPECT_FLOAT_EQ(form.width(), 5000);
  EXPECT_FLOAT_EQ(form.left(), 300);
}

TEST_F(FormTest, QueryUnloadGetsTheReasonAndCanCancel) {
  Form owner(ui.desktop, "frmOwner", BorderStyle::Sizable, nullptr);
  Form dialog(ui.desktop, "frmDialog", BorderStyle::FixedDialog, nullptr);
  // Both forms' handlers read this when they run, so changing it alters the next answer without
  // new handlers.
  std::int16_t cancelNext = 0;
  for (Form* f : {&owner, &dialog}) {
    // f is captured by value because the loop variable is gone by the time the handler runs.
    f->QueryUnload = [&, f](std::int16_t& cancel, std::int16_t mode) {
      events.push_back(f->name() + " query " + std::to_string(mode));
      cancel = cancelNext;
    };
    f->Unload = [&, f](std::int16_t&) { events.push_back(f->name() + " unload"); };
  }

  owner.load();
  cancelNext = 1;
  EXPECT_FALSE(owner.unload());
  EXPECT_TRUE(owner.isLoaded());
  cancelNext = 0;
  EXPECT_TRUE(owner.unload(UnloadMode::vbAppWindows));
  // A plain unload() reports mode 1. The cancelled attempt stops after its query, so there is a
  // single Unload.
  EXPECT_EQ(events, (std::vector<std::string>{"frmOwner query 1", "frmOwner query 2", "frmOwner unload"}));

  // The close box, and an owner going away under its modal dialog.
  events.clear();
  // showModal blocks inside this step, so the next step is taken by the dialog's own loop and
  // unloads the owner beneath it.
  script.run([&] { dialog.showModal(); });
  script.run([&] { EXPECT_TRUE(owner.unload()); });
  owner.show();
  ui.desktop.deliverPendingInput();
  // The dialog goes first, with mode 5 for an owner going away, and the owner is asked after that.
  EXPECT_EQ(events, (std::vector<std::string>{"frmDialog query 5", "frmDialog unload", "frmOwner query 1",
                                              "frmOwner unload"}));
  EXPECT_FALSE(dialog.isLoaded());

  events.clear();
  owner.show();
  script.close("frmOwner");
  ui.desktop.deliverPendingInput();
  EXPECT_EQ(events, (std::vector<std::string>{"frmOwner query 0", "frmOwner unload"}));
}

// Uses no fixture, because the desktop has to be destroyed while the form is still alive.
TEST(FormOutlivingItsDesktop, IsUnloadedQuietlyAndRefusesToLoadAgain) {
  auto clock = std::make_shared<platform::fakes::FakeClock>();
  auto ui = std::make_unique<HeadlessUi>(clock);
  bool unloadRan = false;
  Form form(ui->desktop, "frmA", BorderStyle::Sizable, [](Form& f) { f.add<Label>("lbl"); });
  form.Unload = [&](std::int16_t&) { unloadRan = true; };
  form.show();
  // Destroys the desktop, which unloads the form without running its Unload handler.
  ui.reset();
  EXPECT_FALSE(form.isLoaded());
  EXPECT_FALSE(unloadRan);
  EXPECT_THROW(form.load(), FormDesignError);
}

TEST_F(FormTest, UnloadEventCanCancelTooAndUnloadInsideItIsRefused) {
  Form form(ui.desktop, "frmA", BorderStyle::Sizable, nullptr);
  // Starts as true, so the later check fails unless the inner unload really returned false.
  bool nested = true;
  form.Unload = [&](std::int16_t& cancel) {
    // The inner call returns false without raising Unload again; otherwise this handler would call
    // itself without end.
    nested = form.unload();
    cancel = 1;
  };
  form.show();
  EXPECT_FALSE(form.unload());
  EXPECT_FALSE(nested);
  EXPECT_TRUE(form.isLoaded());
  EXPECT_TRUE(form.isVisible());
}

}  // namespace
}  // namespace zeltapj::ui
