// Walking the segments of the translation parts.
#include "addin/zeltaj/SegmentWalk.h"

#include "automation/BStr.h"

#include <string>

namespace zeltapj::peers::addin::zeltaj {

using automation::BStr;
using automation::BStrView;

// Segments are addressed by four indices into the parts, and the walk stores nothing about them
// but the parts themselves: each step asks paragraphRecord for the paragraph again. first and
// after both end in firstFrom, which skips whatever has no segments. describe and find turn a
// place into text and back, using the part's name because its index depends on the sequence in
// use.
powerpoint::presentation::Shape& SegmentWalk::shape(const SegmentPlace& place) const {
  return parts_.at(place.part).slide->shapes.at(place.shape);
}

ParagraphRecord SegmentWalk::record(const SegmentPlace& place) const { return paragraphRecord(shape(place), place.paragraph); }

std::optional<SegmentPlace> SegmentWalk::first() const { return firstFrom(0, 0, 0); }

// A span that passes the paragraph's end goes to the next paragraph with segments, and the excess
// is not carried over. With 3 segments and place.segment 1, span 1 gives segment 2, while span 2
// moves on.
std::optional<SegmentPlace> SegmentWalk::after(const SegmentPlace& place, std::size_t span) const {
  const ParagraphRecord here = record(place);
  if (place.segment + span < here.segments.size()) return SegmentPlace{place.part, place.shape, place.paragraph, place.segment + span};
  return firstFrom(place.part, place.shape, place.paragraph + 1);
}

std::optional<SegmentPlace> SegmentWalk::firstFrom(std::size_t part, std::size_t shape, std::size_t paragraph) const {
  // The starting shape and paragraph hold only for the first part and shape visited; the
  // increments set them back to 0 for the later ones. A paragraph index past the end is allowed
  // and simply leads to the next shape.
  for (; part < parts_.size(); ++part, shape = 0, paragraph = 0) {
    const auto& shapes = parts_[part].slide->shapes;
    for (; shape < shapes.size(); ++shape, paragraph = 0) {
      if (!shapes[shape].text) continue;
      for (; paragraph < shapes[shape].text->paragraphs().size(); ++paragraph)
        if (!paragraphRecord(shapes[shape], paragraph).segments.empty()) return SegmentPlace{part, shape, paragraph, 0};
    }
  }
  return std::nullopt;
}

BStr SegmentWalk::describe(const SegmentPlace& place) const {
  const std::string text = parts_.at(place.part).slide->partName + "|" + std::to_string(place.shape) + "|" +
                           std::to_string(place.paragraph) + "|" + std::to_string(place.segment);
  return automation::fromUtf8(text);
}

std::optional<SegmentPlace> SegmentWalk::find(BStrView description) const {
  const std::string text = automation::toUtf8(description);
  const std::size_t a = text.find('|'), b = text.find('|', a + 1), c = text.find('|', b + 1);
  // All three are tested, since a search after a failed one wraps round to position 0 and may find
  // an earlier bar again.
  if (a == std::string::npos || b == std::string::npos || c == std::string::npos) return std::nullopt;
  SegmentPlace place;
  try {
    place.shape = std::stoul(text.substr(a + 1, b - a - 1));
    place.paragraph = std::stoul(text.substr(b + 1, c - b - 1));
    place.segment = std::stoul(text.substr(c + 1));
  } catch (const std::logic_error&) {
    return std::nullopt;
  }
  const std::string partName = text.substr(0, a);
  for (place.part = 0; place.part < parts_.size(); ++place.part) {
    if (parts_[place.part].slide->partName != partName) continue;
    const auto& shapes = parts_[place.part].slide->shapes;
    // Each index is checked before the next check relies on it, as record needs a valid shape and
    // paragraph.
    if (place.shape >= shapes.size() || !shapes[place.shape].text) return std::nullopt;
    if (place.paragraph >= shapes[place.shape].text->paragraphs().size()) return std::nullopt;
    if (place.segment >= record(place).segments.size()) return std::nullopt;
    return place;
  }
  return std::nullopt;
}

}  // namespace zeltapj::peers::addin::zeltaj
