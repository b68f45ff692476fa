// Reading and editing a stretch of a text body.
#include "powerpoint/TextRangeRef.h"

#include <algorithm>

namespace zeltapj::peers::powerpoint {

using automation::BStr;
using automation::BStrView;
using presentation::Paragraph;
using presentation::RunKind;

namespace {
// Reads and edits the part of a text body that a range names by position, as paragraphs or as text
// runs. Positions are looked up in the body again on each call and cut to what it holds now, so a
// range outlasts edits but may then cover other text. Edits change a copy of the paragraphs and
// hand it back through setParagraphs. window turns a caller's 1-based start and length into a
// 0-based first item and a count, with which paragraphs and runs narrow a range.
std::pair<std::size_t, std::size_t> window(std::size_t size, std::int32_t start, std::int32_t length) {
  if (start == -1 && length == -1) return {0, size};
  // A start without a length is that one item.
  if (length == -1) length = 1;
  // With 5 items, start 2 and length 10 give first 1 and count 4; start 9 gives first 5 and count
  // 0. A start below 1 counts as 1. first is at most size, so size - first cannot wrap.
  const std::size_t first = std::min<std::size_t>(static_cast<std::size_t>(std::max(start, 1)) - 1, size);
  // A negative length other than -1 runs to the end.
  const std::size_t count = length < 0 ? size - first : std::min<std::size_t>(static_cast<std::size_t>(length), size - first);
  return {first, count};
}
}  // namespace

TextRangeRef::TextRangeRef(std::shared_ptr<void> owner, presentation::TextBody& body)
    : owner_(std::move(owner)), body_(&body), paragraphCount_(kToTheEnd) {}

std::size_t TextRangeRef::paragraphsInRange() const {
  const std::size_t size = body_->paragraphs().size();
  const std::size_t first = std::min(firstParagraph_, size);
  // kToTheEnd is the largest size_t, so the minimum turns it into all that follows first.
  return std::min(paragraphCount_, size - first);
}

std::vector<TextRangeRef::RunPosition> TextRangeRef::allRuns() const {
  std::vector<RunPosition> out;
  const auto& paragraphs = body_->paragraphs();
  for (std::size_t p = firstParagraph_; p < firstParagraph_ + paragraphsInRange(); ++p)
    for (std::size_t r = 0; r < paragraphs[p].runs.size(); ++r) out.push_back({p, r});
  return out;
}

std::vector<TextRangeRef::RunPosition> TextRangeRef::textRuns() const {
  std::vector<RunPosition> out;
  for (const RunPosition& at : allRuns())
    if (body_->paragraphs()[at.paragraph].runs[at.run].kind != RunKind::LineBreak) out.push_back(at);
  // Line breaks are dropped before the slice is taken, so run numbers skip them: in text, break,
  // text, the second run is the paragraph's third.
  if (unit_ == Unit::Runs) {
    const std::size_t first = std::min(firstRun_, out.size());
    out = std::vector<RunPosition>(out.begin() + static_cast<std::ptrdiff_t>(first),
                                   out.begin() + static_cast<std::ptrdiff_t>(std::min(first + runCount_, out.size())));
  }
  return out;
}

BStr TextRangeRef::text() const {
  const auto& paragraphs = body_->paragraphs();
  if (unit_ == Unit::Runs) {
    BStr out;
    for (const RunPosition& at : textRuns()) out += paragraphs[at.paragraph].runs[at.run].text;
    return out;
  }
  const auto begin = paragraphs.begin() + static_cast<std::ptrdiff_t>(std::min(firstParagraph_, paragraphs.size()));
  return presentation::textOf(std::vector<Paragraph>(begin, begin + static_cast<std::ptrdiff_t>(paragraphsInRange())));
}

void TextRangeRef::setText(BStrView text) const {
  std::vector<Paragraph> paragraphs = body_->paragraphs();
  if (unit_ == Unit::Runs) {
    const std::vector<RunPosition> runs = textRuns();
    if (runs.empty()) return;
    // The first run takes the text, the others of the range go.
    paragraphs[runs.front().paragraph].runs[runs.front().run].text = BStr(text);
    // Goes from last to first, since erasing a run shifts those after it: of runs 0, 1 and 2, run
    // 2 goes, then 1, and stopping at rend() - 1 spares 0.
    for (auto it = runs.rbegin(); it != runs.rend() - 1; ++it) {
      auto& list = paragraphs[it->paragraph].runs;
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(it->run));
    }
    body_->setParagraphs(std::move(paragraphs));
    return;
  }
  const std::size_t first = std::min(firstParagraph_, paragraphs.size());
  const auto begin = paragraphs.begin() + static_cast<std::ptrdiff_t>(first);
  const auto end = begin + static_cast<std::ptrdiff_t>(paragraphsInRange());
  std::vector<Paragraph> model(begin, end);
  // An empty range has no paragraph to serve as model, so the one at its place, or the last,
  // stands in. The erase below then removes nothing and the text is inserted.
  if (model.empty() && !paragraphs.empty()) model.push_back(paragraphs[std::min(firstParagraph_, paragraphs.size() - 1)]);
  std::vector<Paragraph> replacement = presentation::paragraphsForText(text, model);
  paragraphs.erase(begin, end);
  paragraphs.insert(paragraphs.begin() + static_cast<std::ptrdiff_t>(first), replacement.begin(), replacement.end());
  body_->setParagraphs(std::move(paragraphs));
}

presentation::RunFormat TextRangeRef::firstFormat() const {
  const std::vector<RunPosition> runs = textRuns();
  const auto& paragraphs = body_->paragraphs();
  if (!runs.empty()) return paragraphs[runs.front().paragraph].runs[runs.front().run].format;
  // Searches the whole body from its start, not just the range, and here a line break's format
  // will do.
  for (const Paragraph& p : paragraphs)
    if (!p.runs.empty()) return p.runs.front().format;
  return {};
}

void TextRangeRef::changeFormat(const std::function<void(presentation::RunFormat&)>& change) const {
  std::vector<Paragraph> paragraphs = body_->paragraphs();
  // A range of runs leaves line breaks alone; a range of paragraphs changes them along with the
  // text.
  const std::vector<RunPosition> runs = unit_ == Unit::Runs ? textRuns() : allRuns();
  for (const RunPosition& at : runs) change(paragraphs[at.paragraph].runs[at.run].format);
  body_->setParagraphs(std::move(paragraphs));
}

TextRangeRef TextRangeRef::paragraphs(std::int32_t start, std::int32_t length) const {
  TextRangeRef sub = *this;
  const auto [first, count] = window(paragraphsInRange(), start, length);
  sub.unit_ = Unit::Paragraphs;
  // Counted from this range's own start: Paragraphs(2) of a range beginning at index 3 is index 4.
  // The count is now fixed and no longer follows a growing body.
  sub.firstParagraph_ = firstParagraph_ + first;
  sub.paragraphCount_ = count;
  return sub;
}

TextRangeRef TextRangeRef::runs(std::int32_t start, std::int32_t length) const {
  TextRangeRef sub = *this;
  const std::size_t available = textRuns().size();
  const auto [first, count] = window(available, start, length);
  sub.unit_ = Unit::Runs;
  // In a paragraph range firstRun_ may be left over from an earlier Runs, so it is added only in
  // Runs: Runs(3, 4) and then Runs(2) start at 2 + 1 = 3.
  sub.firstRun_ = (unit_ == Unit::Runs ? firstRun_ : 0) + first;
  sub.runCount_ = count;
  return sub;
}

std::int32_t TextRangeRef::count() const {
  return static_cast<std::int32_t>(unit_ == Unit::Runs ? textRuns().size() : paragraphsInRange());
}

}  // namespace zeltapj::peers::powerpoint
