// TextClasses: the character classes and the case folding that matching and the glossary share.
#pragma once

#include "automation/BStr.h"

namespace zeltapj::peers::lexaro {

// Simple one-to-one lower-casing of the cased alphabets a memory meets most (ASCII, Latin-1,
// Latin Extended-A, Greek, Cyrillic, full-width Latin); other characters stay as they are.
// Independent of the machine's locale, so that scores are the same everywhere.
[[nodiscard]] char16_t foldedCase(char16_t c);
[[nodiscard]] automation::BStr foldedCase(automation::BStrView text);

// A folded letter of Latin-1 or Latin Extended-A without its diacritic ("é" gives "e", "ł"
// gives "l"); letters that are not a base letter with a mark ("æ", "ß", "ŋ") and every other
// character stay as they are. One unit for one, so texts keep their lengths.
[[nodiscard]] char16_t withoutDiacritics(char16_t folded);

// Scripts written without spaces between words: Thai and Lao, kana, CJK ideographs (with the
// iteration mark and the supplementary planes, whose surrogates count as ideographs), half-width
// katakana. Each of their characters can begin or end a word.
[[nodiscard]] bool isSpacelessScript(char16_t c);

// A character that belongs to a word of a script written with spaces: letters and digits of
// Latin, Greek, Cyrillic, Armenian, Hebrew, Arabic, the Indic scripts, Hangul and full-width
// Latin, combining marks, and "_". Two of them side by side are inside one word.
[[nodiscard]] bool isSpacedWordCharacter(char16_t c);

}  // namespace zeltapj::peers::lexaro
