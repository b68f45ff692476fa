// PlainText: the visible text of an RTF segment, which is what the memory matches on, with the
// formatting each of its characters is shown in.
#pragma once

#include "automation/BStr.h"
#include "platform/CodePages.h"
#include "richtext/Format.h"

#include <vector>

namespace zeltapj::peers::lexaro {

// The characters an RTF document shows, as the rich-text reader reads them; paragraph and line
// breaks and tabs become blanks. Text that does not start with "{\rtf" is plain already.
// RTF with no "\par" anywhere is taken for one whose paragraph words were removed (as clients
// send segments): its raw line breaks, which RTF would ignore, stand where the paragraph words
// stood and read as paragraph breaks, so "Hello\par\r\nWorld" without "\par" is "Hello World".
[[nodiscard]] automation::BStr plainTextOf(automation::BStrView rtf);

// Blank runs folded to one space and trimmed at both ends: matching ignores how a segment
// was spaced or broken into paragraphs.
[[nodiscard]] automation::BStr normalisedText(automation::BStrView text);

// How one character is shown.
struct Look {
  richtext::Format format;
  bool asianText = false;
};

// Whether a reader sees the same: the character attributes and the font the character is
// drawn in (the Asian font for Asian text, else the Western one), by name.
[[nodiscard]] bool looksAlike(const Look& a, const Look& b);

// A segment as the memory reads it.
struct SegmentText {
  automation::BStr text;    // normalisedText(plainTextOf(segment))
  automation::BStr folded;  // text with letter case folded (foldedCase)
  // How the words of text were spaced: each blank run inside it as it stood, one character per
  // blank ("\n" for a paragraph mark, a line break or a plain text's line end, which a memory
  // file's plain text cannot tell apart; "\t", " ", no-break space), runs ended by U+0000. Blanks at either end lay nothing out and are left
  // out, so a segment sent with or without its final paragraph mark reads alike.
  automation::BStr layout;
  // One per UTF-16 unit of text when the segment is RTF; empty for plain text, which carries
  // no formatting. A folded blank run takes the look of its first blank.
  std::vector<Look> looks;
};
[[nodiscard]] SegmentText readSegment(automation::BStrView rtfOrText);

// The characters an RTF document shows, each with its look, as readSegment reads them before
// folding blanks: paragraph marks and line breaks as "\n", tabs as they stand.
void readShownWithLooks(automation::BStrView rtf, automation::BStr& text, std::vector<Look>& looks);

}  // namespace zeltapj::peers::lexaro
