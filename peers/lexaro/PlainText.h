// PlainText: the visible text of an RTF segment, which is what the memory matches on.
#pragma once

#include "automation/BStr.h"

namespace zeltapj::peers::lexaro {

// The characters an RTF document shows, as the rich-text reader reads them; paragraph and line
// breaks and tabs become blanks. Text that does not start with "{\rtf" is plain already.
[[nodiscard]] automation::BStr plainTextOf(automation::BStrView rtf);

// Blank runs folded to one space and trimmed at both ends: matching ignores how a segment
// was spaced or broken into paragraphs.
[[nodiscard]] automation::BStr normalisedText(automation::BStrView text);

}  // namespace zeltapj::peers::lexaro
