// RtfSplice: putting the source box's header groups into an RTF document that Lexaro hands
// out, so that the fonts and colours the document refers to by number are the box's.
#pragma once

#include "automation/BStr.h"

namespace zeltapj::tmlink {

// A translation: the header goes in right after the first "{\rtf1\ansi" and the whole control
// word that begins there ("\ansicpg1252" with its parameter, and the blank that ends a word),
// so that no part of a longer word is left behind as text. A document without "{\rtf1\ansi"
// comes back as it is.
[[nodiscard]] automation::BStr spliceAfterAnsi(automation::BStrView rtf, automation::BStrView header);

// A placeable: the header goes right before the first "{\stylesheet". A document without one
// comes back as it is.
[[nodiscard]] automation::BStr spliceBeforeStyleSheet(automation::BStrView rtf, automation::BStrView header);

}  // namespace zeltapj::tmlink
