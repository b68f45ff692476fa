// Paragraph records and their tags.
#include "addin/zeltaj/ParagraphRecord.h"

#include "addin/segmenting/SentenceSegmenter.h"
#include "addin/zeltaj/InlineObjects.h"
#include "addin/zeltaj/RunCodec.h"
#include "automation/Conversions.h"
#include "automation/Error.h"

#include <algorithm>
#include <string>

namespace zeltapj::peers::addin::zeltaj {

using automation::BStr;
using automation::BStrView;
using powerpoint::presentation::Shape;
using segmenting::TextRange;

namespace {

// Cuts a paragraph into sentence segments, keeps its source runs and segment list in two tags of
// the shape, and tests on reading whether that pair still fits the slide. paragraphRecord decodes
// the tags and lets describes compare them with the current runs; when the list or the text does
// not fit, freshRecord segments the current text instead. Source and slide positions drift apart
// once a target differs in length from its source, so currentRanges and describes walk the
// segments in order and carry the difference along.
constexpr BStrView kPrefix = u"ZELTAJ_";

BStr decimal(std::size_t n) {
  const std::string text = std::to_string(n);
  return BStr(text.begin(), text.end());
}

// Gives "start,length,target" per segment, "-" standing for no target: a segment at 0 of length 12
// with a target of 15, then an untranslated one at 13 of length 9, become "0,12,15;13,9,-".
BStr encodeSegments(const std::vector<SegmentState>& segments) {
  BStr out;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (i > 0) out += u';';
    const SegmentState& s = segments[i];
    out += decimal(s.source.start) + u"," + decimal(s.source.length) + u"," +
           (s.targetLength ? decimal(*s.targetLength) : BStr(u"-"));
  }
  return out;
}

// The limit of nine digits keeps a count below 1,000,000,000, so that neither it nor the sum of
// two counts in decodeSegments can overflow, even with a 32-bit size_t.
std::optional<std::size_t> readCount(BStrView text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  std::size_t n = 0;
  for (const char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    n = n * 10 + static_cast<std::size_t>(c - u'0');
  }
  return n;
}

// Nothing when the text is not a segment list that fits a source of `sourceLength` units.
std::optional<std::vector<SegmentState>> decodeSegments(BStrView text, std::size_t sourceLength) {
  if (text.empty()) return std::nullopt;  // a kept paragraph has segments
  std::vector<SegmentState> segments;
  std::size_t end = 0;
  std::size_t start = 0;
  // The "<=" lets a trailing ";" yield one more, empty item, which has no comma and is refused.
  // After a proper last item start is text.size() + 1 and the loop ends.
  while (start <= text.size()) {
    std::size_t stop = text.find(u';', start);
    if (stop == BStrView::npos) stop = text.size();
    const BStrView item = text.substr(start, stop - start);
    const std::size_t c1 = item.find(u','), c2 = item.rfind(u',');
    // Equal positions mean a single comma. With more than two, the middle part holds a comma
    // itself and readCount refuses it.
    if (c1 == BStrView::npos || c1 == c2) return std::nullopt;
    const auto from = readCount(item.substr(0, c1)), length = readCount(item.substr(c1 + 1, c2 - c1 - 1));
    const BStrView target = item.substr(c2 + 1);
    // Segments must be non-empty, in order, without overlap and inside the source: currentRanges
    // and describes subtract the previous end from the next start, and that unsigned difference
    // would wrap around otherwise.
    if (!from || !length || *length == 0 || *from < end || *from + *length > sourceLength) return std::nullopt;
    SegmentState s{{*from, *length}, std::nullopt};
    // A target length of 0 is a set value, an empty target, and differs from "-".
    if (target != u"-") {
      s.targetLength = readCount(target);
      if (!s.targetLength) return std::nullopt;
    }
    end = *from + *length;
    segments.push_back(s);
    start = stop + 1;
  }
  return segments;
}

// The paragraph's text as the sentence rules read it: a field is one object of the sentence,
// so its own characters (a date, a number with a point) end no sentence; each stands as an
// object mark, which keeps the positions.
BStr segmentedText(const Runs& runs) {
  BStr text;
  for (const auto& run : runs)
    text += run.kind == powerpoint::presentation::RunKind::Field ? BStr(run.text.size(), kFieldMark) : run.text;
  return text;
}

ParagraphRecord freshRecord(const Runs& runs) {
  ParagraphRecord record;
  record.sourceRuns = runs;
  for (const TextRange& range : segmenting::sentenceSegments(segmentedText(runs)))
    if (!onlyFields(sliceRuns(runs, range))) record.segments.push_back({range, std::nullopt});
  return record;
}

}  // namespace

// Gaps keep their source length, segments take their target's. With source ranges 0 to 12 and 13
// to 22 and a target of 15 for the first, the first stands at 0 with length 15, the gap is 13 - 12
// = 1, and the second stands at 16 with length 9.
std::vector<TextRange> ParagraphRecord::currentRanges() const {
  std::vector<TextRange> ranges;
  std::size_t sourceEnd = 0, current = 0;
  for (const SegmentState& s : segments) {
    current += s.source.start - sourceEnd;
    const std::size_t length = s.targetLength.value_or(s.source.length);
    ranges.push_back({current, length});
    current += length;
    sourceEnd = s.source.end();
  }
  return ranges;
}

bool ParagraphRecord::anyTranslated() const {
  return std::any_of(segments.begin(), segments.end(), [](const SegmentState& s) { return s.translated(); });
}

bool ParagraphRecord::describes(const Runs& current) const {
  const BStr source = sourceText();
  const BStr now = textOfRuns(current);
  std::size_t sourceAt = 0, nowAt = 0;
  // Moves both cursors over one stretch; `compare` is off for a translated segment, of which only
  // the length is known here, not the words.
  const auto same = [&](std::size_t sourceLength, std::size_t nowLength, bool compare) {
    if (nowAt + nowLength > now.size()) return false;
    if (compare && BStrView(source).substr(sourceAt, sourceLength) != BStrView(now).substr(nowAt, nowLength)) return false;
    sourceAt += sourceLength;
    nowAt += nowLength;
    return true;
  };
  for (const SegmentState& s : segments) {
    const std::size_t gap = s.source.start - sourceAt;
    if (!same(gap, gap, true)) return false;
    if (!same(s.source.length, s.targetLength.value_or(s.source.length), !s.translated())) return false;
  }
  const std::size_t tail = source.size() - sourceAt;
  // The last test refuses text added after the tail, which the stretches before it would not
  // notice.
  return same(tail, tail, true) && nowAt == now.size();
}

bool isJoiningBlank(char16_t c) { return c == u' ' || c == u'\u3000'; }

TextRange sentenceOf(BStrView sourceText, TextRange segment) {
  // Stops at one character, so a segment of blanks alone does not become empty; a range that ends
  // past the text comes back unchanged.
  while (segment.length > 1 && segment.end() <= sourceText.size() && isJoiningBlank(sourceText[segment.end() - 1]))
    --segment.length;
  return segment;
}

BStr sourceTagName(std::size_t paragraph) { return BStr(kPrefix) + u"SOURCE_" + decimal(paragraph + 1); }
BStr segmentsTagName(std::size_t paragraph) { return BStr(kPrefix) + u"SEGMENTS_" + decimal(paragraph + 1); }
bool isAddinTag(BStrView name) { return name.substr(0, kPrefix.size()) == kPrefix; }

// The shape must have text; a paragraph index past the end raises std::out_of_range.
ParagraphRecord paragraphRecord(const Shape& shape, std::size_t paragraph) {
  const Runs& current = shape.text->paragraphs().at(paragraph).runs;
  const BStr keptSource = shape.tags.value(sourceTagName(paragraph));
  if (!keptSource.empty()) {
    ParagraphRecord kept;
    // Text that decodeRuns cannot read raises Error 13 from here, whereas an unfit segment list
    // just leads to the fresh record below.
    kept.sourceRuns = decodeRuns(keptSource);
    if (auto segments = decodeSegments(shape.tags.value(segmentsTagName(paragraph)), kept.sourceText().size())) {
      kept.segments = std::move(*segments);
      kept.kept = true;
      if (kept.describes(current)) return kept;
    }
  }
  return freshRecord(current);
}

void keepRecord(Shape& shape, std::size_t paragraph, const ParagraphRecord& record) {
  if (!record.anyTranslated()) {
    shape.tags.remove(sourceTagName(paragraph));
    shape.tags.remove(segmentsTagName(paragraph));
    return;
  }
  shape.tags.add(sourceTagName(paragraph), encodeRuns(record.sourceRuns));
  shape.tags.add(segmentsTagName(paragraph), encodeSegments(record.segments));
}

std::size_t forgetRecords(Shape& shape) {
  // The names are gathered first so that no tag is removed while the loop walks the entries.
  std::vector<BStr> names;
  std::size_t paragraphs = 0;
  for (const auto& [name, value] : shape.tags.entries()) {
    if (!isAddinTag(name)) continue;
    names.push_back(name);
    // Each kept paragraph has a source tag and a segments tag, so counting one kind gives the
    // number of paragraphs.
    if (name.starts_with(u"ZELTAJ_SOURCE_")) ++paragraphs;
  }
  for (const BStr& name : names) shape.tags.remove(name);
  return paragraphs;
}

}  // namespace zeltapj::peers::addin::zeltaj
