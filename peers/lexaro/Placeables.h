// Placeables: the parts of a segment a translator carries over unchanged, and their RTF.
#pragma once

#include "automation/BStr.h"
#include "lexaro/PlainText.h"

#include <cstddef>
#include <vector>

namespace zeltapj::peers::lexaro {

struct Placeable {
  automation::BStr text;
  std::size_t at;  // where it begins in the text searched

  friend bool operator==(const Placeable&, const Placeable&) = default;
};

// In reading order: tags ("<" up to the next ">", no "<" between) and numbers (a digit run,
// with "." or "," inside it when a digit follows, so "1,250.5" is one placeable). A "<" that
// is never closed is ordinary text.
[[nodiscard]] std::vector<Placeable> findPlaceables(automation::BStrView plainText);

// A placeable as an RTF document in the look of the source run it comes from (its first
// character's), or with no formatting when the source was plain text. It opens with a style
// sheet: the client puts its own header groups in front of it. The placeable's own font and
// colour tables follow the style sheet, so that they define its numbers last and hold over the
// client's.
[[nodiscard]] automation::BStr placeableRtf(automation::BStrView text, const Look* look);

// Text as RTF body characters: "\", "{" and "}" escaped, anything beyond ASCII as "\uN?".
[[nodiscard]] automation::BStr escapedRtfText(automation::BStrView text);

}  // namespace zeltapj::peers::lexaro
