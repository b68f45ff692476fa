// frmPPWindow's layout: minimum size, the toolbars in one or two rows, the colour bar, the
// palette's place, the bottom panel and the two boxes between them.
#include "editor/frmPPWindow.h"

#include "automation/Conversions.h"
#include "editor/SystemColours.h"
#include "ui/Desktop.h"

#include <algorithm>
#include <utility>

namespace zeltapj::editor {

namespace {

constexpr float kToolsLXWidth = 6945;
// What the formatting toolbar needs to show all its items.
constexpr float kToolsPPWidth = 8475;
constexpr float kGap = 50;
constexpr float kPaletteGap = 30;

float rounded(float v) { return static_cast<float>(automation::roundHalfEven(v)); }

}  // namespace

void frmPPWindow::layout() {
  if (!designed_) return;
  HidePalettes(u"All", u"");
  // Each correction resizes again, which lays the window out at the corrected size.
  if (width() < kMinWidth) {
    setWidth(kMinWidth);
    return;
  }
  if (height() < kMinHeight) {
    setHeight(kMinHeight);
    return;
  }
  const float w = scaleWidth();
  const float h = scaleHeight();

  if (w > kOneRowWidth) {
    toolsLX_->setWidth(kToolsLXWidth);
    toolsPP_->setTop(0);
    toolsPP_->setLeft(toolsLX_->width());
    toolsPP_->setWidth(w - toolsLX_->width());
  } else {
    toolsLX_->setWidth(std::max(kToolsLXWidth, w));
    toolsPP_->setWidth(std::max(kToolsPPWidth, w));
    toolsPP_->setTop(toolsLX_->top() + toolsLX_->height());
    toolsPP_->setLeft(0);
  }
  placeColourBar(false);

  const ui::ToolbarButton& colour = toolsPP_->button(u"Colour");
  float paletteLeft = toolsPP_->left() + colour.left();
  const float paletteTop = toolsPP_->top() + colour.top() + colour.height() + kPaletteGap;
  if (paletteLeft + picColours_->width() > w) paletteLeft = w - picColours_->width();
  picColours_->move({paletteLeft, paletteTop, picColours_->width(), picColours_->height()});

  // The bottom panel is docked along the bottom edge, full width.
  bottomHolder_->move({0, h - bottomHolder_->height(), w, bottomHolder_->height()});

  const float t = rounded(toolsPP_->top() + toolsPP_->height());
  const float b = rounded(h - bottomHolder_->height());
  const float boxHeight = (b - t - 3 * kGap) / 2;
  sourceSlot_->move({kGap, t + kGap, w - 2 * kGap, boxHeight});
  targetSlot_->move({kGap, sourceSlot_->top() + sourceSlot_->height() + kGap, w - 2 * kGap, boxHeight});
  // The boxes wrap their lines at the width they are shown at.
  for (auto [slot, box] : {std::pair{sourceSlot_, source_.get()}, std::pair{targetSlot_, target_.get()}})
    box->setClientSize(std::max(0, static_cast<std::int32_t>(slot->width())),
                       std::max(0, static_cast<std::int32_t>(slot->height())));
}

void frmPPWindow::placeColourBar(bool pressed) {
  const ui::Screen& screen = desktop().screen();
  const auto px = static_cast<float>(screen.twipsPerPixelX());
  const auto py = static_cast<float>(screen.twipsPerPixelY());
  const ui::ToolbarButton& colour = toolsPP_->button(u"Colour");
  const float dx = pressed ? 6 : 5;
  const float dy = pressed ? 17 : 16;
  // Both offsets are counted in horizontal pixels, as the bar has always been placed.
  colBlock_->move({colour.left() + dx * px, colour.top() + dy * px, 11 * px, 2 * py});
}

void frmPPWindow::layoutPalette() {
  const ui::Screen& screen = desktop().screen();
  const float px = rounded(static_cast<float>(screen.twipsPerPixelX()));
  const float py = rounded(static_cast<float>(screen.twipsPerPixelY()));
  const ui::ScaleMode mode = picColours_->scaleMode();
  picColours_->setScaleMode(ui::ScaleMode::Twips);
  const float w = rounded(picColours_->scaleWidth() - 15);
  const float h = rounded(picColours_->scaleHeight() - 15);
  picColours_->setScaleMode(mode);

  borders_[0]->setPoints(0, 0, w, 0);
  borders_[3]->setPoints(0, h, 0, 0);
  borders_[1]->setPoints(w, 0, w, h);
  borders_[2]->setPoints(w, h, 0, h);
  borders_[0]->setBorderColor(system_colour::Light3D);
  borders_[3]->setBorderColor(system_colour::Light3D);
  borders_[1]->setBorderColor(system_colour::DarkShadow3D);
  borders_[2]->setBorderColor(system_colour::DarkShadow3D);

  for (std::size_t i = 0; i < patches_.size(); ++i) {
    const auto column = static_cast<float>(i % 8);
    const float top = i < 8 ? 9 : 33;
    patches_[i]->setLeft((18 * column + 9) * px);
    patches_[i]->setTop(top * py);
  }
  divlines_[0]->setPoints(9 * px, 26 * py, 147 * px, 26 * py);
  divlines_[1]->setPoints(9 * px, 27 * py, 147 * px, 27 * py);
}

}  // namespace zeltapj::editor
