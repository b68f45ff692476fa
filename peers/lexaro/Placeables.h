// Placeables: the parts of a segment a translator carries over unchanged, and their RTF.
#pragma once

#include "automation/BStr.h"
#include "lexaro/PlainText.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace zeltapj::peers::lexaro {

struct Placeable {
  automation::BStr text;
  std::size_t at;  // where it begins in the text searched

  friend bool operator==(const Placeable&, const Placeable&) = default;
};

// What a client sends for an inline object of its document (a field): one character, which
// stands for the object and is carried over as it is.
inline constexpr char16_t kObjectMark = u'\uFFFC';

// In reading order, each taken whole:
//  - inline objects: each object mark;
//  - tags: "<" up to the next ">", no "<" between; a "<" that is never closed is ordinary text;
//  - addresses: URLs from "http://", "https://", "ftp://" or "www." up to a blank, quote or
//    angle bracket, without the sentence's punctuation after them; e-mail addresses;
//  - dates: three digit groups joined by "/", "." or "-" (12.03.2024, 3/12/24, 2024-03-12);
//  - times: hh:mm and hh:mm:ss;
//  - codes: a word of letters and digits holding both, its parts joined by "-" or "_" (A4,
//    MP3, COVID-19);
//  - numbers: a digit run with "." or "," inside it where a digit follows ("1,250.5"), with
//    a minus sign before it ("-5").
// Apart from tags, a placeable begins only where a word does not go on (the "4" of "A4" is no
// placeable of its own); dates and times end there too.
[[nodiscard]] std::vector<Placeable> findPlaceables(automation::BStrView plainText);

// A placeable as an RTF document in the look of the source run it comes from (its first
// character's), or with no formatting when the source was plain text. It opens with a style
// sheet: the client puts its own header groups in front of it. The placeable's own font and
// colour tables follow the style sheet, so that they define its numbers last and hold over the
// client's.
[[nodiscard]] automation::BStr placeableRtf(automation::BStrView text, const Look* look);

// A unit's translation as the memory hands it out: RTF as stored; plain text (a unit read
// from a memory file without RTF codes) as an RTF document in the searched segment's base look
// (that of most of its characters: a bold first word does not make the whole translation
// bold), so that it arrives in the target looking like the source instead of in RTF's defaults
// (12 points, the first font).
// Plain text stays as it is when the search was plain text too.
// A unit read with another tool's codes (its <seg> markup given) has its words put in the looks
// of the segment's codes: the bold word of the searched sentence makes the word inside the
// translation's matching <bpt>/<ept> bold (InlineCodes).
[[nodiscard]] automation::BStr translationRtf(automation::BStrView storedTranslation,
                                              automation::BStrView searchedSegment,
                                              std::string_view sourceMarkup = {},
                                              std::string_view translationMarkup = {});

// Text as RTF body characters: "\", "{" and "}" escaped, anything beyond ASCII as "\uN?".
[[nodiscard]] automation::BStr escapedRtfText(automation::BStrView text);

}  // namespace zeltapj::peers::lexaro
