// Painting a box's layout with GDI: background, selection, runs and their effects, marks.
#include "richtext/win32/BoxPainter.h"

#include <algorithm>
#include <vector>

namespace zeltapj::richtext::win32 {

namespace {

// Paints the visible lines of a laid-out text box into a device context. paintBox fills the
// background, sets the DC's text modes, walks the lines from firstLineInView to the bottom edge
// and hands each to one LinePainter, then puts the modes and font back. For a line the painter
// lays down the selection's background first, since the text goes over it, then the runs, then the
// paragraph mark. Positions stay in layout twips until a piece is drawn, and prepare() leaves the
// text, advances and width that draw() and paintRun() then read.
constexpr COLORREF kShadowColour = RGB(0xA0, 0xA0, 0xA0);
constexpr COLORREF kEmbossLight = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kEmbossDark = RGB(0x80, 0x80, 0x80);

bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

class LinePainter {
 public:
  LinePainter(HDC dc, const ctrlRTFBox& box, const GdiFontMetrics& metrics, const BoxView& view)
      : dc_(dc),
        box_(box),
        doc_(box.document()),
        metrics_(metrics),
        view_(view),
        tpp_(metrics.twipsPerPixel()),
        selStart_(static_cast<std::size_t>(box.Selection().SelStart())),
        selEnd_(static_cast<std::size_t>(box.Selection().SelEnd())),
        colours_(selectionColours(view.focused)) {}

  void paint(const LayoutLine& line) {
    line_ = &line;
    const int top = px(line.top - view_.top);
    const int bottom = px(line.top + line.height - view_.top);
    paintSelection(line, top, bottom);
    const int baseline = px(line.top + line.baseline - view_.top);
    for (const LayoutRun& run : line.runs) paintRun(run, baseline);
    if (box_.ShowMarks()) paintMark(line, baseline);
  }

 private:
  // Rounds down for negative values too. With 15 twips to the pixel, -1 gives -1 and -16 gives -2;
  // plain division would turn both -14 and 14 into pixel 0, shifting what stands partly above the
  // view's top.
  int px(std::int32_t twips) const { return twips >= 0 ? twips / tpp_ : -((-twips + tpp_ - 1) / tpp_); }
  // A layout x in the client's pixels.
  int clientX(std::int32_t twips) const { return px(twips) + view_.left; }

  // The right edge of an item: the next caret place, or for a line's last character (a word broken
  // at the line's end) the end of its run.
  static std::int32_t rightOf(const LayoutLine& line, std::size_t item) {
    // caretX is counted from the line's first item, not from the start of the document.
    if (item + 1 < line.end) return line.caretX[item + 1 - line.first];
    for (const LayoutRun& run : line.runs) {
      if (item >= run.first && item < run.end) return run.x + run.width;
    }
    // An item that belongs to no run, such as a break, gets its own left edge back and so has no
    // width.
    return line.caretX[item - line.first];
  }

  void paintSelection(const LayoutLine& line, int top, int bottom) {
    // The selection is cut to this line's items; an empty selection or one elsewhere leaves from
    // >= to.
    const std::size_t from = std::max(selStart_, line.first);
    const std::size_t to = std::min(selEnd_, line.end);
    if (from >= to) return;
    const int left = clientX(line.caretX[from - line.first]);
    // caretX is read here for items below line.end, so a selection that reaches the line's end
    // takes its right edge from rightOf instead.
    int right = clientX(to < line.end ? line.caretX[to - line.first] : rightOf(line, line.end - 1));
    // A selected break (or end mark) shows as a little room after the line's last character.
    const bool endsInBreak = line.runs.empty() || line.runs.back().end < line.end;
    if (to == line.end && endsInBreak) right += std::max(4, (bottom - top) / 3);
    RECT r{left, top, right, bottom};
    fill(r, colours_.back);
  }

  void fill(const RECT& r, COLORREF colour) const {
    const COLORREF old = SetBkColor(dc_, colour);
    // With ETO_OPAQUE and no characters, GDI just fills the rectangle with the background colour,
    // so no brush has to be made or freed.
    ExtTextOutW(dc_, 0, 0, ETO_OPAQUE, &r, L"", 0, nullptr);
    SetBkColor(dc_, old);
  }

  // A run in up to three pieces, since the selected piece is drawn in the highlight's text colour.
  void paintRun(const LayoutRun& run, int baseline) {
    const Format format = doc_.formats().at(run.formatIndex);
    SelectObject(dc_, metrics_.font(run.font));
    const int y = baseline - px(run.rise);
    // Piece 1 is the selected one. A run of items 10 to 20 with the selection from 13 to 30 gives
    // the cuts 10, 13, 20, 20: plain, selected, and an empty piece that is skipped. A selection
    // wholly before the run leaves everything in piece 2.
    const std::size_t cuts[] = {run.first, std::clamp(selStart_, run.first, run.end),
                                std::clamp(selEnd_, run.first, run.end), run.end};
    std::int32_t x = run.x;
    for (int piece = 0; piece < 3; ++piece) {
      const std::size_t from = cuts[piece];
      const std::size_t to = cuts[piece + 1];
      if (from >= to) continue;
      const bool selected = piece == 1;
      // Must come before any draw() of the piece; emboss and shadow draw the same prepared text
      // more than once.
      prepare(from, to);
      const COLORREF colour = selected ? colours_.text : colourOf(format.fontColour);
      const int left = clientX(x);
      // Emboss takes the place of both the font colour and the shadow: a dark copy up and left, a
      // light one down and right, and the face on top in the colour behind it, so that the edges
      // are what shows.
      if (format.emboss) {
        draw(left - 1, y - 1, kEmbossDark);
        draw(left + 1, y + 1, kEmbossLight);
        draw(left, y, selected ? colours_.back : colourOf(box_.BackColour()));
      } else {
        if (format.shadow) {
          // A sixteenth of the em in pixels, at least 1: 640 twips at 15 to the pixel is 42
          // pixels, an offset of 2.
          const int offset = std::max(1, static_cast<int>(run.font.emTwips / tpp_ / 16));
          draw(left + offset, y + offset, kShadowColour);
        }
        draw(left, y, colour);
      }
      // Carried on in twips, so that rounding one piece does not move the next.
      x += width_;
    }
  }

  // The text of items [from, to) with the pixel advance of each unit, in text_ and dx_.
  void prepare(std::size_t from, std::size_t to) {
    text_ = doc_.text(from, to - from);
    dx_.assign(text_.size(), 0);
    const LayoutLine& line = *line_;
    std::size_t unit = 0;
    width_ = 0;
    for (std::size_t i = from; i < to; ++i) {
      const std::int32_t left = line.caretX[i - line.first];
      const std::int32_t right = rightOf(line, i);
      // The difference of two rounded edges, not a rounded width, so errors don't add up along the
      // run. Edges at 0, 100, 200, 300 twips, 15 to the pixel, give 6, 7, 7, ending at pixel 20;
      // rounding each width would end at 18.
      const int advance = px(right) - px(left);
      width_ += right - left;
      if (unit < dx_.size()) dx_[unit] = advance;
      // An item's advance sits on its first UTF-16 unit; the low surrogates after it keep the 0
      // from assign().
      ++unit;
      while (unit < text_.size() && isLowSurrogate(text_[unit])) ++unit;
    }
  }

  void draw(int x, int y, COLORREF colour) {
    SetTextColor(dc_, colour);
    ExtTextOutW(dc_, x, y, 0, nullptr, reinterpret_cast<LPCWSTR>(text_.data()), static_cast<UINT>(text_.size()),
                dx_.data());
  }

  void paintMark(const LayoutLine& line, int baseline) {
    const std::size_t last = line.end - 1;
    // Wrapped lines and those ending in a line break get no mark. The index equal to the
    // document's length is the end mark, which counts as a paragraph's end.
    if (doc_.item(last).text != kParagraphText && last != doc_.length()) return;
    SetTextColor(dc_, RGB(0x80, 0x80, 0x80));
    const wchar_t mark = L'\u00B6';
    ExtTextOutW(dc_, clientX(line.caretX.back()), baseline, 0, nullptr, &mark, 1, nullptr);
  }

  // Set by paint() before anything else, because prepare() looks up caret places through it.
  const LayoutLine* line_ = nullptr;
  HDC dc_;
  const ctrlRTFBox& box_;
  const Document& doc_;
  const GdiFontMetrics& metrics_;
  const BoxView& view_;
  std::int32_t tpp_;
  std::size_t selStart_;
  std::size_t selEnd_;
  SelectionColours colours_;
  automation::BStr text_;
  std::vector<INT> dx_;
  std::int32_t width_ = 0;
};

}  // namespace

COLORREF colourOf(std::int32_t colour) {
  const auto value = static_cast<std::uint32_t>(colour);
  // Tested on the unsigned value, as the high bit makes the stored number negative. For a plain
  // colour the mask drops the top byte, which GDI would otherwise read as a palette flag.
  if ((value & 0x80000000u) != 0) return GetSysColor(static_cast<int>(value & 0xFFu));
  return static_cast<COLORREF>(value & 0xFFFFFFu);
}

SelectionColours selectionColours(bool focused) {
  if (focused) return {GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT)};
  return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT)};
}

std::size_t firstLineInView(const Layout& layout, std::int32_t top) {
  const auto& lines = layout.lines();
  const auto found = std::upper_bound(lines.begin(), lines.end(), top, [](std::int32_t y, const LayoutLine& line) {
    return y < line.top + line.height;
  });
  return static_cast<std::size_t>(found - lines.begin());
}

void paintBox(HDC dc, const ctrlRTFBox& box, const Layout& layout, const GdiFontMetrics& metrics, const BoxView& view) {
  const RECT all{0, 0, view.size.cx, view.size.cy};
  const COLORREF old = SetBkColor(dc, colourOf(box.BackColour()));
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &all, L"", 0, nullptr);
  SetBkColor(dc, old);
  // Text must not paint its own background, or it would cover the selection and the offset copies
  // of shadow and emboss.
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  // On a common baseline, runs of different sizes in a line need no correction for their ascent.
  const UINT oldAlign = SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
  const HGDIOBJ oldFont = GetCurrentObject(dc, OBJ_FONT);
  LinePainter painter(dc, box, metrics, view);
  const auto& lines = layout.lines();
  const std::int32_t bottom = view.top + view.size.cy * metrics.twipsPerPixel();
  for (std::size_t i = firstLineInView(layout, view.top); i < lines.size() && lines[i].top < bottom; ++i) {
    painter.paint(lines[i]);
  }
  // The painter leaves one of the metrics' fonts selected; the caller's goes back in its place.
  SelectObject(dc, oldFont);
  SetTextAlign(dc, oldAlign);
  SetBkMode(dc, oldMode);
}

}  // namespace zeltapj::richtext::win32
