// TmxSegment: a unit's text (RTF or plain) as the content of a TMX <seg>, and back.
//
// Written, a segment is TMX: the characters the text shows (line breaks as line ends), and
// inline codes for what else the sentence holds, never RTF:
//  - each stretch of words in another look than the sentence's base look (that of most of its
//    characters) is a <bpt i x type/> and <ept i/> pair around them, its type the first of
//    bold, italic, ulined, color, x-superscript or x-subscript, font in which the look differs;
//  - each object mark (a field) is a <ph x type="x-field"/>;
//  - a translation's code takes the x of the source's code it stands for (of the same kind and
//    look), so that reading it again ties the two.
// The base look itself is not written: a unit read back carries its codes, and a sentence it
// translates gives their looks (InlineCodes).
//
// Read, a segment that begins with an element holding "{\rtf" (as this program wrote them
// before) is RTF again: the elements' content is RTF and the text is escaped into it
// (non-ASCII as \uN). Otherwise the text is plain and the elements are codes, no text: a <ph>
// or <ut> is one object mark (Placeables) where it stands, the others nothing, so that another
// tool's "<b>" around a word leaves the words to match and the codes to InlineCodes. <hi> is
// read through; <sub> text belongs to its element.
#pragma once

#include "automation/BStr.h"
#include "lexaro/InlineCodes.h"
#include "lexaro/PlainText.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeltapj::peers::lexaro {

// A code as a segment was written with it: its kind, its look when known, and its x.
struct WrittenCode {
  CodeKind kind;
  Look look;
  bool lookKnown = false;
  int x = 0;
};
using WrittenCodes = std::vector<WrittenCode>;

// The inner markup of a <seg> (UTF-8, escaped for XML) for a unit's text. `source`: the codes
// the unit's source was written with, when this is its translation; `written` receives this
// segment's codes.
[[nodiscard]] std::string segmentMarkup(automation::BStrView rtfOrText, const WrittenCodes* source = nullptr,
                                        WrittenCodes* written = nullptr);
// The codes of a segment kept as another tool wrote it (its markup).
[[nodiscard]] WrittenCodes writtenCodesOf(std::string_view markup);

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
