// The rich-text box: its client area, its layout and the mouse.
#include "richtext/ctrlRTFBox.h"

#include "automation/Error.h"

namespace zeltapj::richtext {

// Keeps the client size and font metrics, builds the text layout on demand and turns mouse
// positions into selections. layout() reuses its result until the revision, zoom or width changes.
// mouseDown sets dragAnchor_, mouseMove selects from it, and mouseUp clears it and hands the final
// range to userSelect.
void ctrlRTFBox::setClientSize(std::int32_t width, std::int32_t height) {
  if (width < 0 || height < 0) throw automation::Error(automation::errc::InvalidProcedureCall);
  clientWidth_ = width;
  clientHeight_ = height;
}

void ctrlRTFBox::setFontMetrics(const FontMetrics& metrics) {
  // Held by address, so the metrics must outlive their use here; they are not part of LayoutBasis,
  // hence the explicit reset.
  metrics_ = &metrics;
  layout_.reset();
}

const Layout& ctrlRTFBox::layout() const {
  const LayoutBasis basis{zoom_, clientWidth_};
  const Document& doc = model_->document();
  const LayoutSettings settings{clientWidth_, zoom_};
  if (!layout_ || !(basis == layoutBasis_)) {
    layout_ = std::make_unique<TextLayout>(doc, *metrics_, settings);
    layoutBasis_ = basis;
  } else {
    // Only what the edits touched: a keystroke costs the same in a long text as in a short one.
    layout_->update(doc, *metrics_, settings, doc.changes());
  }
  doc.forgetChanges();
  return *layout_;
}

void ctrlRTFBox::mouseDown(std::int32_t x, std::int32_t y, bool shift) {
  const std::size_t position = layout().positionAt(x, y);
  const std::size_t anchor = shift ? model_->selection().anchor : position;
  dragAnchor_ = anchor;
  model_->select(anchor, position, true);
}

void ctrlRTFBox::mouseMove(std::int32_t x, std::int32_t y) {
  if (!dragAnchor_) return;
  model_->select(*dragAnchor_, layout().positionAt(x, y), true);
}

void ctrlRTFBox::mouseUp(std::int32_t x, std::int32_t y) {
  if (!dragAnchor_) return;
  const std::size_t anchor = *dragAnchor_;
  dragAnchor_.reset();
  userSelect(static_cast<std::int32_t>(anchor), static_cast<std::int32_t>(layout().positionAt(x, y)));
}

}  // namespace zeltapj::richtext
