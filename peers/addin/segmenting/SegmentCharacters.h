// SegmentCharacters: the character classes the sentence rules look at.
#pragma once

namespace zeltapj::peers::addin::segmenting {

// Blanks between words and sentences: space, tab, the line break (11), LF, CR, form feed,
// no-break and ideographic spaces and the other Unicode spaces.
[[nodiscard]] bool isWhiteSpace(char16_t c);

// '.', '!', '?' and the ellipsis character: they end a sentence only before white space.
[[nodiscard]] bool isWesternTerminator(char16_t c);
// '。', '！', '？' and the half-width '｡': they end a sentence where they stand.
[[nodiscard]] bool isFullWidthTerminator(char16_t c);

// Closing quotes and brackets that belong to the sentence a terminator before them ends.
[[nodiscard]] bool isCloser(char16_t c);
// Opening quotes and brackets that may stand before a sentence's first letter.
[[nodiscard]] bool isOpener(char16_t c);

// Letter case of Latin (ASCII, Latin-1, Latin Extended-A), Greek, Cyrillic and full-width
// Latin letters; every other character is neither.
[[nodiscard]] bool isUpperCase(char16_t c);
[[nodiscard]] bool isLowerCase(char16_t c);

[[nodiscard]] bool isDigit(char16_t c);

}  // namespace zeltapj::peers::addin::segmenting
