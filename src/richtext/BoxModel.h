// BoxModel: the content, selection, insertion format and history of one box, shared with the
// live member objects (selection, characters, formats) that the box hands out.
#pragma once

#include "automation/BStr.h"
#include "richtext/BoxEvents.h"
#include "richtext/CharItem.h"
#include "richtext/Content.h"
#include "richtext/Document.h"
#include "richtext/Format.h"
#include "richtext/UndoStack.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zeltapj::richtext {

// Which format a format object stands for: the insertion format (the box's CurrentFormat) or
// the format of the item at a zero-based position (the end mark at length()).
struct FormatTarget {
  std::optional<std::size_t> item;  // empty: the current format
};

// The insertion format is what text typed or inserted next receives. It is taken from the
// text whenever the selection is moved (setting it where it stands is no move): from the first selected item, or with nothing
// selected from the item before the insertion point (the item after it at the start of a
// paragraph). Writing the current format changes it and every selected item.
class BoxModel : public std::enable_shared_from_this<BoxModel> {
 public:
  [[nodiscard]] const Document& document() const { return doc_; }
  [[nodiscard]] BoxEvents& events() { return events_; }

  // Selection. Positions beyond the text are clamped to its end.
  [[nodiscard]] SelectionState selection() const { return sel_; }
  [[nodiscard]] std::size_t selStart() const;
  [[nodiscard]] std::size_t selEnd() const;
  [[nodiscard]] std::size_t selLength() const { return selEnd() - selStart(); }
  [[nodiscard]] automation::BStr selText() const;
  // byUser: a gesture of the user, which also closes the open undo step.
  void select(std::size_t anchor, std::size_t caret, bool byUser);
  [[nodiscard]] bool asianText() const { return asianText_; }
  void setAsianText(bool asianText) { asianText_ = asianText; }

  // Editing.
  // Items for text, with the insertion format and the Asian-text flag.
  [[nodiscard]] Content itemsFor(automation::BStrView text) const;
  // Items of another document with their formats added to this box's table.
  [[nodiscard]] Content adoptItems(const Document& other);
  // Replaces the selection and leaves the insertion point after the new items. With
  // formatFromText the insertion format is then taken from the text again.
  void replaceSelection(const Content& items, EditKind kind, bool formatFromText = false);
  // Removes items outside the selection (Backspace, Delete) and leaves the insertion point there.
  void erase(std::size_t position, std::size_t count, EditKind kind);

  // Formats.
  [[nodiscard]] std::int32_t insertionFormat() const { return insertFormat_; }
  [[nodiscard]] const Format& format(const FormatTarget& target) const;
  void changeFormat(const FormatTarget& target, const std::function<void(Format&)>& change);
  // Gives the selected items the whole of a format (the format painter).
  void applyToSelection(const Format& format, EditKind kind);
  void setItemFormatIndex(std::size_t position, std::int32_t formatIndex);
  [[nodiscard]] std::int32_t findOrAddFormat(const Format& format);

  // Whole content: both forget the history.
  void clear();
  void replaceDocument(Document doc);

  // History.
  bool undo();
  bool redo();
  void closeUndoStep() { history_.close(); }
  [[nodiscard]] const UndoStack& history() const { return history_; }

  // The view: every change makes it stale until the box is redrawn.
  [[nodiscard]] std::uint64_t revision() const { return revision_; }
  [[nodiscard]] bool displayCurrent() const { return displayed_ == revision_; }
  void markDisplayed() { displayed_ = revision_; }

  // Raises SelectionChanged when the selection's start or end differs from the last report.
  void notifySelection();
  // Raises an event with the model kept alive, so a handler may release the box.
  void raise(const std::function<void()>& handler);

 private:
  [[nodiscard]] std::int32_t formatIndexAtSelection() const;
  [[nodiscard]] StepEnd stepEnd() const { return StepEnd{sel_, insertFormat_}; }
  // Puts back the selection and insertion format an undo or redo step ended with.
  bool restore(const std::optional<StepEnd>& state);
  void changed() { ++revision_; }

  Document doc_;
  SelectionState sel_;
  std::int32_t insertFormat_ = 0;
  bool asianText_ = false;
  UndoStack history_;
  BoxEvents events_;
  std::uint64_t revision_ = 0;
  std::uint64_t displayed_ = 0;
  std::size_t reportedStart_ = 0;
  std::size_t reportedEnd_ = 0;
};

}  // namespace zeltapj::richtext
