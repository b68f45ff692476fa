// InlineObjects: the fields and hyperlinks inside a sentence, which travel through the editor
// and the memory as inline codes: a field as one object mark, a hyperlink as its words' look.
#pragma once

#include "addin/zeltaj/RunSlices.h"
#include "richtext/Format.h"

namespace zeltapj::peers::addin::zeltaj {

// What the editor shows for a field (a slide number, a date): the object replacement
// character, one code the translator moves with the words and the memory keeps as such; the
// field's own text never goes into the target, so it cannot be flattened into words.
inline constexpr char16_t kFieldMark = u'\uFFFC';

[[nodiscard]] bool isHyperlink(const powerpoint::presentation::TextRun& run);

// What the box shows for a run: its format, underlined when it carries a hyperlink that does
// not set its underline (as PowerPoint shows links), so that the link's words are a code of
// their own and a target's words in that look get the link back.
[[nodiscard]] richtext::Format shownFormat(const powerpoint::presentation::TextRun& run);

// The run whose look the sentence has: the text run (hyperlinks aside) that holds the most
// characters, the first of those on a tie; null when there is none. A target in no look of the
// sentence takes this one, never merely the first run's.
[[nodiscard]] const powerpoint::presentation::TextRun* baseRun(const Runs& runs);

// Whether the stretch holds nothing but fields and white space: no segment of its own.
[[nodiscard]] bool onlyFields(const Runs& runs);

// A target's fields set from the source's: the n-th field mark of the target becomes the
// source's n-th field (the last one again past their number); a target with no mark left for
// a source field gets that field where the source had it: before the first word when no word
// stood before it, after the last word (before its closing punctuation) when none stood after
// it, else after the word at the same share of the words; with the blanks the source had
// beside it. A target with no text is left as it is.
[[nodiscard]] Runs withSourceFields(Runs target, const Runs& source);

}  // namespace zeltapj::peers::addin::zeltaj
