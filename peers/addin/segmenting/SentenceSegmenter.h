// SentenceSegmenter: a paragraph's text cut into the sentence segments a translator works through.
#pragma once

#include "addin/segmenting/TextRange.h"

#include <string_view>
#include <vector>

namespace zeltapj::peers::addin::segmenting {

// The segments of a paragraph (UTF-16 text, as PowerPoint holds it; code 11 is a line break
// inside the paragraph), as ranges in paragraph order. The white space before, between and
// after segments is the gap between them and belongs to no segment, so the segments and the
// gaps together give back the paragraph exactly; a segment neither starts nor ends with white
// space, and a paragraph of white space only has no segment.
//
// The rules, in the order they apply:
// 1. A sentence ends after a run of terminators ('.', '!', '?', '…', '。', '！', '？', '｡')
//    and the closing quotes and brackets right after it (", ', ’, ”, », 」, 』, ）, ) and
//    the like), which stay with the sentence: «He said "Go!" Then…» ends after the quote.
// 2. A run with a full-width terminator ('。', '！', '？', '｡') ends the sentence where it
//    stands, whatever follows: Japanese and Chinese put no space between sentences.
// 3. Any other run ends a sentence only before white space or at the paragraph's end, so a
//    point inside a word ends nothing: numbers ("3.5", "1.000,50", "v1.2.3"), addresses
//    ("www.example.com", "a.b@example.org", "https://x.org/?q=1"), and an ellipsis run
//    into the next word ("so...then").
//    A line break (11) is white space: it ends no sentence itself, but after a terminator it
//    is the white space rule 3 asks for ("Title.\vText." is two segments).
// 4. Before a word that begins with a small letter (after any opening quotes or brackets) a
//    sentence goes on: "approx. five", "“Why?” he asked", "Wait... what".
// 5. An ellipsis (two or more points, or '…', without '!' or '?') ends a sentence only when
//    a capital letter follows: "I see... Then we go." is two, "the end... 3 times" one.
// 6. A single point after an abbreviation leaves the sentence open: titles ("Mr.", "Dr."),
//    "e.g.", "i.e.", "etc.", months, single capital initials ("J. Smith"), "No." before a
//    number, a day number before a month; Abbreviations.h holds the lists.
// A paragraph of punctuation only ("?!", "...") is one segment: its terminators end it.
[[nodiscard]] std::vector<TextRange> sentenceSegments(std::u16string_view paragraph);

}  // namespace zeltapj::peers::addin::segmenting
