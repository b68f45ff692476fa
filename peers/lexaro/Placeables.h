// Placeables: the parts of a segment a translator carries over unchanged, and their RTF.
#pragma once

#include "automation/BStr.h"

#include <vector>

namespace zeltapj::peers::lexaro {

// In reading order: tags ("<" up to the next ">", no "<" between) and numbers (a digit run,
// with "." or "," inside it when a digit follows, so "1,250.5" is one placeable). A "<" that
// is never closed is ordinary text.
[[nodiscard]] std::vector<automation::BStr> findPlaceables(automation::BStrView plainText);

// A placeable as an RTF document with a style sheet and no font or colour table: the client
// puts its own header groups in front of the style sheet before inserting it.
[[nodiscard]] automation::BStr placeableRtf(automation::BStrView text);

// Text as RTF body characters: "\", "{" and "}" escaped, anything beyond ASCII as "\uN?".
[[nodiscard]] automation::BStr escapedRtfText(automation::BStrView text);

}  // namespace zeltapj::peers::lexaro
