// Navigation: where the caret goes for the movement keys, computed on the items of a document.
#pragma once

#include "richtext/Document.h"

#include <cstddef>

namespace zeltapj::richtext::navigation {

// Lines are the runs of items between paragraph and line breaks; the box has no layout of
// its own, so a line of text is a line on screen.
[[nodiscard]] std::size_t lineStart(const Document& doc, std::size_t position);
[[nodiscard]] std::size_t lineEnd(const Document& doc, std::size_t position);
// The same column in the line before or after, or the nearest position to it; the start of
// the text from its first line, its end from its last.
[[nodiscard]] std::size_t lineUp(const Document& doc, std::size_t position);
[[nodiscard]] std::size_t lineDown(const Document& doc, std::size_t position);
// Ctrl+Left and Ctrl+Right: the start of the word before, the start of the next word.
[[nodiscard]] std::size_t wordLeft(const Document& doc, std::size_t position);
[[nodiscard]] std::size_t wordRight(const Document& doc, std::size_t position);

}  // namespace zeltapj::richtext::navigation
