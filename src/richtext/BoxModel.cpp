// Content, selection, insertion format and history of one box.
#include "richtext/BoxModel.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace zeltapj::richtext {

// Applies edits, format changes and undo to one document while keeping the selection and insertion
// format in step with it. A recorded edit has a fixed order: beginStep notes the state before, the
// old items or format indexes are saved, the document is altered, endStep notes the state after,
// and changed() makes the view stale. While handingOver_ is set, the same path runs but the
// recording helpers do nothing. Event handlers may call back in, so events come last. The
// constructor settles the font name before doc_.clear because defaultFormat reads it.
BoxModel::BoxModel(automation::BStr defaultFontName) : defaultFontName_(std::move(defaultFontName)) {
  if (defaultFontName_.empty()) defaultFontName_ = kFallbackFontName;
  doc_.clear(defaultFormat());
}

std::size_t BoxModel::selStart() const { return std::min(sel_.anchor, sel_.caret); }
std::size_t BoxModel::selEnd() const { return std::max(sel_.anchor, sel_.caret); }

automation::BStr BoxModel::selText() const { return doc_.text(selStart(), selLength()); }

// The anchor may lie after the caret, so start and end are compared separately from the raw pair.
// In a text of 5 items, select(2, 9) gives anchor 2 and caret 5.
void BoxModel::select(std::size_t anchor, std::size_t caret, bool byUser) {
  const std::size_t last = doc_.length();
  const std::size_t start = selStart();
  const std::size_t end = selEnd();
  const SelectionState before = sel_;
  sel_ = SelectionState{std::min(anchor, last), std::min(caret, last)};
  if (sel_ != before) changed();
  // A click where the caret already stands (in an empty box, any click) keeps the format
  // given for what is typed next.
  if (selStart() != start || selEnd() != end) insertFormat_ = formatIndexAtSelection();
  // Done before the event, so that edits a SelectionChanged handler makes are already recorded.
  if (byUser) closeUndoStep();
  notifySelection();
}

// In "ab", a paragraph mark, "cd", caret 2 gives item 1 (the b), while caret 3 gives item 3 (the
// c) because a paragraph mark precedes it. In an empty box the result is 0, the end mark, which
// also carries a format.
std::size_t BoxModel::itemAtSelection() const {
  const std::size_t start = selStart();
  if (selLength() > 0) return start;
  if (start > 0 && doc_.item(start - 1).text != kParagraphText) return start - 1;
  return start;
}

std::int32_t BoxModel::formatIndexAtSelection() const { return doc_.item(itemAtSelection()).formatIndex; }

bool BoxModel::asianTextAtSelection() const { return doc_.item(itemAtSelection()).asianText; }

Content BoxModel::itemsFor(automation::BStrView text) const { return Content(text, ItemFormat{insertFormat_, asianText_}); }

// A format index has meaning only in its own document's table, so each run is translated through
// the format itself. Runs with indexes 3, 5, 3 need two table lookups, as the map remembers the
// first 3.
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
  // Leaves before history is touched, so an empty replacement makes no step and keeps the view
  // current.
  if (length == 0 && items.empty()) return;
  if (kind == EditKind::Program) {
    // Two insertions by the program (two terms, two placeables) are two steps for the user.
    history_.close();
  } else {
    // Must come before beginStep, otherwise the user's first edit of new content would go
    // unrecorded.
    endHandOver();
  }
  beginStep(kind);
  // Copied before the erase, since undo needs both the items and their formats.
  Content removed = doc_.slice(start, length);
  doc_.erase(start, length);
  doc_.insert(start, items);
  recordReplace(start, std::move(removed), items.size());
  sel_ = SelectionState{start + items.size(), start + items.size()};
  if (formatFromText) insertFormat_ = formatIndexAtSelection();
  endStep();
  changed();
  notifySelection();
}

void BoxModel::replaceSelection(automation::BStrView text, EditKind kind) {
  // Matching revisions mean nothing changed since the carriage return went in; even a moved caret
  // breaks the match. After "a\r", the piece "\nb" is inserted as "b".
  const bool completesBreak = loneCarriageReturnAt_ == revision_ && selLength() == 0;
  if (completesBreak && text.starts_with(u'\n')) text.remove_prefix(1);
  if (kind != EditKind::Program) endHandOver();  // before the items take the AsianText flag
  replaceSelection(itemsFor(text), kind);
  // A piece that was only "\n" is empty by now and clears the mark, so a second "\n" makes a break
  // of its own.
  const bool endsInLoneCarriageReturn = text.ends_with(u'\r');
  loneCarriageReturnAt_ = endsInLoneCarriageReturn ? std::optional(revision_) : std::nullopt;
}

void BoxModel::erase(std::size_t position, std::size_t count, EditKind kind) {
  if (count == 0) return;
  if (kind != EditKind::Program) endHandOver();
  beginStep(kind);
  Content removed = doc_.slice(position, count);
  doc_.erase(position, count);
  recordReplace(position, std::move(removed), 0);
  sel_ = SelectionState{position, position};
  // Read after the removal, because the item that supplied the format may be gone.
  insertFormat_ = formatIndexAtSelection();
  endStep();
  changed();
  notifySelection();
}

Format BoxModel::format(const FormatTarget& target) const {
  if (!target.item) return doc_.formats().at(insertFormat_);
  return doc_.formats().at(doc_.item(*target.item).formatIndex);
}

// An item target changes that item alone, recorded as a program step whatever `kind` says. With
// nothing selected, only the insertion format changes, without an undo step. With a selection,
// `change` runs once per distinct format and once for the insertion format, so it must give equal
// results for equal input.
void BoxModel::changeFormat(const FormatTarget& target, const std::function<void(Format&)>& change, EditKind kind) {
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
  beginStep(kind);
  // Each selected item keeps its other attributes: only the one written changes.
  std::unordered_map<std::int32_t, std::int32_t> mapped;
  // Holds one old index per item, not per distinct format: items with 2, 2, 5 are saved as 2, 2,
  // 5.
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
  // Set between beginStep and endStep, so that the step holds the insertion format from before and
  // after.
  insertFormat_ = doc_.formats().findOrAdd(insertion);
  recordFormats(start, std::move(previous));
  endStep();
  changed();
}

void BoxModel::applyToSelection(const Format& format, EditKind kind) {
  const std::size_t start = selStart();
  const std::size_t length = selLength();
  const std::int32_t index = doc_.formats().findOrAdd(format);
  if (length == 0) return;
  if (kind != EditKind::Program) endHandOver();
  beginStep(kind);
  std::vector<std::int32_t> previous;
  previous.reserve(length);
  for (std::size_t i = start; i < start + length; ++i) {
    previous.push_back(doc_.item(i).formatIndex);
    doc_.setFormatIndex(i, index);
  }
  insertFormat_ = index;
  recordFormats(start, std::move(previous));
  endStep();
  changed();
}

// Leaves selection and insertion format alone, so no selection event is due.
void BoxModel::setItemFormatIndex(std::size_t position, std::int32_t formatIndex) {
  const std::int32_t old = doc_.item(position).formatIndex;
  (void)doc_.formats().at(formatIndex);  // refuses an index the table does not hold
  if (old == formatIndex) return;
  beginStep(EditKind::Program);
  doc_.setFormatIndex(position, formatIndex);
  recordFormats(position, {old});
  endStep();
  changed();
}

std::int32_t BoxModel::findOrAddFormat(const Format& format) { return doc_.formats().findOrAdd(format); }

Format BoxModel::defaultFormat() const {
  Format format;
  format.asianFont = defaultFont();
  format.westernFont = defaultFont();
  return format;
}

void BoxModel::noteFontName(const automation::BStr& name) {
  if (!name.empty()) defaultFontName_ = name;
}

// This and the three helpers below test the same flag, which must not change between the begin and
// end of a step.
void BoxModel::beginStep(EditKind kind) {
  if (!handingOver_) history_.begin(kind, stepEnd());
}

void BoxModel::recordReplace(std::size_t position, Content removed, std::size_t insertedCount) {
  if (!handingOver_) history_.recordReplace(position, std::move(removed), insertedCount);
}

void BoxModel::recordFormats(std::size_t position, std::vector<std::int32_t> previous) {
  if (!handingOver_) history_.recordFormats(position, std::move(previous));
}

void BoxModel::endStep() {
  if (!handingOver_) history_.end(stepEnd());
}

void BoxModel::clear() {
  doc_.clear(defaultFormat());
  insertFormat_ = 0;
  newContent();
}

void BoxModel::replaceDocument(Document doc) {
  doc_ = std::move(doc);
  // The old index belonged to the replaced document's table; item 0 exists even in an empty
  // document, as the end mark.
  insertFormat_ = doc_.item(0).formatIndex;
  newContent();
}

void BoxModel::newContent() {
  sel_ = SelectionState{};
  asianText_ = false;
  // Recorded steps hold positions and format indexes of the old content, which would not fit the
  // new.
  history_.clear();
  handingOver_ = true;
  changed();
  // The caret stands in other text now, even where its position is the same: whoever shows
  // the format at the selection has to look again.
  reportedStart_ = reportedEnd_ = 0;
  // Raised directly, as notifySelection would find 0 and 0 already reported and stay silent.
  raise(events_.SelectionChanged);
}

void BoxModel::endHandOver() {
  // Without this return, each later key or gesture would also reset an AsianText flag set after
  // the hand-over ended.
  if (!handingOver_) return;
  handingOver_ = false;
  asianText_ = false;
}

void BoxModel::closeUndoStep() {
  history_.close();
  endHandOver();
}

bool BoxModel::undo() {
  endHandOver();
  return restore(history_.undo(doc_));
}

bool BoxModel::redo() {
  endHandOver();
  return restore(history_.redo(doc_));
}

// Runs after the history has altered the document, so the stored selection and format index fit it
// again. An empty state means there was no step to take, and nothing is raised.
bool BoxModel::restore(const std::optional<StepEnd>& state) {
  if (!state) return false;
  sel_ = state->selection;
  insertFormat_ = state->insertionFormat;
  changed();
  notifySelection();
  return true;
}

void BoxModel::redraw() {
  displayed_ = revision_;
  ++redraws_;
}

// Several changes cost one drawing: with revision 9 and 7 displayed, the first call redraws and
// the second does nothing.
void BoxModel::updateDisplay() {
  if (!displayCurrent()) redraw();
}

void BoxModel::notifySelection() {
  const std::size_t start = selStart();
  const std::size_t end = selEnd();
  if (start == reportedStart_ && end == reportedEnd_) return;
  // Stored before raising, so that a handler which moves the selection is compared with this
  // report, not the previous one.
  reportedStart_ = start;
  reportedEnd_ = end;
  raise(events_.SelectionChanged);
}

void BoxModel::raise(const std::function<void()>& handler) {
  if (!handler) return;
  // Gives null rather than throwing when no shared_ptr owns the model.
  const auto keepAlive = weak_from_this().lock();
  const auto call = handler;  // a handler may replace itself while it runs
  call();
}

}  // namespace zeltapj::richtext
