// The editor's run over a presentation, segment by segment.
#include "addin/zeltaj/EditingSession.h"

#include "addin/zeltaj/InlineObjects.h"
#include "addin/zeltaj/RunsRtf.h"
#include "addin/zeltaj/TargetLanguage.h"
#include "automation/Conversions.h"
#include "core/ComponentSettings.h"
#include "host/TranslationSequenceStore.h"
#include "typelib/ZLTError.h"

#include <algorithm>

namespace zeltapj::peers::addin::zeltaj {

using automation::BStr;
using automation::Variant;
using powerpoint::presentation::RunKind;
using powerpoint::presentation::TextRun;
using segmenting::TextRange;
namespace presentation = powerpoint::presentation;
using namespace typelib;  // the ZLTError values

namespace {

// Drives the editor over a presentation through an automation object, the bridge. The run method
// picks a starting segment, hands its texts over and shows the form; nextSegment, saveSegment and
// expandSegment work only while run has a walk and a place set up, and return false otherwise.
// They share place_, the current segment, and span_, the number of neighbouring segments joined
// into it. Joining changes only the editor's texts and span_; the slide and its stored record
// change on saving.
constexpr std::size_t kPaletteSize = 16;

// The by-value parameter is the variable the reference points to, and it lives until the put
// returns.
void putByRef(const automation::ObjectPtr& bridge, automation::BStrView name, Variant value) {
  automation::put(bridge, name, Variant::byRef(value));
}

// The colours the presentation's text is written in, first seen first, for the palette.
std::vector<std::int32_t> textColours(const std::vector<TranslationPart>& parts) {
  // Colours beyond the first sixteen different ones are left out; a repeated colour takes no
  // second place.
  std::vector<std::int32_t> colours;
  for (const TranslationPart& part : parts)
    for (const auto& shape : part.slide->shapes) {
      if (!shape.text) continue;
      for (const auto& paragraph : shape.text->paragraphs())
        for (const auto& run : paragraph.runs)
          if (run.format.colour && colours.size() < kPaletteSize &&
              std::find(colours.begin(), colours.end(), *run.format.colour) == colours.end())
            colours.push_back(*run.format.colour);
    }
  return colours;
}

// A space after the runs' last character unless they end in white space already.
void endWithSpace(Runs& runs) {
  const BStr text = textOfRuns(runs);
  if (text.empty() || text.back() == u' ' || text.back() == u'\t' || text.back() == presentation::kLineBreak) return;
  if (runs.back().kind == RunKind::Text) {
    runs.back().text += u' ';
    return;
  }
  // After a field, the space takes the look of the last text run.
  const auto model = std::find_if(runs.rbegin(), runs.rend(), [](const TextRun& r) { return r.kind == RunKind::Text; });
  TextRun space = model != runs.rend() ? *model : TextRun{};
  space.kind = RunKind::Text;
  space.text = u" ";
  runs.push_back(std::move(space));
}

// Covers the gap between the two as well: {4, 3} and {10, 5} give {4, 11}. The last range must not
// end before the first starts, or the unsigned length wraps.
TextRange spanning(TextRange first, TextRange last) { return {first.start, last.end() - first.start}; }

}  // namespace

EditingSession::EditingSession(const AddinServices& services,
                               std::shared_ptr<powerpoint::presentation::Presentation> presentation)
    : services_(services), presentation_(std::move(presentation)) {}

void EditingSession::run(const automation::ObjectPtr& bridge, Start start, bool fetch) {
  bridge_ = bridge;
  // An error already on the bridge skips the whole setup, but the form is still shown below. The
  // failures found here take the same way: they set ErrorValue and fall through to ShowForm.
  if (automation::cLng(automation::get(bridge_, u"ErrorValue")) == ZLT_Err_OK) {
    if (!presentation_) {
      setErrorValue(ZLT_Err_NoPresentation);
    } else if (presentation_->slides.empty()) {
      setErrorValue(ZLT_Err_NoSlides);
    } else {
      const core::ComponentSettings settings(*services_.settings);
      walk_.emplace(translationParts(*presentation_, translationSequence(host::readStoredSequence(settings))));
      if (start == Start::LastEdited) {
        place_ = walk_->find(presentation_->tags.value(kLastEditTag));
        // The message is held back when there is no segment at all, since that case is reported
        // through ErrorValue instead.
        if (!place_ && walk_->first())
          services_.messageBoxes->show(u"No segment of this presentation has been saved from the editor yet.\r"
                                       u"The editor opens at the first segment.",
                                       ui::MsgBoxStyle::fromVb(64), BStr(kAddinTitle));
      }
      // Serves both a start that did not ask for the last edited segment and a tag that led to no
      // place.
      if (!place_) place_ = walk_->first();
      if (!place_) {
        setErrorValue(ZLT_Err_NoText);
      } else {
        const std::vector<std::int32_t> colours = textColours(walk_->parts());
        for (std::size_t i = 0; i < colours.size(); ++i) {
          // The index fits a byte because textColours returns at most kPaletteSize entries, giving
          // 0 to 15. Both values need names, as they are passed by reference.
          Variant id(static_cast<std::uint8_t>(i)), colour(colours[i]);
          automation::call(bridge_, u"SetColour", {Variant::byRef(id), Variant::byRef(colour)});
        }
        // The texts must be on the bridge before a translation is requested for them.
        handOver();
        if (fetch) automation::call(bridge_, u"GetTranslation");
      }
    }
  }
  automation::call(bridge_, u"ShowForm");
  // From here on the segment methods find no walk and return false; span_ goes back to 1 for the
  // next run.
  bridge_.reset();
  walk_.reset();
  place_.reset();
  span_ = 1;
}

bool EditingSession::nextSegment() {
  if (!walk_ || !place_) return false;
  const std::optional<SegmentPlace> next = walk_->after(*place_, span_);
  if (!next) {
    // Place and span stay as they are at the end, so the last segment can still be saved.
    setErrorValue(ZLT_EndOfSequence);
    return false;
  }
  place_ = next;
  span_ = 1;
  handOver();
  return true;
}

bool EditingSession::saveSegment() {
  if (!walk_ || !place_) return false;
  const BStr target = automation::get(bridge_, u"TargetRTF").string();
  auto& shape = walk_->shape(*place_);
  ParagraphRecord record = walk_->record(*place_);
  span_ = std::min(span_, record.segments.size() - place_->segment);
  const auto first = record.segments.begin() + static_cast<std::ptrdiff_t>(place_->segment);
  const auto end = first + static_cast<std::ptrdiff_t>(span_);
  const bool wasTranslated = std::any_of(first, end, [](const SegmentState& s) { return s.translated(); });

  const Runs source = sourceRuns(record);
  Runs models = source;
  const Runs before = currentRuns(record);
  models.insert(models.end(), before.begin(), before.end());
  Runs targetRuns = withSourceFields(rtfToRuns(target, models, *services_.codePages), source);
  // An empty target where the slide holds the source: nothing to write, nothing to keep.
  if (targetRuns.empty() && !wasTranslated) return true;
  const std::string language = services_.targetLanguage ? services_.targetLanguage() : std::string();
  const BStr sourceText = record.sourceText();
  // The blanks between the segment and the next that the target takes in.
  std::size_t takenIn = 0;
  if (!targetRuns.empty()) {
    if (!language.empty())
      for (TextRun& run : targetRuns) run.language = language;
    const bool hasNext = end != record.segments.end();
    const std::size_t gapStart = (end - 1)->source.end(), gapEnd = hasNext ? end->source.start : gapStart;
    if (spacesSentences(language)) {
      // Sources that run one sentence into the next (Japanese, Chinese) leave no gap between
      // two segments: a target language that spaces its sentences gets its space here.
      if (hasNext && gapStart == gapEnd) endWithSpace(targetRuns);
    } else if (std::all_of(sourceText.begin() + static_cast<std::ptrdiff_t>(gapStart),
                           sourceText.begin() + static_cast<std::ptrdiff_t>(gapEnd), isJoiningBlank)) {
      // And one that does not (Japanese, Chinese) takes the source's blanks in instead.
      takenIn = gapEnd - gapStart;
    }
  }

  std::vector<powerpoint::presentation::Paragraph> paragraphs = shape.text->paragraphs();
  powerpoint::presentation::Paragraph& paragraph = paragraphs.at(place_->paragraph);
  if (!targetRuns.empty() && writesRightToLeft(language)) paragraph.rightToLeft = true;
  Runs& runs = paragraph.runs;
  TextRange replaced = currentRange(record);
  replaced.length += takenIn;
  // Back to its source, a segment gets every character its kept range holds, blanks it took
  // in included, and its range is the sentence again, those blanks the gap they were.
  const TextRange whole = spanning(first->source, (end - 1)->source);
  runs = replaceRange(runs, replaced, targetRuns.empty() ? sliceRuns(record.sourceRuns, whole) : targetRuns);
  SegmentState joined{spanning(first->source, sentenceOf(sourceText, (end - 1)->source)), std::nullopt};
  if (!targetRuns.empty()) {
    joined.source = {whole.start, whole.length + takenIn};
    joined.targetLength = textOfRuns(targetRuns).size();
  }
  record.segments.erase(first, end);
  record.segments.insert(record.segments.begin() + static_cast<std::ptrdiff_t>(place_->segment), joined);
  // A paragraph with no target left gets its source runs back exactly as they were.
  if (!record.anyTranslated()) {
    runs = record.sourceRuns;
    paragraph.rightToLeft.reset();
  }
  shape.text->setParagraphs(std::move(paragraphs));
  keepRecord(shape, place_->paragraph, record);
  span_ = 1;
  presentation_->tags.add(kLastEditTag, walk_->describe(*place_));
  return true;
}

bool EditingSession::expandSegment() {
  if (!walk_ || !place_) return false;
  const ParagraphRecord record = walk_->record(*place_);
  const std::size_t last = place_->segment + span_ - 1;
  if (last + 1 >= record.segments.size()) return false;
  const SegmentState& current = record.segments[last];
  const SegmentState& next = record.segments[last + 1];
  // From the end of the sentence: blanks a target took in are the source's gap to the editor.
  const std::size_t sentenceEnd = sentenceOf(record.sourceText(), current.source).end();
  const Runs joining = sliceRuns(record.sourceRuns, {sentenceEnd, next.source.end() - sentenceEnd});
  Variant rtfText(rtf(joining)), atEnd(true);
  automation::call(bridge_, u"InsertSourceRTF", {Variant::byRef(rtfText), Variant::byRef(atEnd)});
  if (next.translated()) {
    // The next sentence's target joins the target in the editor, so that saving loses none.
    const std::vector<TextRange> ranges = record.currentRanges();
    const Runs& slide = walk_->shape(*place_).text->paragraphs().at(place_->paragraph).runs;
    const Runs gap = sliceRuns(record.sourceRuns, {current.source.end(), next.source.start - current.source.end()});
    const Runs nextTarget = sliceRuns(slide, ranges[last + 1]);
    Runs models = gap;
    models.insert(models.end(), nextTarget.begin(), nextTarget.end());
    Runs target = rtfToRuns(automation::get(bridge_, u"TargetRTF").string(), models, *services_.codePages);
    if (!target.empty()) target.insert(target.end(), gap.begin(), gap.end());
    target.insert(target.end(), nextTarget.begin(), nextTarget.end());
    putByRef(bridge_, u"TargetRTF", rtf(target));
  }
  ++span_;
  return true;
}

void EditingSession::handOver() {
  const ParagraphRecord record = walk_->record(*place_);
  span_ = std::min(span_, record.segments.size() - place_->segment);
  const auto first = record.segments.begin() + static_cast<std::ptrdiff_t>(place_->segment);
  // One translated segment in the span is enough to show the slide's text for all of it. With
  // none, the target is sent empty, as the slide's text there is not a translation.
  const bool translated =
      std::any_of(first, first + static_cast<std::ptrdiff_t>(span_), [](const SegmentState& s) { return s.translated(); });
  putByRef(bridge_, u"SlideInfoText", walk_->parts().at(place_->part).label);
  putByRef(bridge_, u"SourceRTF", rtf(sourceRuns(record)));
  putByRef(bridge_, u"TargetRTF", translated ? rtf(currentRuns(record)) : BStr());
}

Runs EditingSession::sourceRuns(const ParagraphRecord& record) const {
  const SegmentState& first = record.segments.at(place_->segment);
  const SegmentState& last = record.segments.at(place_->segment + span_ - 1);
  return sliceRuns(record.sourceRuns, spanning(first.source, sentenceOf(record.sourceText(), last.source)));
}

// The same segments measured in the slide's present text, where targets of other lengths than
// their sources shift what follows.
TextRange EditingSession::currentRange(const ParagraphRecord& record) const {
  const std::vector<TextRange> ranges = record.currentRanges();
  return spanning(ranges.at(place_->segment), ranges.at(place_->segment + span_ - 1));
}

Runs EditingSession::currentRuns(const ParagraphRecord& record) const {
  return sliceRuns(walk_->shape(*place_).text->paragraphs().at(place_->paragraph).runs, currentRange(record));
}

BStr EditingSession::rtf(const Runs& runs) const { return runsToRtf(runs, *services_.codePages); }

void EditingSession::setErrorValue(std::int32_t value) const { putByRef(bridge_, u"ErrorValue", value); }

}  // namespace zeltapj::peers::addin::zeltaj
