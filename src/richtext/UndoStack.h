// UndoStack: the box's undo and redo history, kept as the changes made, never as copies of the text.
#pragma once

#include "richtext/Content.h"
#include "richtext/Document.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zeltapj::richtext {

// What caused a change; it decides which changes share one undo step.
enum class EditKind {
  Program,   // a change made through the box's members (SelText, InsertRTF, formats)
  Typing,    // characters, Enter and Shift+Enter typed by the user
  Deleting,  // Backspace and Delete pressed by the user with nothing selected
  Command,   // cut, paste, format painting, deleting a selection: always a step of its own
};

// The two ends of a selection: the anchor stays where it began, the caret moves.
struct SelectionState {
  std::size_t anchor = 0;
  std::size_t caret = 0;
  friend bool operator==(const SelectionState&, const SelectionState&) = default;
};

// Selection and insertion format on one side of a step, restored by undo or redo.
struct StepEnd {
  SelectionState selection;
  std::int32_t insertionFormat = 0;
};

// A step gathers the changes of one undoable action. Changes of the same kind join the open
// step until it is closed (by close(), by a change of another kind, or at once for Command).
// Each record holds only what it replaced, and applying a record swaps the document's state
// with the record's, so the same record serves undo and redo.
class UndoStack {
 public:
  // Opens a step for a change of this kind, or continues the open one if it has the same kind
  // and the kind allows joining. Recording a change forgets what could be redone.
  void begin(EditKind kind, const StepEnd& before);
  // The items in [position, position + insertedCount) replaced `removed`.
  void recordReplace(std::size_t position, Content removed, std::size_t insertedCount);
  // The items from `position` on had these format indices before the change.
  void recordFormats(std::size_t position, std::vector<std::int32_t> previousIndices);
  // Ends the change begun last; a step that recorded nothing is dropped.
  void end(const StepEnd& after);
  // Closes the open step so that the next change begins a new one.
  void close() { open_ = false; }
  void clear();

  [[nodiscard]] bool canUndo() const { return !undo_.empty(); }
  [[nodiscard]] bool canRedo() const { return !redo_.empty(); }
  // Reverts the last step in the document; returns the state to restore, or nothing.
  std::optional<StepEnd> undo(Document& doc);
  std::optional<StepEnd> redo(Document& doc);

 private:
  struct Record {
    bool isFormats = false;
    std::size_t position = 0;
    Content removed;                     // replace: the items the change removed
    std::size_t insertedCount = 0;       // replace: how many items it put in their place
    std::vector<std::int32_t> indices;   // formats: the indices before the change
  };
  struct Step {
    EditKind kind = EditKind::Program;
    std::vector<Record> records;
    StepEnd before;
    StepEnd after;
  };

  static void apply(Document& doc, Record& record);

  std::vector<Step> undo_;
  std::vector<Step> redo_;
  bool open_ = false;
};

}  // namespace zeltapj::richtext
