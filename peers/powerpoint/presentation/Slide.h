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

struct Shape {
  automation::BStr name;
  std::int32_t id = 0;
  std::optional<TextBody> text;  // set when the shape has a text frame
  Tags tags;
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
