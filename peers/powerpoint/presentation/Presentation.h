// Presentation: an open presentation — its slides with notes, masters and layouts, tags, the
// file it came from and its Saved state. The package it was read from travels with it, so that
// saving writes back everything the model does not hold unchanged.
#pragma once

#include "automation/BStr.h"
#include "powerpoint/presentation/Slide.h"

#include <memory>
#include <vector>

namespace zeltapj::peers::powerpoint::pptx {
class Package;
}

namespace zeltapj::peers::powerpoint::presentation {

class Presentation {
 public:
  Presentation();

  [[nodiscard]] const RevisionPtr& revision() const { return revision_; }

  std::vector<std::shared_ptr<Slide>> slides;
  std::vector<std::shared_ptr<Slide>> slideMasters;  // each with its layouts
  std::shared_ptr<Slide> notesMaster;                // null when the file has none
  std::shared_ptr<Slide> handoutMaster;              // null when the file has none
  Tags tags;

  std::shared_ptr<pptx::Package> package;

  // Full path of the file, its name and its folder (without a trailing separator).
  [[nodiscard]] const automation::BStr& fullName() const { return fullName_; }
  void setFullName(automation::BStr fullName) { fullName_ = std::move(fullName); }
  [[nodiscard]] automation::BStr name() const;
  [[nodiscard]] automation::BStr path() const;

  // Saved: true while nothing changed since opening, saving or Saved := true.
  [[nodiscard]] bool saved() const { return savedAt_ == revision_->count; }
  void setSaved(bool saved);
  void markSaved() { setSaved(true); }

  // Every part that holds shapes, in the order slides (each followed by nothing else), notes
  // pages, slide masters with their layouts, notes master, handout master.
  [[nodiscard]] std::vector<std::shared_ptr<Slide>> allParts() const;

  // Building a presentation in the model, without a file: a slide appended with the part name,
  // id and name a file's next slide has, and a shape with a text frame of `paragraphs` appended
  // to `slide` with the next shape id there. The text counts as the file's, so only later edits
  // change Saved.
  Slide& addSlide();
  Shape& addTextShape(Slide& slide, automation::BStr name, std::vector<Paragraph> paragraphs);

 private:
  RevisionPtr revision_;
  automation::BStr fullName_;
  std::uint64_t savedAt_ = 0;
};

}  // namespace zeltapj::peers::powerpoint::presentation
