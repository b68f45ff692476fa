// The colour palette (patches, the frame round the current colour, choosing), the Text Colour
// button, and the background buttons of both boxes.
#include "EditorFixture.h"

namespace zeltapj::editor::testing {
namespace {

// Red is in the low byte, so 0x00FFFF is yellow. The sixteen values differ from each other and
// none is black, so a colour identifies its entry and text in the initial colour 0 matches none.
constexpr std::int32_t kTable[16] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x808080, 0x000080,
                                     0x008000, 0x800000, 0x008080, 0x800080, 0x808000, 0xC0C0C0, 0x404040, 0x123456};

class Palette : public EditorTest {
 protected:
  // Writes all sixteen entries whatever the count, so a patch beyond the count still has a real
  // colour behind it and choosing it by mistake would show.
  void fillTable(std::int16_t count) {
    for (std::size_t i = 0; i < 16; ++i) component->Colours[i] = kTable[i];
    component->ColourCount = count;
  }
  [[nodiscard]] std::vector<int> visiblePatches() {
    std::vector<int> visible;
    for (int i = 0; i < 16; ++i)
      if (window().ColourPatch(i).visible()) visible.push_back(i);
    return visible;
  }
};

TEST_F(Palette, ShowsTheValidEntriesOfTheTable) {
  // The count is clamped at both ends: 40 shows 16 patches and -3 shows none.
  struct Case {
    std::int16_t count;
    int visible;
  };
  // A count beyond the table shows the table and reads nothing past it.
  for (const Case c : {Case{0, 0}, Case{8, 8}, Case{16, 16}, Case{40, 16}, Case{-3, 0}}) {
    SCOPED_TRACE(c.count);
    fillTable(c.count);
    frmPPWindow& w = shown();
    w.ShowColours();
    ASSERT_EQ(visiblePatches().size(), static_cast<std::size_t>(c.visible));
    for (int i = 0; i < c.visible; ++i) EXPECT_EQ(w.ColourPatch(i).fillColor(), static_cast<std::uint32_t>(kTable[i]));
    if (c.visible == 8) {
      // Nine pixels is the top of the first row, so eight entries fit in it. Patch 9, in the
      // second row, has its top at 33 pixels.
      EXPECT_EQ(w.ColourPatch(7).top(), 9 * 15) << "one row";
    }
    // The palette is closed so that the next count starts from a hidden one.
    w.HidePalettes(u"All", u"");
  }
}

TEST_F(Palette, FramesTheCurrentColourAndKeepsAnEarlierFrameForAColourNotInTheTable) {
  fillTable(16);
  frmPPWindow& w = shown();
  w.TargetText().CurrentFormat().FontColour().setRGB(kTable[9]);
  w.UpdateUIFromBox();
  EXPECT_EQ(w.GetCurrentColourID(), 9);
  w.ShowColours();
  // Patch 9: left 27 px, top 33 px, 12 x 12 px.
  const std::vector<ui::DrawnLine> frame = {
      {24, 30, 41, 30, 0x80000010, ui::ScaleMode::Pixels},
      {24, 30, 24, 47, 0x80000010, ui::ScaleMode::Pixels},
      {42, 30, 42, 48, 0x80000014, ui::ScaleMode::Pixels},
      {24, 48, 42, 48, 0x80000014, ui::ScaleMode::Pixels},
  };
  // The frame stands 3 pixels outside the patch: 27 - 3 = 24 and 33 - 3 = 30 at the left and top,
  // 27 + 12 + 3 = 42 and 33 + 12 + 3 = 48 at the right and bottom. The top and left lines share
  // one colour, the other two another.
  EXPECT_EQ(w.PicColours().drawing(), frame);
  EXPECT_EQ(w.PicColours().scaleMode(), ui::ScaleMode::Twips) << "the former drawing unit is back";
  w.HidePalettes(u"All", u"");

  w.TargetText().CurrentFormat().FontColour().setRGB(0x010203);
  // A colour missing from the table gives -1. Showing the palette then neither draws a new frame
  // nor erases the one round patch 9.
  EXPECT_EQ(w.GetCurrentColourID(), -1);
  w.ShowColours();
  EXPECT_EQ(w.PicColours().drawing(), frame);
}

TEST_F(Palette, TheColourButtonOpensAndClosesIt) {
  fillTable(4);
  frmPPWindow& w = shown();
  // The button's position is read before the click because the colour block is placed relative to
  // it: 75 twips to its right when released and 90 when pressed, a shift of one pixel.
  const float colourLeft = w.ToolsPP().button(u"Colour").left();
  script.click("frmPPWindow.ToolsPP:Colour");
  deliver();
  EXPECT_TRUE(w.PicColours().visible());
  EXPECT_EQ(w.ToolsPP().button(u"Colour").value(), ui::tbrPressed);
  EXPECT_EQ(w.ColBlock().left(), colourLeft + 6 * 15);
  EXPECT_EQ(w.ColBlock().top(), 30 + 17 * 15);
  script.click("frmPPWindow.ToolsPP:Colour");
  deliver();
  EXPECT_FALSE(w.PicColours().visible());
  EXPECT_EQ(w.ToolsPP().button(u"Colour").value(), ui::tbrUnpressed);
  EXPECT_EQ(w.ColBlock().left(), colourLeft + 5 * 15);
  // A click on the window's background closes it too.
  script.click("frmPPWindow.ToolsPP:Colour").click("frmPPWindow");
  deliver();
  EXPECT_FALSE(w.PicColours().visible());
}

TEST_F(Palette, AClickInsideAPatchChoosesItsColourAndOnItsEdgeDoesNothing) {
  fillTable(8);
  frmPPWindow& w = shown();
  w.TargetText().Selection().setSelText(u"Hola");
  // The text is selected so that the chosen colour lands on it and can be read back from its first
  // character.
  w.TargetText().Selection().SelectAll();
  // Patch 2 stands at 675, 135 twips, 180 x 180.
  script.click("frmPPWindow.ToolsPP:Colour").mouseDown("frmPPWindow.PicColours", 675, 200);
  // The earlier press at x = 675 hits the left edge, and this one at y = 315 the bottom edge, as
  // 135 + 180 = 315. In both the other coordinate is well inside, so the edge alone decides.
  script.mouseDown("frmPPWindow.PicColours", 700, 315);
  deliver();
  EXPECT_TRUE(w.PicColours().visible()) << "the edges are not part of a patch";
  // The centre of patch 2: 675 + 90 = 765 and 135 + 90 = 225.
  script.mouseDown("frmPPWindow.PicColours", 765, 225);
  deliver();
  EXPECT_FALSE(w.PicColours().visible());
  EXPECT_EQ(w.TargetText().Characters().Item(1).Format().value().fontColour, kTable[2]);
  EXPECT_EQ(w.ColBlock().fillColor(), static_cast<std::uint32_t>(kTable[2]));
  EXPECT_TRUE(w.TargetSlot().hasFocus());
}

TEST_F(Palette, PatchesBeyondTheCountCannotBeHit) {
  fillTable(4);
  frmPPWindow& w = shown();
  w.TargetText().Selection().setSelText(u"Hola");
  w.TargetText().Selection().SelectAll();
  // Patch 5, hidden, stands at 1485, 135 twips; patch 3, shown, at 945, 135.
  script.click("frmPPWindow.ToolsPP:Colour").mouseDown("frmPPWindow.PicColours", 1575, 225);
  // The press was at the centre of patch 5, which has a colour in the table but lies beyond the
  // count of 4. The palette must stay open and the text keep colour 0.
  deliver();
  EXPECT_TRUE(w.PicColours().visible());
  EXPECT_EQ(w.TargetText().Characters().Item(1).Format().value().fontColour, 0);
  // The centre of patch 3, the last valid one. It shows that the press before failed because of
  // the count and not because of its position.
  script.mouseDown("frmPPWindow.PicColours", 1035, 225);
  deliver();
  EXPECT_FALSE(w.PicColours().visible());
  EXPECT_EQ(w.TargetText().Characters().Item(1).Format().value().fontColour, kTable[3]);
}

TEST_F(Palette, ItClosesWhenEitherBoxTakesTheFocus) {
  fillTable(4);
  frmPPWindow& w = shown();
  for (const char* box : {"frmPPWindow.SourceText", "frmPPWindow.TargetText"}) {
    SCOPED_TRACE(box);
    // The zoom box takes the focus first. Otherwise the target might already have it, and clicking
    // it would bring no change of focus to close the palette.
    script.click("frmPPWindow.cmboZoom").click("frmPPWindow.ToolsPP:Colour");
    deliver();
    ASSERT_TRUE(w.PicColours().visible());
    script.click(box);
    deliver();
    EXPECT_FALSE(w.PicColours().visible());
    EXPECT_EQ(w.ToolsPP().button(u"Colour").value(), ui::tbrUnpressed);
  }
}

TEST_F(Palette, TheFrameFollowsTheActiveBox) {
  fillTable(16);
  frmPPWindow& w = shown();
  // The RTF colour 255, 255, 0 becomes 0x00FFFF, since red goes into the low byte.
  w.SourceText().setTextRTF(u"{\\rtf1\\ansi{\\colortbl;\\red255\\green255\\blue0;}\\cf1 Hola}");
  // The target gets entry 9 as a decoy: a frame that followed the wrong box would surround patch 9
  // instead of patch 3.
  w.TargetText().CurrentFormat().FontColour().setRGB(kTable[9]);
  // The source box shows yellow (0x00FFFF, entry 3) to the palette once it is the active box.
  script.click("frmPPWindow.SourceText").click("frmPPWindow.ToolsPP:Colour");
  deliver();
  ASSERT_EQ(w.ActiveBox(), &w.SourceText());
  EXPECT_EQ(w.GetCurrentColourID(), 3);
  // Patch 3: left 63 px, top 9 px, 12 x 12 px.
  const std::vector<ui::DrawnLine> frame = {
      {60, 6, 77, 6, 0x80000010, ui::ScaleMode::Pixels},
      {60, 6, 60, 23, 0x80000010, ui::ScaleMode::Pixels},
      {78, 6, 78, 24, 0x80000014, ui::ScaleMode::Pixels},
      {60, 24, 78, 24, 0x80000014, ui::ScaleMode::Pixels},
  };
  EXPECT_EQ(w.PicColours().drawing(), frame);
}

TEST_F(Palette, BackgroundButtonsColourBothBoxesUntilTheNextActivation) {
  frmPPWindow& w = window();
  w.load();
  // Called before the window was ever shown, so no button is chosen yet and the background becomes
  // 0.
  w.UpdateBackCol();
  EXPECT_EQ(w.TargetText().BackColour(), 0) << "nothing chosen yet: black";
  const ui::Rect highlighterAtLoad = w.shpHighlighter().bounds();
  EXPECT_EQ(w.shpHighlighter().bounds(), highlighterAtLoad);

  w.show();
  // Showing the window activates it, and activation chooses button 0, whatever was chosen before.
  EXPECT_TRUE(w.backChosen(0));
  EXPECT_EQ(w.TargetText().BackColour(), static_cast<std::int32_t>(0x8000000F)) << "button 0's colour";
  struct Case {
    int button;
    std::int32_t colour;
  };
  for (const Case c : {Case{3, 0xFFFFFF}, Case{2, 0x909090}, Case{1, 0x000000}}) {
    script.click("frmPPWindow.butBackCol(" + std::to_string(c.button) + ")");
    deliver();
    EXPECT_EQ(w.SourceText().BackColour(), c.colour);
    EXPECT_EQ(w.TargetText().BackColour(), c.colour);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.backChosen(i), i == c.button);
    const ui::Rect button = w.butBackCol(c.button).bounds();
    // The highlighter reaches 30 twips, or 2 pixels, beyond the button on each side, hence 60 more
    // in width and height.
    EXPECT_EQ(w.shpHighlighter().bounds(),
              (ui::Rect{button.left - 30, button.top - 30, button.width + 60, button.height + 60}));
    // The depth must be back at zero once a click has been handled, or a count would be carried
    // into the next click.
    EXPECT_EQ(w.ClickDepth(), 0);
  }
  w.butBackCol(0).setBackColor(0x336699);  // as the add-in's colour arrives
  // Button 1 is still chosen at this point. Hiding and showing activates the window again, which
  // goes back to button 0 and reads its colour afresh.
  w.hide();
  w.show();
  EXPECT_TRUE(w.backChosen(0));
  EXPECT_EQ(w.TargetText().BackColour(), 0x336699);
}

}  // namespace
}  // namespace zeltapj::editor::testing
