// A presentation's names, Saved state and part list.
#include "powerpoint/presentation/Presentation.h"

#include <algorithm>
#include <limits>
#include <string>

namespace zeltapj::peers::powerpoint::presentation {

using automation::BStr;

// Answers questions about an open presentation and builds one in memory. The constructor makes one
// Revision and gives it to the presentation's tags; addSlide and addTextShape hand the same one to
// the tags and text they create, so that a single count stands behind saved(), which compares it
// with savedAt_. Name and path are both cut from fullName_ when asked for.
Presentation::Presentation() : revision_(std::make_shared<Revision>()) { tags = Tags(revision_); }

namespace {
std::size_t lastSeparator(const BStr& path) {
  const std::size_t slash = path.find_last_of(u"/\\");
  return slash;
}
}  // namespace

BStr Presentation::name() const {
  const std::size_t slash = lastSeparator(fullName_);
  return slash == BStr::npos ? fullName_ : fullName_.substr(slash + 1);
}

// For "C:\decks\a.pptx" this gives "C:\decks"; for "/a.pptx" the separator at 0 is kept, giving
// "/" rather than nothing.
BStr Presentation::path() const {
  const std::size_t slash = lastSeparator(fullName_);
  if (slash == BStr::npos) return {};
  return fullName_.substr(0, slash == 0 ? 1 : slash);
}

void Presentation::setSaved(bool saved) {
  // Saved := false must stay false until the next save, whatever the count does meanwhile.
  savedAt_ = saved ? revision_->count : std::numeric_limits<std::uint64_t>::max();
}

std::vector<std::shared_ptr<Slide>> Presentation::allParts() const {
  // Two passes over the slides put the notes pages after the last slide. The pointers are shared,
  // so a caller edits the presentation's own parts.
  std::vector<std::shared_ptr<Slide>> parts(slides.begin(), slides.end());
  for (const auto& slide : slides)
    if (slide->notes) parts.push_back(slide->notes);
  for (const auto& master : slideMasters) {
    parts.push_back(master);
    parts.insert(parts.end(), master->layouts.begin(), master->layouts.end());
  }
  if (notesMaster) parts.push_back(notesMaster);
  if (handoutMaster) parts.push_back(handoutMaster);
  return parts;
}

}  // namespace zeltapj::peers::powerpoint::presentation

namespace zeltapj::peers::powerpoint::presentation {

Slide& Presentation::addSlide() {
  auto slide = std::make_shared<Slide>();
  const std::string number = std::to_string(slides.size() + 1);
  slide->partName = "/ppt/slides/slide" + number + ".xml";
  slide->name = u"Slide" + automation::fromUtf8(number);
  slide->tags = Tags(revision_);
  // A file's slide ids start at 256 and grow.
  std::int32_t id = 255;
  for (const auto& other : slides) id = std::max(id, other->slideId);
  // With ids 256 and 300 the new slide gets 301; with no slides yet, 256.
  slide->slideId = id + 1;
  slides.push_back(slide);
  return *slide;
}

Shape& Presentation::addTextShape(Slide& slide, BStr name, std::vector<Paragraph> paragraphs) {
  // Shape ids count from 2 in a part, 1 being the shape tree's own.
  std::int32_t id = 1;
  for (const Shape& other : slide.shapes) id = std::max(id, other.id);
  Shape shape;
  shape.name = std::move(name);
  shape.id = id + 1;
  shape.text = TextBody(revision_, std::move(paragraphs), "");
  shape.tags = Tags(revision_);
  slide.shapes.push_back(std::move(shape));
  // The reference points into the shapes vector, so the next shape appended may leave it dangling;
  // addSlide's outlives such growth because its vector holds pointers.
  return slide.shapes.back();
}

}  // namespace zeltapj::peers::powerpoint::presentation
