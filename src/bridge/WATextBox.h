// WATextBox: a WA text written into a rich-text box and read out of one.
#pragma once

#include "automation/BStr.h"
#include "richtext/ctrlRTFBox.h"

namespace zeltapj::bridge {

// Empties the box, sets the insertion format's font, size, bold and italic from the fields
// that are there, and inserts the text one character at a time with its character set (Asian
// text for the Asian sets). A list with one value per character as the box counts them (CR LF
// one, a surrogate pair one) is read that way; otherwise one value per UTF-16 unit, as the
// add-in counts. Errors: 13 for a flag that is not a digit (after font and size are set), 6
// for a value beyond 16 bits, 9 at the first character without a value (the characters before
// it stay inserted).
void writeWAText(richtext::ctrlRTFBox& box, automation::BStrView waText);

// The box as WA text: its insertion format's font, size, bold and italic, the character set
// of every character separated by ",", and the whole text; the selection is left as it was.
// An empty box gives its format fields with an empty list and an empty text ("Arial#18#10##"),
// which written back gives the empty box again.
[[nodiscard]] automation::BStr readWAText(const richtext::ctrlRTFBox& box);

}  // namespace zeltapj::bridge
