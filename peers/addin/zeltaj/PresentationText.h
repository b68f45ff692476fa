// PresentationText: every paragraph of a presentation's parts with its segment record, and the
// texts of its segments — what extraction and statistics read.
#pragma once

#include "addin/zeltaj/ParagraphRecord.h"
#include "addin/zeltaj/TranslationParts.h"

#include <functional>
#include <optional>
#include <vector>

namespace zeltapj::peers::addin::zeltaj {

struct SegmentTexts {
  automation::BStr source;
  std::optional<automation::BStr> target;  // set when a target stands in the slide
};

// The source and, where translated, the target text of each segment of a paragraph.
[[nodiscard]] std::vector<SegmentTexts> segmentTexts(const ParagraphRecord& record, const Runs& current);

// Calls `visit` for every paragraph with at least one segment, part by part (slides, notes
// pages, masters with their layouts, notes and handout masters), shape by shape.
void forEachParagraph(const powerpoint::presentation::Presentation& presentation,
                      const std::function<void(const TranslationPart& part, const powerpoint::presentation::Shape& shape,
                                               std::size_t paragraph, const std::vector<SegmentTexts>& segments)>& visit);

// The presentation's full name without its extension (".pptx"), followed by `suffix`; a
// presentation without a file name (never saved) raises automation::Error 5.
[[nodiscard]] automation::BStr besidePresentation(const powerpoint::presentation::Presentation& presentation,
                                                  automation::BStrView suffix);

}  // namespace zeltapj::peers::addin::zeltaj
