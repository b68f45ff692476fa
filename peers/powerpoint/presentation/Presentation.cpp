// A presentation's names, Saved state and part list.
#include "powerpoint/presentation/Presentation.h"

#include <limits>

namespace zeltapj::peers::powerpoint::presentation {

using automation::BStr;

// Ties the Saved state to a change count shared with the tag list: the constructor hands the tags
// this presentation's Revision, so a tag edit bumps the count and saved() turns false. The name
// and folder are cut from the stored full path on demand, and the part list is gathered afresh on
// each call.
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

BStr Presentation::path() const {
  const std::size_t slash = lastSeparator(fullName_);
  if (slash == BStr::npos) return {};
  // A separator at index 0 is itself the folder and is kept: "/a.pptx" gives "/", while
  // "/d/a.pptx" gives "/d".
  return fullName_.substr(0, slash == 0 ? 1 : slash);
}

void Presentation::setSaved(bool saved) {
  // Saved := false must stay false until the next save, whatever the count does meanwhile.
  savedAt_ = saved ? revision_->count : std::numeric_limits<std::uint64_t>::max();
}

std::vector<std::shared_ptr<Slide>> Presentation::allParts() const {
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
