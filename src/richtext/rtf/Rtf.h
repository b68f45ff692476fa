// Rtf: reading and writing a box's whole content as RTF, and its header groups on their own.
#pragma once

#include "automation/BStr.h"
#include "platform/CodePages.h"
#include "richtext/Document.h"

namespace zeltapj::richtext::rtf {

// Reads RTF, or plain text when the text does not begin with "{\rtf", into a new document.
// Never throws on malformed input: unbalanced groups, bad hex, truncated input and huge numbers
// keep every character that could be read. The format in effect when the text ends (the last
// paragraph's) becomes the end mark's.
//
// Fonts. A format holds a Western and an Asian font; RTF runs have a current font (\f), an
// associated font (\af) and a character mode (\loch, \hich or \dbch, reset by \plain to \loch):
//  - in \dbch mode, \f and \af set the Asian font; in \loch or \hich mode they set the Western
//    font, and \f of a font whose character set is Asian (128, 129, 134, 136) sets the Asian
//    font too, since writers with one font per run (rich-edit controls) mark Asian text so;
//  - the font of the current mode (Asian in \dbch, Western otherwise) is the one the text is
//    written in: its code page decodes \'hh and 8-bit characters, consecutive bytes together;
//  - a character gets the Asian-text flag in \dbch mode or when that font's character set is
//    Asian; our own \zpjwestern and \zpjasian state the flag where neither tells it.
// A font number defined twice (header groups spliced into another header) means its last
// definition, as does a colour number.
//
// Offsets. \super reads as +30 percent, \sub as -25 percent, \upN and \dnN (half-points) as the
// percentage of the font size; our own \zpjoffset gives the exact value.
[[nodiscard]] Document read(automation::BStrView rtf, const platform::CodePages& codePages);

// Writes the whole document: "{\rtf1\ansi" + the header groups + the body + "}". Standard words
// carry what they can; {\*\zpjfmt ...} carries the rest (exact offset and size, a colour's high
// byte, Attribute3 and Attribute4, the Asian-text flag where the font does not tell it), so
// reading the output gives the same document item for item.
[[nodiscard]] automation::BStr write(const Document& document, const platform::CodePages& codePages);

// Exactly the header groups that write() emits after "{\rtf1\ansi": the font table and the
// colour table, fit to be placed into another document's header.
[[nodiscard]] automation::BStr writeHeader(const Document& document, const platform::CodePages& codePages);

}  // namespace zeltapj::richtext::rtf
