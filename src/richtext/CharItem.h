// CharItem: one item of a document: a character, a paragraph break, a line break or the end mark.
#pragma once

#include "automation/BStr.h"

#include <cstdint>

namespace zeltapj::richtext {

// The text of a paragraph-break item and of the end mark.
inline constexpr char16_t kParagraphText[] = u"\r\n";
// The text of a line-break item (vertical tab, code 11).
inline constexpr char16_t kLineBreakText[] = u"\v";

struct CharItem {
  // One character (a surrogate pair is one character), u"\r\n" for a paragraph break, u"\v"
  // for a line break. The end mark reads as a paragraph break.
  automation::BStr text;
  std::int32_t formatIndex = 0;
  bool asianText = false;

  friend bool operator==(const CharItem&, const CharItem&) = default;
};

}  // namespace zeltapj::richtext
