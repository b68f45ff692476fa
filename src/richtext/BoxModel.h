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

// The box's default face when it is given none (no font service, or one that names no face):
// a face every Windows system has.
inline constexpr char16_t kFallbackFontName[] = u"Arial";

// The insertion format is what text typed or inserted next receives. It is taken from the
// text whenever the selection is moved (setting it where it stands is no move): from the first
// selected item, or with nothing selected from the item before the insertion point (the item
// after it at the start of a paragraph). Writing the current format changes it and every
// selected item.
//
// Content is handed over by Clear or new content (and the box starts so): until the user acts
// (a key, a gesture, the focus coming or going, undo, redo) or CommitEdit is called, member
// changes belong to that content and are not recorded, so that undo stops where it begins.
class BoxModel : public std::enable_shared_from_this<BoxModel> {
 public:
  // defaultFontName: the face of an empty box until a caller names another (see defaultFormat).
  explicit BoxModel(automation::BStr defaultFontName = kFallbackFontName);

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
  // Whether the text at the selection is Asian text: the first selected item, or with nothing
  // selected the item the insertion format is taken from.
  [[nodiscard]] bool asianTextAtSelection() const;

  // Editing.
  // Items for text, with the insertion format and the Asian-text flag.
  [[nodiscard]] Content itemsFor(automation::BStrView text) const;
  // Items of another document with their formats added to this box's table.
  [[nodiscard]] Content adoptItems(const Document& other);
  // Replaces the selection and leaves the insertion point after the new items. With
  // formatFromText the insertion format is then taken from the text again. A member call
  // (EditKind::Program) is an undo step of its own; the other kinds are the user's.
  void replaceSelection(const Content& items, EditKind kind, bool formatFromText = false);
  // Replaces the selection with text as itemsFor makes it. Text given in pieces reads as it
  // would in one: a line feed that follows a carriage return the last insertion ended with, at
  // the insertion point, completes that paragraph break instead of making another.
  void replaceSelection(automation::BStrView text, EditKind kind);
  // Removes items outside the selection (Backspace, Delete) and leaves the insertion point there.
  void erase(std::size_t position, std::size_t count, EditKind kind);

  // Formats.
  [[nodiscard]] std::int32_t insertionFormat() const { return insertFormat_; }
  [[nodiscard]] Format format(const FormatTarget& target) const;
  // A change of the current format with a selection is recorded as of `kind`: member calls
  // join the open step of member calls, the user's keys make a step of their own.
  void changeFormat(const FormatTarget& target, const std::function<void(Format&)>& change,
                    EditKind kind = EditKind::Program);
  // Gives the selected items the whole of a format (the format painter).
  void applyToSelection(const Format& format, EditKind kind);
  void setItemFormatIndex(std::size_t position, std::int32_t formatIndex);
  [[nodiscard]] std::int32_t findOrAddFormat(const Format& format);
  // The format of an emptied box and of text read without a font: the default attributes, both
  // fonts in the face a caller last named (an empty name is no face), else the box's default.
  [[nodiscard]] Format defaultFormat() const;
  [[nodiscard]] FontSpec defaultFont() const { return FontSpec{defaultFontName_, 0}; }
  void noteFontName(const automation::BStr& name);

  // Whole content: both forget the history and start a hand-over, reset the AsianText flag and
  // raise SelectionChanged, since the selection now stands in other text.
  void clear();
  void replaceDocument(Document doc);

  // History.
  bool undo();
  bool redo();
  // Closes the open undo step; content being handed over is complete then.
  void closeUndoStep();
  // The user acts on the box: what is handed over is complete, and the AsianText flag its
  // member calls left set no longer marks what the user types.
  void endHandOver();
  [[nodiscard]] const UndoStack& history() const { return history_; }

  // The view. Every change of content, selection or display setting makes it stale; redraw()
  // draws it as it is now, updateDisplay() only when it is stale.
  [[nodiscard]] std::uint64_t revision() const { return revision_; }
  [[nodiscard]] bool displayCurrent() const { return displayed_ == revision_; }
  [[nodiscard]] std::uint64_t redrawCount() const { return redraws_; }
  void redraw();
  void updateDisplay();
  void viewChanged() { changed(); }

  // Raises SelectionChanged when the selection's start or end differs from the last report.
  void notifySelection();
  // Raises an event with the model kept alive, so a handler may release the box.
  void raise(const std::function<void()>& handler);

 private:
  [[nodiscard]] std::size_t itemAtSelection() const;
  [[nodiscard]] std::int32_t formatIndexAtSelection() const;
  [[nodiscard]] StepEnd stepEnd() const { return StepEnd{sel_, insertFormat_}; }
  // Undo recording, left out while content is handed over.
  void beginStep(EditKind kind);
  void recordReplace(std::size_t position, Content removed, std::size_t insertedCount);
  void recordFormats(std::size_t position, std::vector<std::int32_t> previous);
  void endStep();
  // Puts back the selection and insertion format an undo or redo step ended with.
  bool restore(const std::optional<StepEnd>& state);
  void newContent();
  void changed() { ++revision_; }

  Document doc_;
  SelectionState sel_;
  std::int32_t insertFormat_ = 0;
  bool asianText_ = false;
  automation::BStr defaultFontName_;
  bool handingOver_ = true;
  UndoStack history_;
  BoxEvents events_;
  std::uint64_t revision_ = 0;
  std::uint64_t displayed_ = 0;
  std::uint64_t redraws_ = 0;
  // The revision right after an insertion that ended in a lone carriage return, if any.
  std::optional<std::uint64_t> loneCarriageReturnAt_;
  std::size_t reportedStart_ = 0;
  std::size_t reportedEnd_ = 0;
};

}  // namespace zeltapj::richtext
