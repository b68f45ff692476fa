// EditText: typing, deleting and moving the caret in one line of text.
#include "ui/EditText.h"

#include "ui/Keys.h"

#include <algorithm>

namespace zeltapj::ui {

// Keeps the caret and the selection as one pair, selStart_ and selLength_, which each edit leaves
// inside text_: selStart_ + selLength_ is at most its size. Typed characters, Backspace and Delete
// end in replaceSelection, and caret keys go through setSelStart, which clamps and drops the
// selection.
void EditText::setText(automation::BStrView text) {
  text_ = automation::BStr(text);
  selStart_ = static_cast<std::int32_t>(text_.size());
  selLength_ = 0;
}

void EditText::setSelStart(std::int32_t start) {
  selStart_ = std::clamp<std::int32_t>(start, 0, static_cast<std::int32_t>(text_.size()));
  selLength_ = 0;
}

void EditText::setSelLength(std::int32_t length) {
  selLength_ = std::clamp<std::int32_t>(length, 0, static_cast<std::int32_t>(text_.size()) - selStart_);
}

void EditText::selectAll() {
  selStart_ = 0;
  selLength_ = static_cast<std::int32_t>(text_.size());
}

void EditText::replaceSelection(automation::BStrView with) {
  text_.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), with);
  selStart_ += static_cast<std::int32_t>(with.size());
  selLength_ = 0;
}

bool EditText::type(char16_t c, std::int32_t maxLength) {
  if (c == key::Back) {
    if (selLength_ == 0) {
      if (selStart_ == 0) return false;
      // With nothing selected, Backspace selects the unit before the caret: from 5 it takes
      // position 4, length 1.
      --selStart_;
      selLength_ = 1;
    }
    replaceSelection(u"");
    return true;
  }
  if (c < 32) return false;
  // Length after the insert: 10 units with 3 selected give 8, which still fits a maxLength of 8.
  const auto after = static_cast<std::int32_t>(text_.size()) - selLength_ + 1;
  if (maxLength > 0 && after > maxLength) return false;
  replaceSelection(std::u16string_view(&c, 1));
  return true;
}

bool EditText::key(std::int16_t keyCode) {
  const auto size = static_cast<std::int32_t>(text_.size());
  switch (keyCode) {
    case key::Delete:
      if (selLength_ == 0) {
        if (selStart_ >= size) return false;
        selLength_ = 1;
      }
      replaceSelection(u"");
      return true;
    // A selection collapses to its near edge without a further step; otherwise the clamp holds the
    // caret at 0.
    case key::Left: setSelStart(selLength_ > 0 ? selStart_ : selStart_ - 1); return false;
    case key::Right: setSelStart(selLength_ > 0 ? selStart_ + selLength_ : selStart_ + 1); return false;
    case key::Home: setSelStart(0); return false;
    case key::End: setSelStart(size); return false;
    default: return false;
  }
}

}  // namespace zeltapj::ui
