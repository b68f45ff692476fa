// TmxSegment: a unit's text (RTF or plain) as the content of a TMX <seg>, and back.
//
// An RTF text is cut into its visible characters, which become the segment's text, and its
// codes, which become inline elements holding the RTF they stand for:
//  - a group that is opened ("{" with the words after it, the document's own group with its
//    header among them) is a <bpt>, the "}" closing it the matching <ept>;
//  - formatting words between two pieces of text (\plain\b\f1 ...) open a formatting run: a
//    <bpt> holding the words and an empty <ept> right after the run's text;
//  - other codes (words before a group, \line, field instructions) are a <ph>; a "}" without
//    its "{" or a "{" never closed is an <it>.
// Characters written as \'hh, \uN or words such as \emdash are text; the header's fonts tell
// the code page of \'hh. Text that is not RTF is the segment's text as it stands.
//
// Reading a segment back: when it begins with an element holding "{\rtf", the elements' content
// is RTF again and the text is escaped into it (non-ASCII as \uN); otherwise the text is plain
// and the elements are codes, no text: a <ph> or <ut> is one object mark (Placeables) where it
// stands, the others nothing, so that another tool's "<b>" around a word leaves the words to
// match and the codes to InlineCodes. <hi> is read through; <sub> text belongs to its element.
#pragma once

#include "automation/BStr.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeltapj::peers::lexaro {

// The inner markup of a <seg> (UTF-8, escaped for XML) for a unit's text.
[[nodiscard]] std::string segmentMarkup(automation::BStrView rtfOrText);

// One piece of a segment as read: text, or an inline element with its content (UTF-8).
struct SegmentPiece {
  bool code = false;
  std::string_view content;
  std::string_view element;  // a code's element name
};

// What a segment gives the memory: the unit's text, and the characters it shows with breaks
// and tabs as blanks, which is what plainTextOf reads from that text (so the memory need not
// read the RTF again).
struct SegmentTexts {
  automation::BStr unit;
  automation::BStr shown;
  bool rtf = false;  // the elements held RTF
};
[[nodiscard]] SegmentTexts textsOfSegment(const std::vector<SegmentPiece>& pieces);

// The characters an RTF text shows, breaks and tabs as blanks, as the segment written for it
// shows them (and plainTextOf reads them).
[[nodiscard]] automation::BStr shownTextOfRtf(automation::BStrView rtf);

// Text escaped for XML content (and for attributes: quotes and line breaks as references).
// Characters XML cannot hold (controls but tab, CR and LF; unpaired surrogates) become U+FFFD.
void appendXmlEscaped(std::string& out, std::string_view utf8, bool attribute = false);

}  // namespace zeltapj::peers::lexaro
