// The segments of every paragraph of a presentation.
#include "addin/zeltaj/PresentationText.h"

#include "automation/Error.h"

namespace zeltapj::peers::addin::zeltaj {

using automation::BStr;

// Pairs each segment's source sentence with the target standing in the slide, walks a whole
// presentation doing so, and names output files after it. The source text is cut with the ranges
// of the source, without joining blanks at the end, while targets are cut from the current text
// with currentRanges, so `current` must be the runs the record describes. forEachParagraph meets
// that by building the record from the same paragraph whose runs it passes on.
std::vector<SegmentTexts> segmentTexts(const ParagraphRecord& record, const Runs& current) {
  std::vector<SegmentTexts> texts;
  const BStr source = record.sourceText();
  const BStr now = textOfRuns(current);
  const std::vector<segmenting::TextRange> ranges = record.currentRanges();
  for (std::size_t i = 0; i < record.segments.size(); ++i) {
    const SegmentState& s = record.segments[i];
    const segmenting::TextRange sentence = sentenceOf(source, s.source);
    SegmentTexts t{source.substr(sentence.start, sentence.length), std::nullopt};
    if (s.translated()) t.target = now.substr(ranges[i].start, ranges[i].length);
    texts.push_back(std::move(t));
  }
  return texts;
}

void forEachParagraph(const powerpoint::presentation::Presentation& presentation,
                      const std::function<void(const TranslationPart&, const powerpoint::presentation::Shape&, std::size_t,
                                               const std::vector<SegmentTexts>&)>& visit) {
  for (const TranslationPart& part : allTranslationParts(presentation))
    for (const auto& shape : part.slide->shapes) {
      if (!shape.text) continue;
      for (std::size_t p = 0; p < shape.text->paragraphs().size(); ++p) {
        const ParagraphRecord record = paragraphRecord(shape, p);
        if (record.segments.empty()) continue;
        visit(part, shape, p, segmentTexts(record, shape.text->paragraphs()[p].runs));
      }
    }
}

BStr besidePresentation(const powerpoint::presentation::Presentation& presentation, automation::BStrView suffix) {
  const BStr& fullName = presentation.fullName();
  const BStr name = presentation.name();
  if (name.empty())
    throw automation::Error(5, u"The presentation has no file name to name the output file after; save it first.");
  const std::size_t dot = name.rfind(u'.');
  // The dot is sought in the name alone, so one in a folder's name cuts nothing, and a leading dot
  // starts no extension. For "deck.v2.pptx" the cut is 12 - 7 = 5, taken off the end of the full
  // name.
  const std::size_t cut = dot == BStr::npos || dot == 0 ? 0 : name.size() - dot;
  return fullName.substr(0, fullName.size() - cut) + BStr(suffix);
}

}  // namespace zeltapj::peers::addin::zeltaj
