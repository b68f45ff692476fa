// The live selection object.
#include "richtext/SelectionObject.h"

#include "automation/Error.h"

namespace zeltapj::richtext {

namespace {

// Checks the sign before the cast, since -1 turned into std::size_t would be the largest value and
// pass for a position far beyond the text.
std::size_t position(std::int32_t value) {
  if (value < 0) throw automation::Error(automation::errc::InvalidProcedureCall);
  return static_cast<std::size_t>(value);
}

std::int32_t toLong(std::size_t value) { return static_cast<std::int32_t>(value); }

}  // namespace

std::int32_t SelectionObject::SelStart() const { return toLong(model_->selStart()); }

void SelectionObject::setSelStart(std::int32_t value) const {
  const std::size_t p = position(value);
  model_->select(p, p, false);
}

std::int32_t SelectionObject::SelEnd() const { return toLong(model_->selEnd()); }

// With SelStart at 5, writing 2 gives anchor 5 and caret 2.
void SelectionObject::setSelEnd(std::int32_t value) const { model_->select(model_->selStart(), position(value), false); }

std::int32_t SelectionObject::SelLength() const { return toLong(model_->selLength()); }

void SelectionObject::setSelLength(std::int32_t length) const {
  const std::size_t start = model_->selStart();
  // position() refuses a negative length before it is added, so the end cannot fall before the
  // start. Start 3 and length 4 select up to position 7.
  model_->select(start, start + position(length), false);
}

automation::BStr SelectionObject::SelText() const { return model_->selText(); }

void SelectionObject::setSelText(const automation::BStr& text) const {
  model_->replaceSelection(text, EditKind::Program);
}

void SelectionObject::SelectAll() const { model_->select(0, model_->document().length(), false); }

void SelectionObject::MoveToEnd(std::int32_t unit, bool moveInsertionPoint) const {
  if (unit != 0) throw automation::Error(automation::errc::InvalidProcedureCall);
  const std::size_t end = model_->document().length();
  // Extending keeps SelStart as the anchor: with 3 to 5 selected in a text of 10 items, the
  // selection becomes 3 to 10.
  model_->select(moveInsertionPoint ? end : model_->selStart(), end, false);
}

}  // namespace zeltapj::richtext
