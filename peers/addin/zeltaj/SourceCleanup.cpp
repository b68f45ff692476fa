// Removing the kept source segments.
#include "addin/zeltaj/SourceCleanup.h"

#include "addin/zeltaj/EditingSession.h"
#include "addin/zeltaj/ParagraphRecord.h"

namespace zeltapj::peers::addin::zeltaj {

// Adds up what forgetRecords returns for every shape of every part, then removes the
// presentation's own last-edit tag, but only if that tag holds a value.
std::size_t removeSourceSegments(powerpoint::presentation::Presentation& presentation) {
  std::size_t paragraphs = 0;
  for (const auto& part : presentation.allParts())
    for (auto& shape : part->shapes) paragraphs += forgetRecords(shape);
  if (!presentation.tags.value(EditingSession::kLastEditTag).empty()) presentation.tags.remove(EditingSession::kLastEditTag);
  return paragraphs;
}

}  // namespace zeltapj::peers::addin::zeltaj
