// ScaleInputs: the generated decks and memories of the main job's benchmarks, written once per
// process into the temporary folder.
#pragma once

#include <filesystem>

namespace zeltapj::bench {

// The benchmarks' folder, with the component's add-in file in component/Templates.
[[nodiscard]] const std::filesystem::path& folder();

// Sentence n of the decks; every fourth one is worded so that no memory holds it exactly.
[[nodiscard]] std::string sentence(int n);

// A deck of `segments` sentences (a multiple of 10): slides of one text shape with five
// paragraphs of two sentences, sentences 0 to segments - 1 in order.
[[nodiscard]] std::filesystem::path deckOf(int segments);

// A memory of `units` units that knows three in four of the first 20,000 sentences exactly
// (those below `units`), among fillers of the same shape.
[[nodiscard]] std::filesystem::path memoryOf(int units);

}  // namespace zeltapj::bench
