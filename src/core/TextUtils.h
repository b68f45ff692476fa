// Small text and character-set utilities of the component: RemoveAll, UCase, Trim and
// IsAsianCharset.
#pragma once

#include <cstdint>

#include "automation/BStr.h"

namespace zeltapj::core {

// Removes every occurrence of `find` from `text`, searching again from the start after each
// removal, so that occurrences the removal brings together go too ("ab" from "aabb" leaves "").
// With `exact` false letters compare without regard to case. An empty `find` changes nothing.
// Runs in one pass: for a pattern of fixed length the leftmost occurrence is also the first to
// end, so removing at the end of the output as it grows gives the same result as searching
// from the start again.
[[nodiscard]] automation::BStr RemoveAll(automation::BStrView text, automation::BStrView find, bool exact);

// The text in upper case, as VB's UCase gives it on Windows: the letters of the Latin, Greek
// and Cyrillic alphabets and the full-width Latin letters (the folding setting names compare
// by); every other character stays as it is.
[[nodiscard]] automation::BStr UCase(automation::BStrView text);

// The text without its leading and trailing spaces (only spaces, as VB's Trim removes).
[[nodiscard]] automation::BStrView Trim(automation::BStrView text);

// Whether text in this character set is handled as Asian (double-byte or complex-script) text:
// 128 Shift-JIS, 129 Hangul, 130 Johab, 134 GB2312, 136 Big5, 177 Hebrew, 178 Arabic, 179,
// 180, 181, 222 Thai.
[[nodiscard]] bool IsAsianCharset(std::int32_t charset);

}  // namespace zeltapj::core
