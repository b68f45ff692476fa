// EditText: the one-line text a text box or an editable drop-down list holds, with its selection.
#pragma once

#include "automation/BStr.h"

#include <cstdint>

namespace zeltapj::ui {

// Positions count UTF-16 code units from 0, as SelStart and SelLength do.
class EditText {
 public:
  [[nodiscard]] const automation::BStr& text() const { return text_; }
  // Replaces the text and puts the caret at its end, nothing selected.
  void setText(automation::BStrView text);
  [[nodiscard]] std::int32_t selStart() const { return selStart_; }
  [[nodiscard]] std::int32_t selLength() const { return selLength_; }
  [[nodiscard]] automation::BStr selText() const { return text_.substr(selStart_, selLength_); }
  // Clamped to the text, as VB clamps them.
  void setSelStart(std::int32_t start);
  void setSelLength(std::int32_t length);
  void selectAll();
  void replaceSelection(automation::BStrView with);

  // Typing: a character from 32 up replaces the selection; Backspace (8) deletes the
  // selection or the character before the caret. maxLength 0 means no limit. Returns
  // whether the text changed.
  bool type(char16_t c, std::int32_t maxLength);
  // Delete, Left, Right, Home and End; whether the text changed.
  bool key(std::int16_t keyCode);

 private:
  automation::BStr text_;
  std::int32_t selStart_ = 0;
  std::int32_t selLength_ = 0;
};

}  // namespace zeltapj::ui
