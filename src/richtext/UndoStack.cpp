// Undo and redo steps recorded as swaps of the changed items.
#include "richtext/UndoStack.h"

#include <utility>

namespace zeltapj::richtext {

void UndoStack::begin(EditKind kind, const StepEnd& before) {
  // A joining change leaves the step's `before` alone, so undo goes back to the state ahead of the
  // first change in it.
  const bool joins = open_ && !undo_.empty() && undo_.back().kind == kind && kind != EditKind::Command;
  if (joins) return;
  undo_.push_back(Step{kind, {}, before, before});
  open_ = true;
}

void UndoStack::recordReplace(std::size_t position, Content removed, std::size_t insertedCount) {
  if (removed.empty() && insertedCount == 0) return;
  // Undone steps hold positions in the text as it was, which this change makes stale.
  redo_.clear();
  auto& records = undo_.back().records;
  // Typing one character after another grows one record instead of one per character, which
  // keeps long runs of insertions small and constant in cost.
  if (removed.empty() && !records.empty()) {
    Record& last = records.back();
    // One item inserted at 4 and then one at 5 become a single record at 4 with a count of 2. The
    // earlier record may have removed items itself; they stay in it.
    if (!last.isFormats && last.position + last.insertedCount == position) {
      last.insertedCount += insertedCount;
      return;
    }
  }
  records.push_back(Record{false, position, std::move(removed), insertedCount, {}});
}

void UndoStack::recordFormats(std::size_t position, std::vector<std::int32_t> previousIndices) {
  if (previousIndices.empty()) return;
  redo_.clear();
  undo_.back().records.push_back(Record{true, position, {}, 0, std::move(previousIndices)});
}

void UndoStack::end(const StepEnd& after) {
  if (undo_.empty() || !open_) return;
  Step& step = undo_.back();
  step.after = after;
  if (step.records.empty()) {
    undo_.pop_back();
    open_ = false;
    return;
  }
  if (step.kind == EditKind::Command) open_ = false;
}

void UndoStack::clear() {
  undo_.clear();
  redo_.clear();
  open_ = false;
}

void UndoStack::apply(Document& doc, Record& record) {
  if (record.isFormats) {
    for (std::size_t i = 0; i < record.indices.size(); ++i) {
      const std::int32_t current = doc.item(record.position + i).formatIndex;
      doc.setFormatIndex(record.position + i, record.indices[i]);
      record.indices[i] = current;
    }
    return;
  }
  // The present items must be copied before they are erased. A record that put 3 items in place of
  // 2 afterwards holds those 3 with a count of 2, so applying it again reverses it.
  Content present = doc.slice(record.position, record.insertedCount);
  doc.erase(record.position, record.insertedCount);
  doc.insert(record.position, record.removed);
  record.insertedCount = record.removed.size();
  record.removed = std::move(present);
}

std::optional<StepEnd> UndoStack::undo(Document& doc) {
  // Closed even when there is nothing to undo; otherwise the next change could join the older step
  // that the pop uncovers.
  open_ = false;
  if (undo_.empty()) return std::nullopt;
  Step step = std::move(undo_.back());
  undo_.pop_back();
  // Backwards, because each record's position counts on the records before it having been applied;
  // redo() goes forwards for the same reason.
  for (auto it = step.records.rbegin(); it != step.records.rend(); ++it) apply(doc, *it);
  const StepEnd restore = step.before;
  redo_.push_back(std::move(step));
  return restore;
}

std::optional<StepEnd> UndoStack::redo(Document& doc) {
  open_ = false;
  if (redo_.empty()) return std::nullopt;
  Step step = std::move(redo_.back());
  redo_.pop_back();
  for (auto& record : step.records) apply(doc, record);
  const StepEnd restore = step.after;
  undo_.push_back(std::move(step));
  return restore;
}

}  // namespace zeltapj::richtext
