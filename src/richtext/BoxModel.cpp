// Content, selection, insertion format and history of one box.
#include "richtext/BoxModel.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace zeltapj::richtext {

std::size_t BoxModel::selStart() const { return std::min(sel_.anchor, sel_.caret); }
std::size_t BoxModel::selEnd() const { return std::max(sel_.anchor, sel_.caret); }

automation::BStr BoxModel::selText() const { return doc_.text(selStart(), selLength()); }

void BoxModel::select(std::size_t anchor, std::size_t caret, bool byUser) {
  const std::size_t last = doc_.length();
  const std::size_t start = selStart();
  const std::size_t end = selEnd();
  sel_ = SelectionState{std::min(anchor, last), std::min(caret, last)};
  // A click where the caret already stands (in an empty box, any click) keeps the format
  // given for what is typed next.
  if (selStart() != start || selEnd() != end) insertFormat_ = formatIndexAtSelection();
  if (byUser) history_.close();
  notifySelection();
}

std::int32_t BoxModel::formatIndexAtSelection() const {
  const std::size_t start = selStart();
  if (selLength() > 0) return doc_.item(start).formatIndex;
  if (start > 0 && doc_.item(start - 1).text != kParagraphText) return doc_.item(start - 1).formatIndex;
  return doc_.item(start).formatIndex;
}

Content BoxModel::itemsFor(automation::BStrView text) const { return Content(text, ItemFormat{insertFormat_, asianText_}); }

Content BoxModel::adoptItems(const Document& other) {
  std::unordered_map<std::int32_t, std::int32_t> mapped;
  Content items = other.slice(0, other.length());
  for (FormatRun& run : items.runs()) {
    auto found = mapped.find(run.format.formatIndex);
    if (found == mapped.end()) {
      found = mapped.emplace(run.format.formatIndex, doc_.formats().findOrAdd(other.formats().at(run.format.formatIndex))).first;
    }
    run.format.formatIndex = found->second;
  }
  return items;
}

void BoxModel::replaceSelection(const Content& items, EditKind kind, bool formatFromText) {
  const std::size_t start = selStart();
  const std::size_t length = selLength();
  if (length == 0 && items.empty()) return;
  history_.begin(kind, stepEnd());
  Content removed = doc_.slice(start, length);
  doc_.erase(start, length);
  doc_.insert(start, items);
  history_.recordReplace(start, std::move(removed), items.size());
  sel_ = SelectionState{start + items.size(), start + items.size()};
  if (formatFromText) insertFormat_ = formatIndexAtSelection();
  history_.end(stepEnd());
  changed();
  notifySelection();
}

void BoxModel::erase(std::size_t position, std::size_t count, EditKind kind) {
  if (count == 0) return;
  history_.begin(kind, stepEnd());
  Content removed = doc_.slice(position, count);
  doc_.erase(position, count);
  history_.recordReplace(position, std::move(removed), 0);
  sel_ = SelectionState{position, position};
  insertFormat_ = formatIndexAtSelection();
  history_.end(stepEnd());
  changed();
  notifySelection();
}

const Format& BoxModel::format(const FormatTarget& target) const {
  if (!target.item) return doc_.formats().at(insertFormat_);
  return doc_.formats().at(doc_.item(*target.item).formatIndex);
}

void BoxModel::changeFormat(const FormatTarget& target, const std::function<void(Format&)>& change) {
  if (target.item) {
    Format updated = format(target);
    change(updated);
    setItemFormatIndex(*target.item, doc_.formats().findOrAdd(updated));
    return;
  }
  Format insertion = doc_.formats().at(insertFormat_);
  change(insertion);
  const std::size_t start = selStart();
  const std::size_t length = selLength();
  if (length == 0) {
    insertFormat_ = doc_.formats().findOrAdd(insertion);
    return;
  }
  history_.begin(EditKind::Program, stepEnd());
  // Each selected item keeps its other attributes: only the one written changes.
  std::unordered_map<std::int32_t, std::int32_t> mapped;
  std::vector<std::int32_t> previous;
  previous.reserve(length);
  for (std::size_t i = start; i < start + length; ++i) {
    const std::int32_t old = doc_.item(i).formatIndex;
    auto found = mapped.find(old);
    if (found == mapped.end()) {
      Format updated = doc_.formats().at(old);
      change(updated);
      found = mapped.emplace(old, doc_.formats().findOrAdd(updated)).first;
    }
    previous.push_back(old);
    doc_.setFormatIndex(i, found->second);
  }
  insertFormat_ = doc_.formats().findOrAdd(insertion);
  history_.recordFormats(start, std::move(previous));
  history_.end(stepEnd());
  changed();
}

void BoxModel::applyToSelection(const Format& format, EditKind kind) {
  const std::size_t start = selStart();
  const std::size_t length = selLength();
  const std::int32_t index = doc_.formats().findOrAdd(format);
  if (length == 0) return;
  history_.begin(kind, stepEnd());
  std::vector<std::int32_t> previous;
  previous.reserve(length);
  for (std::size_t i = start; i < start + length; ++i) {
    previous.push_back(doc_.item(i).formatIndex);
    doc_.setFormatIndex(i, index);
  }
  insertFormat_ = index;
  history_.recordFormats(start, std::move(previous));
  history_.end(stepEnd());
  changed();
}

void BoxModel::setItemFormatIndex(std::size_t position, std::int32_t formatIndex) {
  const std::int32_t old = doc_.item(position).formatIndex;
  (void)doc_.formats().at(formatIndex);  // refuses an index the table does not hold
  if (old == formatIndex) return;
  if (position == doc_.length() && !history_.canUndo() && !history_.canRedo()) {
    // The end mark's format given with new content (an emptied target taking its model
    // format, a fetched translation's last paragraph) belongs to that content: undoing it
    // would change, unseen, what the translator types next.
    doc_.setFormatIndex(position, formatIndex);
    changed();
    return;
  }
  history_.begin(EditKind::Program, stepEnd());
  doc_.setFormatIndex(position, formatIndex);
  history_.recordFormats(position, {old});
  history_.end(stepEnd());
  changed();
}

std::int32_t BoxModel::findOrAddFormat(const Format& format) { return doc_.formats().findOrAdd(format); }

void BoxModel::clear() {
  doc_.clear();
  sel_ = SelectionState{};
  insertFormat_ = 0;
  history_.clear();
  changed();
  notifySelection();
}

void BoxModel::replaceDocument(Document doc) {
  doc_ = std::move(doc);
  sel_ = SelectionState{};
  insertFormat_ = formatIndexAtSelection();
  history_.clear();
  changed();
  notifySelection();
}

bool BoxModel::undo() { return restore(history_.undo(doc_)); }

bool BoxModel::redo() { return restore(history_.redo(doc_)); }

bool BoxModel::restore(const std::optional<StepEnd>& state) {
  if (!state) return false;
  sel_ = state->selection;
  insertFormat_ = state->insertionFormat;
  changed();
  notifySelection();
  return true;
}

void BoxModel::notifySelection() {
  const std::size_t start = selStart();
  const std::size_t end = selEnd();
  if (start == reportedStart_ && end == reportedEnd_) return;
  reportedStart_ = start;
  reportedEnd_ = end;
  raise(events_.SelectionChanged);
}

void BoxModel::raise(const std::function<void()>& handler) {
  if (!handler) return;
  const auto keepAlive = weak_from_this().lock();
  const auto call = handler;  // a handler may replace itself while it runs
  call();
}

}  // namespace zeltapj::richtext
