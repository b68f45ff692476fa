// Abbreviations: the words whose point does not end a sentence.
#pragma once

#include <string_view>

namespace zeltapj::peers::addin::segmenting {

// Whether a point after `word` leaves the sentence open. `word` is the text from the blank
// before it up to the point, without opening quotes and brackets; `next` is the paragraph's
// text after the blanks that follow the point. Open after:
// - a title or a common abbreviation, as written or with its first letter capitalised at a
//   sentence's start: Mr Mrs Ms Dr Prof St Jr Sr vs etc cf approx ca dept est incl
//   (English); Hr Fr bzw usw vgl ggf evtl inkl sog Str Tel (German); the months Jan Feb Mar
//   Apr Jun Jul Aug Sep Sept Oct Nov Dec and the German Mär Okt Dez. "etc." and "usw." too:
//   a capital after them is as often a name as a new sentence, so only the paragraph's end
//   ends a sentence there;
// - an abbreviation that stands before a number, when a number follows: No Nos Nr Fig Figs
//   p pp Vol Ch Sec Art Abb Kap S ("No. 5", "S. 12"; "No. I won't." ends at "No.");
// - an initial: one capital letter ("J. Smith"), or letters each followed by a point
//   ("e.g", "i.e", "U.S", "z.B", "d.h");
// - a day number before a month's name ("24. Dezember", "3. May").
[[nodiscard]] bool keepsSentenceOpen(std::u16string_view word, std::u16string_view next);

}  // namespace zeltapj::peers::addin::segmenting
