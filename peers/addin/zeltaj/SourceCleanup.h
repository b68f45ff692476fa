// SourceCleanup: removing the kept source segments from a presentation; the targets stay in
// the slides and the untranslated text stays as it is.
#pragma once

#include "powerpoint/presentation/Presentation.h"

namespace zeltapj::peers::addin::zeltaj {

// Removes every tag of the add-in from the shapes of every part and from the presentation (its
// last edited segment). Returns how many paragraphs had kept source segments.
std::size_t removeSourceSegments(powerpoint::presentation::Presentation& presentation);

}  // namespace zeltapj::peers::addin::zeltaj
