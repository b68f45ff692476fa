// Navigation: where the caret goes for the movement keys, computed on the items of a document.
#pragma once

#include "richtext/Document.h"
#include "richtext/Layout.h"

#include <cstddef>
#include <cstdint>

namespace zeltapj::richtext::navigation {

// Home and End: the first and the last caret position of the caret's visual line. The last
// position of a wrapped line lies before its last item (the space it wrapped at), since the
// position after that item is the next line's first.
[[nodiscard]] std::size_t lineStart(const Layout& layout, std::size_t position);
[[nodiscard]] std::size_t lineEnd(const Layout& layout, std::size_t position);
// Up and Down: the position nearest to the caret's x in the visual line before or after; the
// start of the text from its first line, its end from its last. Each move starts from the
// caret's x where it stands.
[[nodiscard]] std::size_t lineUp(const Layout& layout, std::size_t position);
[[nodiscard]] std::size_t lineDown(const Layout& layout, std::size_t position);
// Page Up and Page Down: as Up and Down, by as many lines as fit whole into the visible height
// counted from the caret's line (at least one).
[[nodiscard]] std::size_t pageUp(const Layout& layout, std::size_t position, std::int32_t visibleHeight);
[[nodiscard]] std::size_t pageDown(const Layout& layout, std::size_t position, std::int32_t visibleHeight);
// Ctrl+Left and Ctrl+Right, and the ends of what Ctrl+Backspace and Ctrl+Delete remove: the
// start of the word before, the start of the next word. Words are runs of items other than
// spaces, tabs and breaks.
[[nodiscard]] std::size_t wordLeft(const Document& doc, std::size_t position);
[[nodiscard]] std::size_t wordRight(const Document& doc, std::size_t position);

}  // namespace zeltapj::richtext::navigation
