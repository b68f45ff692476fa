// The rich-text box: properties, focus, undo, format painter and Alt codes.
#include "richtext/ctrlRTFBox.h"

#include "automation/Error.h"

namespace zeltapj::richtext {

ctrlRTFBox::ctrlRTFBox(platform::Clipboard& clipboard, const platform::CodePages& codePages)
    : model_(std::make_shared<BoxModel>()), clipboard_(clipboard), codePages_(codePages) {}

ctrlRTFBox::ctrlRTFBox(platform::Clipboard& clipboard, const platform::CodePages& codePages,
                       const platform::FontService& fonts)
    : model_(std::make_shared<BoxModel>(fonts.defaultGuiFontName())), clipboard_(clipboard), codePages_(codePages) {}

void ctrlRTFBox::Clear() {
  endPainter();
  pendingHighSurrogate_ = 0;
  model_->clear();
}

void ctrlRTFBox::Refresh() { model_->redraw(); }

void ctrlRTFBox::GetFormatIndex(const FormatObject& format, std::int32_t& index) {
  index = model_->findOrAddFormat(format.value());
}

void ctrlRTFBox::CommitEdit() { model_->closeUndoStep(); }

void ctrlRTFBox::setZoom(std::int32_t percent) {
  if (percent < 1) throw automation::Error(automation::errc::InvalidProcedureCall);
  // Writing the zoom it already has leaves a current view current.
  if (percent != zoom_) model_->viewChanged();
  zoom_ = percent;
}

void ctrlRTFBox::setBackColour(std::int32_t colour) {
  if (colour != backColour_) model_->viewChanged();
  backColour_ = colour;
}

void ctrlRTFBox::setShowMarks(bool show) {
  if (show != showMarks_) model_->viewChanged();
  showMarks_ = show;
}

// Keeps the format's value, so moving the selection later does not change what will be painted.
void ctrlRTFBox::PaintFormat() { painter_ = CurrentFormat().value(); }

void ctrlRTFBox::paintSelection() {
  if (!painter_ || model_->selLength() == 0) return;
  const Format format = *painter_;
  // Disarmed before the event is raised, so a FormatPainted handler finds the painter off and can
  // arm it again without losing it here.
  painter_.reset();
  // A read-only box is not painted, but the painter is still used up and the event still fires.
  if (!readOnly_) model_->applyToSelection(format, EditKind::Command);
  model_->raise(model_->events().FormatPainted);
}

void ctrlRTFBox::endPainter() {
  // Without an armed painter nothing fires, so callers such as userEdited() can call this freely.
  if (!painter_) return;
  painter_.reset();
  model_->raise(model_->events().FormatPainted);
}

void ctrlRTFBox::AltKeyUp() {
  const auto text = altCode_.take(codePages_);
  if (text) typeText(*text);
}

bool ctrlRTFBox::undo() {
  if (readOnly_) return false;
  // Comes after the ReadOnly test, so a refused undo leaves the painter armed; with nothing to
  // undo the painter still ends.
  userEdited();
  return model_->undo();
}

bool ctrlRTFBox::redo() {
  if (readOnly_) return false;
  userEdited();
  return model_->redo();
}

void ctrlRTFBox::userEdited() { endPainter(); }

void ctrlRTFBox::userSelect(std::int32_t anchor, std::int32_t caret) {
  if (anchor < 0 || caret < 0) throw automation::Error(automation::errc::InvalidProcedureCall);
  model_->select(static_cast<std::size_t>(anchor), static_cast<std::size_t>(caret), true);
  // Must follow select(), since it paints whatever is selected now. A plain click, with anchor
  // equal to caret, selects nothing and leaves the painter armed.
  paintSelection();
}

void ctrlRTFBox::gotFocus() {
  hasFocus_ = true;
  // Closed before the event, so that changes made by a GotFocus handler do not join the step that
  // was open.
  model_->closeUndoStep();
  model_->raise(model_->events().GotFocus);
}

void ctrlRTFBox::lostFocus() {
  hasFocus_ = false;
  model_->closeUndoStep();
  // Digits collected so far are dropped, so they cannot become part of a code entered after the
  // focus returns.
  altCode_.reset();
  model_->raise(model_->events().LostFocus);
}

}  // namespace zeltapj::richtext
