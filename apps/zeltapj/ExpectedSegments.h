// ExpectedSegments: how many segments a session over a deck is likely to hand over, for the
// progress bar's scale before the first one comes.
#pragma once

#include "powerpoint/presentation/Presentation.h"

#include <cstddef>

namespace zeltapj::apps {

// The sentence segments of every paragraph in the slides' shapes and their notes pages, cut
// as the add-in cuts them. An estimate: the translation sequence may leave parts out or take
// the masters in.
[[nodiscard]] std::size_t expectedSegments(const peers::powerpoint::presentation::Presentation& deck);

}  // namespace zeltapj::apps
