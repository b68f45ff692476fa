// TmxWriter: a memory's header and units as a TMX 1.4b document.
#pragma once

#include "lexaro/TranslationStore.h"
#include "lexaro/UnitRecord.h"

#include <string>
#include <vector>

namespace zeltapj::peers::lexaro {

// UTF-8 TMX 1.4b. A <tu> read from a file whose units did not change goes out as the file had
// it, byte for byte (UnitRecord::original); one whose translations changed goes out with only
// those <seg>s new and their <tuv>s dated, its other languages as they were (UnitPatch). Every
// other unit is a <tu> of its own: several translations of one source are several <tu> with
// the same source, each with its own dates. A unit's segments are written from its markup as
// read when it has any, else from its text (TmxSegment). A unit without translation and
// without a target language is a <tu> with its source alone.
[[nodiscard]] std::string writeTmx(const MemoryHeader& header, const std::vector<Unit>& units);

}  // namespace zeltapj::peers::lexaro
