// ExpectedSegments: how many segments a session over a deck will hand over, for the progress
// bar's scale before the first one comes.
#pragma once

#include "platform/SettingsStore.h"
#include "powerpoint/presentation/Presentation.h"

#include <cstddef>

namespace zeltapj::apps {

// The segments of the deck in the translation sequence the settings hold, walked as the add-in
// walks them. A translator who joins segments in the editor makes fewer; the bar then ends early.
[[nodiscard]] std::size_t expectedSegments(const peers::powerpoint::presentation::Presentation& deck,
                                           platform::SettingsStore& settings);

}  // namespace zeltapj::apps
