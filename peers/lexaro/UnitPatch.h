// UnitPatch: a <tu> read from a file written again with only its changed translations new, so
// that the other languages, notes and properties it holds stay as the file had them.
#pragma once

#include "lexaro/TranslationStore.h"

#include <optional>
#include <span>
#include <string>

namespace zeltapj::peers::lexaro {

// `units` are those read from one <tu> (the first holds its markup, UnitRecord::original), in
// the order of its translation <tuv>s. Returns that <tu> with the <seg> of each changed unit
// written anew from its text (its codes tied to the source's) and its <tuv> dated with the
// unit's changedate and changeid; every other byte stays. Nothing when the markup does not
// give one translation <tuv> for each unit (a <tu> that held its source alone).
[[nodiscard]] std::optional<std::string> patchedUnit(std::span<const Unit> units);

}  // namespace zeltapj::peers::lexaro
