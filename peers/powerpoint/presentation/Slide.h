// Slide: one part of a presentation that holds shapes — a slide, its notes page, a slide
// master with its layouts, the notes and handout masters — with the shapes' text and tags.
#pragma once

#include "automation/BStr.h"
#include "powerpoint/presentation/Tags.h"
#include "powerpoint/presentation/TextBody.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zeltapj::peers::powerpoint::presentation {

// One text body of a table cell or a chart, as the file had it.
struct TextPiece {
  std::string sourceXml;               // its a:txBody or c:rich element
  std::vector<Paragraph> paragraphs;  // its paragraphs as the file had them
};

struct Shape {
  automation::BStr name;
  std::int32_t id = 0;
  // Set when the shape has a text frame, and for a table or a chart, whose texts it holds as
  // one text in reading order: a table's cells row by row, a chart's rich texts (title, axis
  // titles, data labels) in the chart part's order. Each piece then holds the paragraphs
  // that follow those of the pieces before it.
  std::optional<TextBody> text;
  std::vector<TextPiece> pieces;  // empty: the text is the shape's own text body
  std::string piecesPart;         // the part the pieces are in: the slide's own, or the chart's
  Tags tags;

  // As PowerPoint has it: a table or a chart is a graphic frame, with no text frame of its own.
  [[nodiscard]] bool hasTextFrame() const { return text.has_value() && pieces.empty(); }
};

enum class SlideKind : std::uint8_t { Slide, Layout, SlideMaster, NotesSlide, NotesMaster, HandoutMaster };

struct Slide {
  SlideKind kind = SlideKind::Slide;
  std::string partName;  // "/ppt/slides/slide1.xml"
  automation::BStr name;
  std::int32_t slideId = 0;  // the presentation's id for a slide, 0 for other parts
  // Shapes in document order; the shapes of a group follow the group in its place.
  std::vector<Shape> shapes;
  Tags tags;
  std::shared_ptr<Slide> notes;                 // a slide's notes page, null when it has none
  std::vector<std::shared_ptr<Slide>> layouts;  // a slide master's layouts
  // A slide's layout, a layout's master; the presentation owns them (a master owns its layouts).
  std::weak_ptr<Slide> layout;
};

}  // namespace zeltapj::peers::powerpoint::presentation
