// SelectionObject: the live selection of a box (Selection), with its text and insertion flag.
#pragma once

#include "automation/BStr.h"
#include "richtext/BoxModel.h"

#include <cstdint>
#include <memory>

namespace zeltapj::richtext {

// Positions count items (a paragraph break is one) from 0, the position before the first
// item, to the text's length, the position before the end mark. A negative position raises
// error 5; a position beyond the text stands for its end. Member calls move the selection
// without closing the user's open undo step.
class SelectionObject {
 public:
  explicit SelectionObject(std::shared_ptr<BoxModel> model) : model_(std::move(model)) {}

  [[nodiscard]] std::int32_t SelStart() const;
  // Puts the insertion point there: nothing is selected afterwards.
  void setSelStart(std::int32_t position) const;
  [[nodiscard]] std::int32_t SelEnd() const;
  // Selects from SelStart to the position (a position before SelStart selects backwards).
  void setSelEnd(std::int32_t position) const;
  [[nodiscard]] std::int32_t SelLength() const;
  void setSelLength(std::int32_t length) const;
  // The selected items' text: paragraph breaks as CR LF, line breaks as code 11.
  [[nodiscard]] automation::BStr SelText() const;
  // Replaces the selection with the text, in the current format and with the AsianText flag,
  // and leaves the insertion point after it.
  void setSelText(const automation::BStr& text) const;
  void SelectAll() const;
  // unit 0 is the whole text (any other raises error 5). With moveInsertionPoint the
  // insertion point goes to the end of the text; otherwise the selection is extended to it.
  void MoveToEnd(std::int32_t unit, bool moveInsertionPoint) const;
  // Whether text inserted from now on is Asian (double-byte) text; it stays set until changed.
  // New content and Clear set it back to false, and so does the user's first action on
  // handed-over content, so that the segment's last character does not mark what is typed.
  [[nodiscard]] bool AsianText() const { return model_->asianText(); }
  void setAsianText(bool asianText) const { model_->setAsianText(asianText); }

 private:
  std::shared_ptr<BoxModel> model_;
};

}  // namespace zeltapj::richtext
