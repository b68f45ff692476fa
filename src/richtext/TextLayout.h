// TextLayout: lays a document out in lines by greedy word wrap, measuring through FontMetrics.
#pragma once

#include "richtext/Document.h"
#include "richtext/FontMetrics.h"
#include "richtext/Layout.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zeltapj::richtext {

struct LayoutSettings {
  std::int32_t width = 0;          // where lines wrap, twips; 0 or less: they do not wrap
  std::int32_t zoomPercent = 100;  // scales every font and the tab stops
};

// A character is drawn in its format's Asian font if its item has the Asian-text flag, else in
// the Western font, at the format's size times the zoom, bold and italic as the format has
// them; a format's offset raises (or lowers) the baseline by that percentage of the em.
//
// Wrapping: a line ends after a paragraph or line break, and before the first character that
// would cross the width. It then ends at the last break opportunity of the line: after spaces
// and tabs (which stay on their line and may hang beyond the width) and before and after
// every character of the wide East Asian scripts, since Japanese text has no spaces to wrap
// at. A word longer than the line is broken before the character that does not fit; a line
// holds at least one character. Tab stops stand every 720 twips (at 100 %).
//
// A line is as high as its tallest item (its break or the end mark included) needs above the
// baseline plus the deepest below it, so an empty line has the height of its break's font.
class TextLayout final : public Layout {
 public:
  TextLayout(const Document& doc, const FontMetrics& metrics, LayoutSettings settings);

  // Lays out again what the document's changes touched, as the constructor would lay out the
  // whole: the paragraphs (text up to a paragraph or line break) that hold changed items, the
  // lines before them kept, those after them moved by the change. The document is the one laid
  // out before, with the same metrics and settings.
  void update(const Document& doc, const FontMetrics& metrics, LayoutSettings settings, const DocumentChanges& changes);

  [[nodiscard]] const std::vector<LayoutLine>& lines() const override { return lines_; }
  [[nodiscard]] std::int32_t height() const override;
  [[nodiscard]] std::size_t lineOf(std::size_t position) const override;
  [[nodiscard]] CaretPlace caret(std::size_t position) const override;
  [[nodiscard]] std::size_t positionInLine(std::size_t line, std::int32_t x) const override;
  [[nodiscard]] std::size_t positionAt(std::int32_t x, std::int32_t y) const override;

 private:
  std::vector<LayoutLine> lines_;
};

}  // namespace zeltapj::richtext
