// PlainText: the visible text of an RTF segment, which is what the memory matches on.
#pragma once

#include "automation/BStr.h"

namespace zeltapj::peers::lexaro {

// The characters an RTF document shows: control words and the header destinations (font,
// colour and style tables, info, "\*" groups) are dropped, "\par", "\line" and "\tab" become a
// blank, "\'hh" is read as Latin-1 and "\uN" as the UTF-16 unit N (its fallback character
// skipped). Text that does not start with "{\rtf" is plain already and comes back unchanged.
// This is the memory's only reader of RTF, so a fuller reader can replace it in one place.
[[nodiscard]] automation::BStr plainTextOf(automation::BStrView rtf);

// Blank runs folded to one space and trimmed at both ends: matching ignores how a segment
// was spaced or broken into paragraphs.
[[nodiscard]] automation::BStr normalisedText(automation::BStrView text);

}  // namespace zeltapj::peers::lexaro
