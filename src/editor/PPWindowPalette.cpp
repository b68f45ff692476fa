// frmPPWindow's colour palette (patches from the component's palette table, the frame round
// the current colour, choosing a colour) and the background buttons of both boxes.
#include "editor/frmPPWindow.h"

#include "automation/Conversions.h"
#include "editor/SystemColours.h"
#include "ui/Desktop.h"

#include <algorithm>

namespace zeltapj::editor {

namespace {

// The entries of the palette table that hold colours: never more than the table has, so a
// count handed over out of range cannot read past it.
int validColours(const core::Component& component) {
  // The clamp also turns a negative count into 0, so the loops that use it then run no turn at
  // all.
  return std::clamp<int>(component.ColourCount, 0, static_cast<int>(component.Colours.size()));
}

float rounded(float v) { return static_cast<float>(automation::roundHalfEven(v)); }

}  // namespace

// which names the palette to close, with All standing for whichever is open, and notThis names one
// to leave alone. Colour is the only palette known here, so another name falls through with
// nothing changed. It may be called with the palette already hidden, as layout and onBoxFocus do.
void frmPPWindow::HidePalettes(automation::BStrView which, automation::BStrView notThis) {
  if ((which != u"All" && which != u"Colour") || notThis == u"Colour") return;
  toolsPP_->button(u"Colour").setValue(ui::tbrUnpressed);
  picColours_->setVisible(false);
  // The bar moves with the button face: released it stands 5 by 16 pixels into the button, pressed
  // 6 by 17.
  placeColourBar(false);
}

void frmPPWindow::AssignColourPatches() {
  const int count = validColours(component_);
  for (int i = 0; i < count; ++i)
    patches_[static_cast<std::size_t>(i)]->setFill(true, static_cast<std::uint32_t>(component_.Colours[static_cast<std::size_t>(i)]));
}

// Gives the index of the first table entry equal to the active box's font colour, so of two equal
// entries the lower one is framed. -1 means the colour is not in the table, and ShowColours then
// draws no frame. Needs activeBox_, which is null after onUnload.
std::int16_t frmPPWindow::GetCurrentColourID() {
  const std::int32_t colour = activeBox_->CurrentFormat().FontColour().RGB();
  const int count = validColours(component_);
  for (int i = 0; i < count; ++i)
    if (component_.Colours[static_cast<std::size_t>(i)] == colour) return static_cast<std::int16_t>(i);
  return -1;
}

void frmPPWindow::ShowColours() {
  AssignColourPatches();
  toolsPP_->button(u"Colour").setValue(ui::tbrPressed);
  placeColourBar(true);
  picColours_->setVisible(true);
  picColours_->bringToFront();
  // drawCurrentColourFrame works in pixels, so the panel is switched for the drawing and then
  // given back the scale it had.
  const ui::ScaleMode former = picColours_->scaleMode();
  picColours_->setScaleMode(ui::ScaleMode::Pixels);
  const std::int16_t id = GetCurrentColourID();
  const int count = validColours(component_);
  // Patches beyond the table's count are hidden, which also keeps onPaletteMouseDown from choosing
  // them. A count of 8 shows just the upper row.
  for (int i = 0; i < 16; ++i) patches_[static_cast<std::size_t>(i)]->setVisible(i < count);
  if (id >= 0) drawCurrentColourFrame(id);
  picColours_->setScaleMode(former);
}

// The frame lies 3 pixels outside the patch. At 15 twips per pixel patch 0 starts at pixel 9 and
// its 180 twips end at 21, so the frame runs from 6 to 24 both ways.
void frmPPWindow::drawCurrentColourFrame(std::int16_t id) {
  const ui::Screen& screen = desktop().screen();
  const auto px = static_cast<float>(screen.twipsPerPixelX());
  const auto py = static_cast<float>(screen.twipsPerPixelY());
  const ui::Shape& patch = *patches_[static_cast<std::size_t>(id)];
  const float l = rounded(patch.left() / px);
  const float t = rounded(patch.top() / py);
  const float r = rounded((patch.left() + patch.width()) / px);
  const float b = rounded((patch.top() + patch.height()) / py);
  picColours_->setAutoRedraw(true);
  // Wipes the frame of the colour chosen before, so that one patch at most is marked.
  picColours_->cls();
  picColours_->line(l - 3, t - 3, r + 2, t - 3, system_colour::ButtonShadow);
  picColours_->line(l - 3, t - 3, l - 3, b + 2, system_colour::ButtonShadow);
  picColours_->line(r + 3, t - 3, r + 3, b + 3, system_colour::Highlight3D);
  picColours_->line(l - 3, b + 3, r + 3, b + 3, system_colour::Highlight3D);
}

void frmPPWindow::onPaletteMouseDown(float x, float y) {
  // The panel reports the point in its drawing units; the patches stand in twips.
  if (picColours_->scaleMode() == ui::ScaleMode::Pixels) {
    x *= static_cast<float>(desktop().screen().twipsPerPixelX());
    y *= static_cast<float>(desktop().screen().twipsPerPixelY());
  }
  for (ui::Shape* patch : patches_) {
    if (!patch->visible()) continue;
    // The comparisons are strict: a press exactly on a patch's edge, or in the gap between two,
    // chooses nothing and leaves the palette open.
    if (x > patch->left() && x < patch->left() + patch->width() && y > patch->top() &&
        y < patch->top() + patch->height()) {
      const auto colour = static_cast<std::int32_t>(patch->fillColor());
      // The colour goes to the target even when the source box was the active one, since the
      // source is read-only.
      target_->CurrentFormat().FontColour().setRGB(colour);
      colBlock_->setFill(true, static_cast<std::uint32_t>(colour));
      HidePalettes(u"All", u"");
      focusTarget();
      // Set again once the target has the focus, so that the choice stands even if the focus
      // change altered the current format.
      target_->CurrentFormat().FontColour().setRGB(colour);
      return;
    }
  }
}

void frmPPWindow::butBackColClick(int k) {
  ++clickDepth_;
  // A click raised while another is still being handled takes its own count back and leaves, so
  // the choice under way is finished undisturbed.
  if (clickDepth_ >= 2) {
    --clickDepth_;
    return;
  }
  // Leaves one button chosen at most, as with option buttons.
  for (std::size_t i = 0; i < backChosen_.size(); ++i) backChosen_[i] = static_cast<int>(i) == k;
  UpdateBackCol();
  clickDepth_ = 0;
}

void frmPPWindow::UpdateBackCol() {
  std::uint32_t colour = 0;
  const ui::Screen& screen = desktop().screen();
  const auto px = static_cast<float>(screen.twipsPerPixelX());
  const auto py = static_cast<float>(screen.twipsPerPixelY());
  for (std::size_t i = 0; i < backChosen_.size(); ++i) {
    if (!backChosen_[i]) continue;
    const ui::CommandButton& b = *backCol_[i];
    // Two pixels of margin on each side: at 15 twips per pixel the first button, at 4320 and 195
    // wide, gets a frame at 4290 that is 255 wide.
    highlighter_->move({b.left() - 2 * px, b.top() - 2 * py, b.width() + 4 * px, b.height() + 4 * py});
    colour = b.backColor();
    break;
  }
  source_->setBackColour(static_cast<std::int32_t>(colour));
  target_->setBackColour(static_cast<std::int32_t>(colour));
}

}  // namespace zeltapj::editor
