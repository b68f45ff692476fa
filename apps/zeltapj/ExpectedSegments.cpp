// ExpectedSegments: the add-in's sentence rules over the deck's paragraphs.
#include "ExpectedSegments.h"

#include "addin/segmenting/SentenceSegmenter.h"

namespace zeltapj::apps {

namespace {

using peers::powerpoint::presentation::Slide;

std::size_t segmentsOf(const Slide& part) {
  std::size_t count = 0;
  for (const auto& shape : part.shapes) {
    if (!shape.text) continue;
    for (const auto& paragraph : shape.text->paragraphs()) {
      count += peers::addin::segmenting::sentenceSegments(paragraph.text()).size();
    }
  }
  return count;
}

}  // namespace

std::size_t expectedSegments(const peers::powerpoint::presentation::Presentation& deck) {
  std::size_t count = 0;
  for (const auto& slide : deck.slides) {
    count += segmentsOf(*slide);
    if (slide->notes) count += segmentsOf(*slide->notes);
  }
  return count;
}

}  // namespace zeltapj::apps
