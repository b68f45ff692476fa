// The editor window's layout over a table of window sizes: minimum size, the toolbars in one
// or two rows, the colour bar, the palette's place and the two boxes.
#include "EditorFixture.h"

namespace zeltapj::editor::testing {
namespace {

// A sizable frame adds 8 px across and 28 px down at 15 twips per pixel.
constexpr float kFrameX = 120;
constexpr float kFrameY = 420;

struct LayoutCase {
  const char* name;
  float innerWidth, innerHeight;  // asked for
  float w;                        // inner width after the minimum
  float lxWidth, ppLeft, ppTop, ppWidth;
  float paletteLeft, paletteTop;
  float sourceTop, boxHeight, targetTop;
};

// Colour button: 3300 (font and size) + 8 px separator + 6 buttons of 23 px + 8 px = 5610.
// T = ToolsPP top + 390, B = H - 270; box height (B - T - 150) / 2.
const LayoutCase kCases[] = {
    {"stacked at 15420", 15420, 4580, 15420, 15420, 0, 390, 15420, 5610, 780, 830, 1690, 2570},
    {"one row above 15420", 15421, 4580, 15421, 6945, 6945, 0, 8476, 12555, 390, 440, 1885, 2375},
    {"7000 cuts ToolsPP off", 7000, 4580, 7000, 7000, 0, 390, 8475, 7000 - 2370, 780, 830, 1690, 2570},
    {"below the minimum", 3000, 1000, 5000 - kFrameX, 6945, 0, 390, 8475, 5000 - kFrameX - 2370, 780, 830,
     (3000 - kFrameY - 270 - 780 - 150) / 2, 830 + (3000 - kFrameY - 270 - 780 - 150) / 2 + 50},
    {"an odd height halves the boxes", 9000, 4581, 9000, 9000, 0, 390, 9000, 5610, 780, 830, 1690.5, 2570.5},
    // T and B are rounded, halves to even: H 4580.5 gives B 4310.5, which becomes 4310.
    {"half-twip height", 9000, 4580.5f, 9000, 9000, 0, 390, 9000, 5610, 780, 830, 1690, 2570},
};

class Layout : public EditorTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layout, PlacesTheToolbarsPaletteAndBoxes) {
  const LayoutCase& c = GetParam();
  frmPPWindow& w = window();
  w.load();
  w.ShowColours();
  w.setClientSize(c.innerWidth, c.innerHeight);

  EXPECT_FALSE(w.PicColours().visible()) << "every resize closes the palette";
  EXPECT_EQ(w.scaleWidth(), c.w);
  EXPECT_GE(w.width(), frmPPWindow::kMinWidth);
  EXPECT_GE(w.height(), frmPPWindow::kMinHeight);
  EXPECT_EQ(w.ToolsLX().bounds(), (ui::Rect{0, 0, c.lxWidth, 390}));
  EXPECT_EQ(w.ToolsPP().bounds(), (ui::Rect{c.ppLeft, c.ppTop, c.ppWidth, 390}));
  EXPECT_EQ(w.ToolsPP().button(u"Colour").left(), 5610);
  EXPECT_EQ(w.ColBlock().bounds(), (ui::Rect{5610 + 75, 30 + 240, 165, 30}));
  EXPECT_EQ(w.PicColours().left(), c.paletteLeft);
  EXPECT_EQ(w.PicColours().top(), c.paletteTop);
  const float h = w.scaleHeight();
  EXPECT_EQ(w.BottomHolder().bounds(), (ui::Rect{0, h - 270, c.w, 270}));
  EXPECT_EQ(w.SourceSlot().bounds(), (ui::Rect{50, c.sourceTop, c.w - 100, c.boxHeight}));
  EXPECT_EQ(w.TargetSlot().bounds(), (ui::Rect{50, c.targetTop, c.w - 100, c.boxHeight}));
  EXPECT_EQ(w.TargetText().clientWidth(), static_cast<std::int32_t>(c.w - 100));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, Layout, ::testing::ValuesIn(kCases), [](const auto& test) {
  std::string name = test.param.name;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

TEST_F(EditorTest, PixelDistancesFollowTheScreen) {
  struct Case {
    int px, py;  // twips per pixel across and down
  };
  // Across and down differ on the second screen, which tells the two apart: the colour bar's
  // offsets are both counted across, its height down.
  for (const Case c : {Case{12, 12}, Case{15, 20}}) {
    SCOPED_TRACE(std::to_string(c.px) + " x " + std::to_string(c.py));
    ui.desktop.screen().setTwipsPerPixel(c.px, c.py);
    frmPPWindow& w = window();
    w.load();
    const float px = static_cast<float>(c.px);
    const float py = static_cast<float>(c.py);
    EXPECT_EQ(w.PicColours().width(), 158 * px);
    EXPECT_EQ(w.PicColours().height(), 55 * py);
    EXPECT_EQ(w.ToolsPP().button(u"Colour").left(), 3300 + 8 * px * 2 + 6 * 23 * px);
    const float colourLeft = w.ToolsPP().button(u"Colour").left();
    const float colourTop = w.ToolsPP().button(u"Colour").top();
    EXPECT_EQ(colourTop, 2 * py);
    EXPECT_EQ(w.ColBlock().bounds(), (ui::Rect{colourLeft + 5 * px, colourTop + 16 * px, 11 * px, 2 * py}));
    w.ShowColours();
    EXPECT_EQ(w.ColBlock().bounds(), (ui::Rect{colourLeft + 6 * px, colourTop + 17 * px, 11 * px, 2 * py}));
    EXPECT_EQ(w.ColourPatch(9).left(), (18 * 1 + 9) * px);
    EXPECT_EQ(w.ColourPatch(9).top(), 33 * py);
    seat->unload();
  }
}

}  // namespace
}  // namespace zeltapj::editor::testing
