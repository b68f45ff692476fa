// Rtf: reading and writing a box's whole content as RTF, and its header groups on their own.
#pragma once

#include "automation/BStr.h"
#include "platform/CodePages.h"
#include "richtext/Document.h"

namespace zeltapj::richtext::rtf {

// Whether the text is RTF: it begins with "{\rtf". Any other text is plain text.
[[nodiscard]] bool isRtf(automation::BStrView text);

// Reads RTF, or plain text when the text does not begin with "{\rtf", into a new document.
// Never throws on malformed input: unbalanced groups, bad hex, truncated input and huge numbers
// keep every character that could be read. The format in effect when the text ends (the last
// paragraph's) becomes the end mark's. A "}" that would close the document's own group does not
// end the reading: what follows it is read in the document's last state. Groups may nest to
// any depth: a group's formatting ends with its "}" however deep it stands; memory grows only
// with the groups that change something, by one saved state each beyond the first 4,096 levels. Pictures, style
// sheets, information, headers and footers, footnotes, field instructions, list numbers and
// \* groups that are not known are skipped; \bin data is skipped.
//
// Fonts. A format holds a Western and an Asian font; RTF runs have a current font (\f), an
// associated font (\af) and a character mode (\loch, \hich or \dbch, reset by \plain to \loch):
//  - in \dbch mode, \f and \af set the Asian font; in \loch or \hich mode they set the Western
//    font, and \f of a font whose character set is Asian (128, 129, 134, 136) sets the Asian
//    font too, since writers with one font per run (rich-edit controls) mark Asian text so;
//  - the font of the current mode (Asian in \dbch, Western otherwise) is the one the text is
//    written in: its code page (\cpg, else its \fcharset, else \ansicpg) decodes \'hh and
//    characters 0x80 to 0xFF, consecutive bytes together, with an ASCII character from 0x40
//    after a lead byte taken as its trail byte, also when it is written escaped (\\, \{ or \}
//    for the trail bytes 0x5C, 0x7B and 0x7D); a code page the platform does not know, or
//    none (the symbol set), takes bytes as Latin-1; characters above 0xFF are taken as they are;
//  - a character gets the Asian-text flag in \dbch mode or when that font's character set is
//    Asian; our own \zpjwestern and \zpjasian state the flag where neither tells it;
//  - a font the RTF leaves open (no font word for it and no \deff, or a number the font table
//    does not define) is the run's other font, as with writers that give a run one font; with
//    neither known, both are `unstatedFont` (so plain text gets it too).
// A font number defined twice (header groups spliced into another header) means its last
// definition, as does a colour number.
//
// Offsets. \super reads as +30 percent, \sub as -25 percent, \upN and \dnN (half-points) as the
// percentage of the font size; our own \zpjoffset gives the exact value.
[[nodiscard]] Document read(automation::BStrView rtf, const platform::CodePages& codePages,
                            const FontSpec& unstatedFont = {});

// Writes the whole document: "{\rtf1\ansi" + the header groups + the body + "}". Standard words
// carry what they can; {\*\zpjfmt ...} carries the rest (exact offset and size, a colour's high
// byte, Attribute3 and Attribute4, the Asian-text flag where the font does not tell it), so
// reading the output gives the same document item for item. Between runs only what changes is
// written (a run that returns to the format around it as a group of its own); \plain and the
// whole format only at the start and where {\*\zpjfmt} words must be taken back, so that the
// output of a document read from compact RTF is about as long as its input. The text is 7-bit; no control word
// begins with "par" but \par, which is always followed by a line break, so that removing every
// "\par" leaves RTF with the same characters apart from the paragraph breaks.
[[nodiscard]] automation::BStr write(const Document& document, const platform::CodePages& codePages);

// Exactly the header groups that write() emits after "{\rtf1\ansi": the font table and the
// colour table, fit to be placed into another document's header.
[[nodiscard]] automation::BStr writeHeader(const Document& document, const platform::CodePages& codePages);

}  // namespace zeltapj::richtext::rtf
