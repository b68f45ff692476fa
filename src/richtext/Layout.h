// Layout: the box's text as it stands on screen (lines, runs, caret places), which a realisation
// draws from and the mouse and the line keys work on.
#pragma once

#include "richtext/FontMetrics.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zeltapj::richtext {

// Coordinates are twips with the top-left corner of the text at (0, 0): x grows to the right,
// y downwards. A realisation that scrolls adds its scroll offset before asking for a position.

// Characters of one format and Asian-text flag drawn in one go. Breaks, the end mark and tabs
// belong to no run: they draw nothing (a tab leaves the gap up to its stop).
struct LayoutRun {
  std::size_t first = 0;  // items [first, end)
  std::size_t end = 0;
  std::int32_t formatIndex = 0;
  bool asianText = false;
  FontRequest font;         // what the run was measured with
  std::int32_t x = 0;       // left edge
  std::int32_t width = 0;
  std::int32_t rise = 0;    // the run's baseline above the line's (negative: below)

  friend bool operator==(const LayoutRun&, const LayoutRun&) = default;
};

// A visual line: the items [first, end), the break that ends it included, the end mark in the
// last line. Lines follow each other without gaps and cover every item. The caret positions
// of a line are first .. end - 1: the position after a wrapped line's last item is the first
// of the next line, and no position follows a break or the end mark.
struct LayoutLine {
  std::size_t first = 0;
  std::size_t end = 0;
  std::int32_t top = 0;
  std::int32_t height = 0;
  std::int32_t baseline = 0;  // from the line's top
  std::vector<LayoutRun> runs;
  // The x of each caret position: caretX[i] for position first + i.
  std::vector<std::int32_t> caretX;

  friend bool operator==(const LayoutLine&, const LayoutLine&) = default;
};

// Where the caret is drawn: its x, the top of its line and the line's height.
struct CaretPlace {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t height = 0;

  friend bool operator==(const CaretPlace&, const CaretPlace&) = default;
};

class Layout {
 public:
  virtual ~Layout() = default;

  // At least one line: an empty document has the end mark's.
  [[nodiscard]] virtual const std::vector<LayoutLine>& lines() const = 0;
  // The height of all lines together.
  [[nodiscard]] virtual std::int32_t height() const = 0;
  // The line holding a caret position; positions beyond the text count as its end.
  [[nodiscard]] virtual std::size_t lineOf(std::size_t position) const = 0;
  [[nodiscard]] virtual CaretPlace caret(std::size_t position) const = 0;
  // The caret position of a line nearest to x.
  [[nodiscard]] virtual std::size_t positionInLine(std::size_t line, std::int32_t x) const = 0;
  // The caret position nearest to a point: above the text its start, below it its end.
  [[nodiscard]] virtual std::size_t positionAt(std::int32_t x, std::int32_t y) const = 0;
};

}  // namespace zeltapj::richtext
