// BoxPainter: draws the lines of a box's layout that stand in a view, with GDI.
#pragma once

#include "richtext/Layout.h"
#include "richtext/ctrlRTFBox.h"
#include "richtext/win32/GdiFontMetrics.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace zeltapj::richtext::win32 {

// What part of the layout a view shows and how the box stands.
struct BoxView {
  std::int32_t top = 0;  // twips of the layout at the view's top edge
  SIZE size{};           // pixels
  bool focused = false;  // the selection in the highlight colours, else in the
                         // inactive ones
  int left = 0;          // pixels from the client's left edge to the layout's x = 0 (the margin)
};

// The colours a selection is drawn in: the system's highlight colours with the focus, the button
// face colours without it.
struct SelectionColours {
  COLORREF back;
  COLORREF text;
};
[[nodiscard]] SelectionColours selectionColours(bool focused);

// A colour as the box holds it: 0x00BBGGRR, or with the high bit set one of the system's colours by
// its index (0x80000005 is the window background), as VB's colour properties take them.
[[nodiscard]] COLORREF colourOf(std::int32_t colour);

// Fills the view with the box's background colour, then draws each line that reaches into it: the
// selected part's background, then each run with ExtTextOutW in its font and colour at the x
// positions the layout gave (so ink stands where hit-testing expects it), raised or lowered by the
// run's rise, with the shadow and emboss effects of its format. The paragraph marks when ShowMarks
// is on. Draws nothing outside lines in view.
void paintBox(HDC dc, const ctrlRTFBox& box, const Layout& layout, const GdiFontMetrics& metrics, const BoxView& view);

// The index of the first line whose bottom lies below `top`.
[[nodiscard]] std::size_t firstLineInView(const Layout& layout, std::int32_t top);

}  // namespace zeltapj::richtext::win32
