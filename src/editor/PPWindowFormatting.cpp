// frmPPWindow's formatting toolbar: its buttons, the font, size and zoom boxes, the font list,
// and UpdateUIFromBox, which shows the active box's format on them.
#include "editor/frmPPWindow.h"

#include "automation/Conversions.h"
#include "core/IgnoreErrors.h"
#include "editor/frmSubSuperBox.h"

#include <algorithm>

namespace zeltapj::editor {

using automation::BStr;
using automation::BStrView;

namespace {

std::int16_t pressedWhen(bool on) { return on ? ui::tbrPressed : ui::tbrUnpressed; }

// The nearest integer of the number at the start of the text, halves to even.
double leadingInteger(BStrView text) { return automation::roundHalfEven(automation::leadingDecimal(text)); }

// Gives "100%" for 100; the zoom handlers read such text back through its leading number.
BStr zoomText(std::int32_t zoom) { return automation::cStr(automation::Variant(zoom)) + u"%"; }

// Both ends count as valid, and the narrow range also keeps the handlers' casts to a 32-bit
// integer exact.
bool zoomInRange(double n) { return n >= 10 && n <= 400; }

}  // namespace

// Runs the command for the button's key, then passes the focus through the source box to the
// target box. The focus step is skipped while the colour palette is open or once the window is
// gone.
void frmPPWindow::onToolsPPClick(ui::ToolbarButton& button) {
  const BStr& key = button.key();
  if (key == u"Bold" || key == u"Italic" || key == u"Underline" || key == u"Shadow" || key == u"Emboss") {
    toggleStyle(key);
  } else if (key == u"Colour") {
    HidePalettes(u"All", u"Colour");
    // The palette's own visibility decides: a click while it shows closes it, a click while it is
    // hidden opens it.
    if (picColours_->visible()) {
      HidePalettes(u"All", u"");
    } else {
      ShowColours();
    }
  } else if (key == u"SubSuper") {
    showSubSuperBox(desktop(), component_.catalogue(), *component_.services().fonts, *target_);
  } else if (key == u"Painter") {
    togglePainter();
  } else if (key == u"ShowAll") {
    toggleShowMarks();
  } else if (key == u"Help") {
    const auto& help = component_.services().help;
    // Raising here also skips the focus step at the end.
    if (!help) throw automation::Error(automation::errc::ActionNotSupported, u"Help is not available.");
    help->showHelp(component_.catalogue().helpFile());
  } else {
    HidePalettes(u"All", u"");
  }
  // The window may have been unloaded by the command (a dialog's owner closing).
  if (!isLoaded() || !isVisible() || picColours_->visible()) return;
  // A fresh focus for the target box, which refreshes the toolbar from it.
  sourceSlot_->setFocus();
  targetSlot_->setFocus();
}

// Flips one style on the target's current format, whichever box is active. The value is read back
// after the change, so the button shows what the format now reports rather than what was asked
// for. A key other than the first four is taken as Emboss, so callers must pass one of the five.
void frmPPWindow::toggleStyle(BStrView key) {
  const richtext::FormatObject f = target_->CurrentFormat();
  bool now = false;
  if (key == u"Bold") {
    f.setBold(!f.Bold());
    now = f.Bold();
  } else if (key == u"Italic") {
    f.setItalic(!f.Italic());
    now = f.Italic();
  } else if (key == u"Underline") {
    f.setUnderline(!f.Underline());
    now = f.Underline();
  } else if (key == u"Shadow") {
    f.setShadow(!f.Shadow());
    now = f.Shadow();
  } else {
    f.setEmboss(!f.Emboss());
    now = f.Emboss();
  }
  toolsPP_->button(key).setValue(pressedWhen(now));
}

// The first press copies the source's format to the target and starts painting; a press while
// FormatPainting is set ends it.
void frmPPWindow::togglePainter() {
  ui::ToolbarButton& painter = toolsPP_->button(u"Painter");
  if (FormatPainting) {
    FormatPainting = false;
    painter.setValue(ui::tbrUnpressed);
    // Released before anything was selected: the box must not paint the next selection.
    if (target_->painterArmed()) target_->cancelPainter();
    return;
  }
  FormatPainting = true;
  const richtext::FormatObject s = source_->CurrentFormat();
  const richtext::FormatObject f = target_->CurrentFormat();
  // The values are written to the target's current format one by one; of the font names, only the
  // Asian font's name and character set are carried over.
  f.setBold(s.Bold());
  f.setItalic(s.Italic());
  f.setUnderline(s.Underline());
  f.setEmboss(s.Emboss());
  f.setShadow(s.Shadow());
  f.setOffset(s.Offset());
  f.FontColour().setRGB(s.FontColour().RGB());
  f.setSize(s.Size());
  f.AsianFont().setName(s.AsianFont().Name());
  f.AsianFont().setCharset(s.AsianFont().Charset());
  // Called after the copies, so painting starts with the source's values already in the target's
  // format.
  target_->PaintFormat();
  painter.setValue(ui::tbrPressed);
}

void frmPPWindow::toggleShowMarks() {
  target_->setShowMarks(!target_->ShowMarks());
  // The source follows the target's new state instead of flipping its own, so the two agree
  // afterwards even if they differed before.
  const bool on = target_->ShowMarks();
  source_->setShowMarks(on);
  toolsPP_->button(u"ShowAll").setValue(pressedWhen(on));
}

// Each control is filled in a step of its own: a property that raises an automation error leaves
// its control as it was, and the others are still updated.
void frmPPWindow::UpdateUIFromBox() {
  if (!isLoaded() || !isVisible() || activeBox_ == nullptr) return;
  richtext::ctrlRTFBox& box = *activeBox_;
  (void)core::ignoreErrors([&] { cmboZoom_->setText(zoomText(box.Zoom())); });
  // Not wrapped like the steps around it: an error in getting the format reaches the caller.
  const richtext::FormatObject f = box.CurrentFormat();
  (void)core::ignoreErrors([&] { cmboSize_->setText(automation::formatSingle(f.Size())); });
  (void)core::ignoreErrors([&] { cmboFont_->setText(f.AsianFont().Name()); });
  (void)core::ignoreErrors([&] { toolsPP_->button(u"Bold").setValue(pressedWhen(f.Bold())); });
  (void)core::ignoreErrors([&] { toolsPP_->button(u"Italic").setValue(pressedWhen(f.Italic())); });
  (void)core::ignoreErrors([&] { toolsPP_->button(u"Underline").setValue(pressedWhen(f.Underline())); });
  (void)core::ignoreErrors([&] { toolsPP_->button(u"Shadow").setValue(pressedWhen(f.Shadow())); });
  (void)core::ignoreErrors([&] { toolsPP_->button(u"Emboss").setValue(pressedWhen(f.Emboss())); });
  (void)core::ignoreErrors([&] { colBlock_->setFill(true, static_cast<std::uint32_t>(f.FontColour().RGB())); });
}

void frmPPWindow::focusTarget() { targetSlot_->setFocus(); }

void frmPPWindow::onFontChosen() {
  const BStr text = cmboFont_->text();
  // Only a name in the filled list is applied here; onFontLeft also takes names outside it.
  if (IsKnownFont(text)) target_->CurrentFormat().AsianFont().setName(text);
  focusTarget();
}

void frmPPWindow::onFontLeft() {
  const BStr text = cmboFont_->text();
  // Text equal to fontEntry_ is not written back, so an unchanged entry leaves the selection's
  // font alone.
  if (text != fontEntry_) target_->CurrentFormat().AsianFont().setName(text);
}

void frmPPWindow::onSizeChosen() {
  const double n = leadingInteger(cmboSize_->text());
  // The test sees the rounded number: 1.4 becomes 1 and is refused, 1.6 becomes 2 and is applied,
  // and 10.5 becomes 10.
  if (n > 1) target_->CurrentFormat().setSize(static_cast<float>(n));
  focusTarget();
}

void frmPPWindow::onSizeLeft() {
  const double v = automation::leadingDecimal(cmboSize_->text());
  // Unlike onSizeChosen this keeps fractions, so a typed 10.5 stays 10.5. Comparing numbers rather
  // than text means "12" and "12.0" count as the same entry.
  if (v != automation::leadingDecimal(sizeEntry_) && v > 1) target_->CurrentFormat().setSize(static_cast<float>(v));
  // Rewritten from the target in every case, so a refused entry gives way to the size in force.
  cmboSize_->setText(automation::formatSingle(target_->CurrentFormat().Size()));
}

void frmPPWindow::onZoomChosen() {
  const double n = leadingInteger(cmboZoom_->text());
  // A number outside the range changes neither box; one inside goes to both, which keeps source
  // and target at the same scale.
  if (zoomInRange(n)) {
    source_->setZoom(static_cast<std::int32_t>(n));
    target_->setZoom(static_cast<std::int32_t>(n));
  }
  focusTarget();
}

void frmPPWindow::onZoomLeft() {
  const double n = leadingInteger(cmboZoom_->text());
  if (n != automation::leadingDecimal(zoomEntry_) && zoomInRange(n)) {
    source_->setZoom(static_cast<std::int32_t>(n));
    target_->setZoom(static_cast<std::int32_t>(n));
  }
  // Shows the target's real zoom again: a typed 500 is refused and the previous percentage
  // returns.
  cmboZoom_->setText(zoomText(target_->Zoom()));
}

void frmPPWindow::FillFontList() {
  for (const BStr& name : component_.services().fonts->enumerateFonts()) cmboFont_->addItem(name);
  // The list is sorted, so equal names stand together.
  std::int32_t i = 0;
  while (i < cmboFont_->listCount()) {
    // The last item has no neighbour and is compared with an empty string, so an empty name in
    // last place is removed too.
    const BStr next = i + 1 < cmboFont_->listCount() ? cmboFont_->list(i + 1) : BStr();
    if (cmboFont_->list(i) == next) {
      // The index stays put because the next name moves into this place. With Arial, Arial, Arial,
      // Calibri two removals happen at 0 before the index advances.
      cmboFont_->removeItem(i);
    } else {
      ++i;
    }
  }
  // Rebuilt from the list after duplicates are gone, so it holds the names the font box offers at
  // this point.
  knownFonts_.clear();
  for (std::int32_t j = 0; j < cmboFont_->listCount(); ++j) knownFonts_.push_back(cmboFont_->list(j));
}

// Names must match exactly, letter case included.
bool frmPPWindow::IsKnownFont(BStrView name) const {
  return std::find(knownFonts_.begin(), knownFonts_.end(), name) != knownFonts_.end();
}

}  // namespace zeltapj::editor
