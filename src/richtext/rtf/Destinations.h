// Destinations: which part of an RTF document a group's text belongs to, and which are skipped.
#pragma once

#include "richtext/rtf/ControlWords.h"

#include <cstdint>

namespace zeltapj::richtext::rtf {

enum class Destination : std::uint8_t {
  Body,         // the document's text
  FontTable,    // font entries: number, character set, code page, name up to ";"
  ColourTable,  // colour entries, each ended by ";"
  UnicodePair,  // \upr: holds an 8-bit text (skipped) and its Unicode form \ud (read)
  Extension,    // our own ignorable words, which carry what no standard word can
  Skipped,      // anything else: pictures, style sheets, fields' instructions, unknown \* groups
};

// The destination a group takes when it meets `word` (nullptr for an unknown word), after `\*`
// when `ignorable` is set, while the group's destination is `current`. Groups start in their
// parent's destination; a skipped group never leaves it, and an ignorable destination that is
// not known is skipped whole, as RTF asks of readers that do not know it.
[[nodiscard]] Destination destinationAfter(const ControlWordInfo* word, bool ignorable, Destination current);

// Whether literal text in that destination is read at all.
[[nodiscard]] bool takesText(Destination destination);

}  // namespace zeltapj::richtext::rtf
