// TmxReader: a TMX document read into a memory's header and units, or a FormatError that says
// where it is broken.
#pragma once

#include "lexaro/FormatError.h"
#include "lexaro/TranslationStore.h"
#include "lexaro/UnitRecord.h"

#include <string_view>
#include <vector>

namespace zeltapj::peers::lexaro {

// A unit with the texts the memory matches on, as readSegment would give them from the unit's
// source and translation (normalised, and folded), taken from what the segments show.
struct ReadUnit {
  Unit unit;
  automation::BStr sourceText;
  automation::BStr foldedSource;
  automation::BStr foldedTranslation;
};

struct MemoryContent {
  MemoryHeader header;
  std::vector<ReadUnit> units;
};

// Reads TMX 1.4b in UTF-8 or, with a byte order mark, UTF-16 (and the 1.1 to 1.4 files that
// write "lang" for "xml:lang"). Each <tuv> that is not the source is a unit of its own: several
// translations of one source may come as several <tuv> in one <tu> or as several <tu>. The
// source <tuv> is the one whose language ranks best for the source language (languageRank: the
// same tag, the language alone, another region; the first of equal rank), which is the header's
// srclang unless given; with none in that language, the first. A <tu> with its source alone is
// a unit without translation.
// Dates and users of a <tuv> take precedence over its <tu>'s. The units of one <tu> are
// neighbours with its number as fileUnit; the first keeps the <tu>'s markup as original. A segment with inline elements
// keeps its markup byte for byte as the file has it. Throws FormatError for what is not
// well-formed XML, not TMX, or a <tu>, <tuv> or <seg> that misses what it must hold (a <tuv>
// with an empty language among them).
[[nodiscard]] MemoryContent readTmx(std::string_view bytes, std::string_view sourceLanguage = {});

}  // namespace zeltapj::peers::lexaro
