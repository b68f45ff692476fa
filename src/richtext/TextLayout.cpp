// Greedy word wrap of a document's items into visual lines, and the queries on the result.
#include "richtext/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace zeltapj::richtext {

namespace {

constexpr std::int32_t kTabStopTwips = 720;
constexpr double kLargestEm = 1.0e6;  // keeps absurd sizes from overflowing the twip sums
// Superscript and subscript are drawn at two thirds of their text's size, as rich-text boxes draw
// them (an offset alone keeps the size).
constexpr double kScriptSize = 2.0 / 3.0;

enum class Kind { Character, Space, Tab, Break };

struct Style {
  FontRequest font;
  VerticalExtent extent;
  std::int32_t rise = 0;
};

struct MeasuredItem {
  Kind kind = Kind::Character;
  bool wide = false;  // of a wide East Asian script: breakable before and after
  std::int32_t width = 0;
  std::int32_t formatIndex = 0;
  bool asianText = false;
  const Style* style = nullptr;
};

// Joins a surrogate pair into one code point: D842 DFB7 gives 0x10000 + 0x10800 + 0x3B7 = 0x20BB7.
// A lone surrogate is returned as it is and lies in none of the ranges of isWideScript().
char32_t firstCodePoint(automation::BStrView text) {
  if (text.empty()) return 0;
  const char32_t high = text[0];
  if (high >= 0xD800 && high <= 0xDBFF && text.size() > 1 && text[1] >= 0xDC00 && text[1] <= 0xDFFF) {
    return 0x10000 + ((high - 0xD800) << 10) + (text[1] - 0xDC00);
  }
  return high;
}

bool isWideScript(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

Kind kindOf(automation::BStrView text) {
  if (text == kParagraphText || text == kLineBreakText) return Kind::Break;
  if (text == u"\t") return Kind::Tab;
  if (text == u" " || text == u"\u3000") return Kind::Space;
  return Kind::Character;
}

class Builder {
 public:
  // Zoom and tab stop are held at 1 or more because widthAt() divides by the tab stop. At 150 %
  // the stops stand every 1080 twips.
  Builder(const Document& doc, const FontMetrics& metrics, LayoutSettings settings)
      : doc_(doc),
        metrics_(metrics),
        zoom_(std::max<std::int32_t>(1, settings.zoomPercent)),
        width_(settings.width),
        tabStop_(std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(kTabStopTwips * zoom_ / 100.0)))) {}

  // The lines of items [first, end), which begins a paragraph and ends with a break or the end
  // mark, the first of them at `top`.
  std::vector<LayoutLine> build(std::size_t first, std::size_t end, std::int32_t top) {
    first_ = first;
    measure(first, end);
    std::vector<LayoutLine> lines;
    for (std::size_t at = 0; at < items_.size();) {
      const std::size_t lineEndAt = lineEnd(at);
      lines.push_back(makeLine(at, lineEndAt, top));
      top += lines.back().height;
      at = lineEndAt;
    }
    return lines;
  }

 private:
  void measure(std::size_t first, std::size_t end) {
    items_.reserve(end - first);
    for (std::size_t i = first; i < end; ++i) {
      const CharItem& item = doc_.item(i);
      MeasuredItem measured;
      // The end mark reads as a paragraph break; anything after the text ends it.
      measured.kind = i == doc_.length() ? Kind::Break : kindOf(item.text);
      measured.formatIndex = item.formatIndex;
      measured.asianText = item.asianText;
      measured.style = &styleOf(item.formatIndex, item.asianText);
      if (measured.kind == Kind::Character || measured.kind == Kind::Space) {
        measured.wide = isWideScript(firstCodePoint(item.text));
      }
      items_.push_back(measured);
    }
    // Characters of one style in a row are measured together, as a platform measures a string.
    automation::BStr text;
    std::vector<std::size_t> ends;
    std::vector<std::int32_t> widths;
    for (std::size_t i = 0; i < items_.size();) {
      if (!measurable(i)) {
        ++i;
        continue;
      }
      const Style* style = items_[i].style;
      text.clear();
      ends.clear();
      std::size_t j = i;
      for (; j < items_.size() && measurable(j) && items_[j].style == style; ++j) {
        text += doc_.item(first_ + j).text;
        ends.push_back(text.size());
      }
      widths.assign(ends.size(), 0);
      metrics_.advances(style->font, text, ends, widths);
      for (std::size_t k = i; k < j; ++k) items_[k].width = std::max(0, widths[k - i]);
      i = j;
    }
  }

  bool measurable(std::size_t i) const { return items_[i].kind == Kind::Character || items_[i].kind == Kind::Space; }

  const Style& styleOf(std::int32_t formatIndex, bool asianText) {
    const auto key = std::make_pair(formatIndex, asianText);
    if (const auto found = styles_.find(key); found != styles_.end()) return found->second;
    const Format& format = doc_.formats().at(formatIndex);
    Style style;
    style.font.face = asianText ? format.asianFont.name : format.westernFont.name;
    double em = static_cast<double>(format.size) * 20.0 * zoom_ / 100.0;
    if (!(em >= 1.0)) em = 1.0;  // NaN too
    em = std::min(em, kLargestEm);
    const auto fullEm = static_cast<std::int32_t>(std::lround(em));
    style.font.emTwips =
        format.reducedScript ? std::max(1, static_cast<std::int32_t>(std::lround(em * kScriptSize))) : fullEm;
    style.font.bold = format.bold;
    style.font.italic = format.italic;
    style.font.underline = format.underline;
    style.font.strikethrough = format.strikethrough;
    style.font.charset = asianText ? format.asianFont.charset : format.westernFont.charset;
    style.extent = metrics_.extent(style.font);
    const double offset = std::clamp(static_cast<double>(format.offset), -1000.0, 1000.0);
    // The offset is a share of the text's own size, also where the script is drawn smaller.
    style.rise = std::isnan(offset) ? 0 : static_cast<std::int32_t>(std::lround(fullEm * offset / 100.0));
    return styles_.emplace(key, std::move(style)).first->second;
  }

  std::int32_t widthAt(std::size_t i, std::int32_t x) const {
    // Runs to the next stop strictly beyond x: with stops every 720, a tab at 800 is 640 wide, and
    // one exactly at 720 is a full 720 wide, never 0.
    if (items_[i].kind == Kind::Tab) return (x / tabStop_ + 1) * tabStop_ - x;
    return items_[i].width;
  }

  // The end (exclusive) of the line that starts at first.
  std::size_t lineEnd(std::size_t first) const {
    std::int32_t x = 0;
    std::size_t opportunity = first;
    // Needs no upper bound: the last item is the end mark, whose kind is Break, so the loop
    // returns there at the latest.
    for (std::size_t i = first;; ++i) {
      const MeasuredItem& item = items_[i];
      if (item.kind == Kind::Break) return i + 1;
      const std::int32_t width = widthAt(i, x);
      // Only a character can push a line over the width, so spaces and tabs hang beyond it. The
      // first item is exempt, which keeps a line from being empty.
      if (item.kind == Kind::Character && i > first) {
        const MeasuredItem& previous = items_[i - 1];
        // Noted before the width test, so that a character which itself overflows can start the
        // next line. With items 100 wide and a width of 450, "ab cd" overflows at d (400 + 100);
        // the opportunity noted at c is 3, so the lines are "ab " and "cd".
        if (previous.kind != Kind::Character || previous.wide || item.wide) opportunity = i;
        if (width_ > 0 && x + width > width_) return opportunity > first ? opportunity : i;
      }
      x += width;
    }
  }

  // items_ [first, end) as a line; its positions are the document's.
  LayoutLine makeLine(std::size_t first, std::size_t end, std::int32_t top) const {
    LayoutLine line;
    line.first = first_ + first;
    line.end = first_ + end;
    line.top = top;
    line.caretX.reserve(end - first);
    std::int32_t x = 0;
    std::int32_t above = 0;
    std::int32_t below = 0;
    for (std::size_t i = first; i < end; ++i) {
      line.caretX.push_back(x);
      const MeasuredItem& item = items_[i];
      const Style& style = *item.style;
      above = std::max(above, style.extent.ascent + style.rise);
      below = std::max(below, style.extent.descent - style.rise);
      const std::int32_t width = widthAt(i, x);
      if (item.kind == Kind::Character || item.kind == Kind::Space) {
        const std::size_t position = first_ + i;
        if (!line.runs.empty() && line.runs.back().end == position && line.runs.back().formatIndex == item.formatIndex &&
            line.runs.back().asianText == item.asianText) {
          line.runs.back().end = position + 1;
          line.runs.back().width += width;
        } else {
          line.runs.push_back(
              LayoutRun{position, position + 1, item.formatIndex, item.asianText, style.font, x, width, style.rise});
        }
      }
      x += width;
    }
    line.baseline = above;
    line.height = above + below;
    return line;
  }

  const Document& doc_;
  const FontMetrics& metrics_;
  std::int32_t zoom_;
  std::int32_t width_;
  std::int32_t tabStop_;
  std::map<std::pair<std::int32_t, bool>, Style> styles_;  // node-based: items point into it
  std::size_t first_ = 0;  // the document position of items_[0]
  std::vector<MeasuredItem> items_;
};

bool isBreakAt(const Document& doc, std::size_t position) {
  if (position >= doc.length()) return true;  // the end mark
  const automation::BStr text = doc.item(position).text;
  return text == kParagraphText || text == kLineBreakText;
}

}  // namespace

TextLayout::TextLayout(const Document& doc, const FontMetrics& metrics, LayoutSettings settings)
    : lines_(Builder(doc, metrics, settings).build(0, doc.count(), 0)) {}

void TextLayout::update(const Document& doc, const FontMetrics& metrics, LayoutSettings settings,
                        const DocumentChanges& changes) {
  if (changes.whole || lines_.empty()) {
    lines_ = Builder(doc, metrics, settings).build(0, doc.count(), 0);
    return;
  }
  if (!changes.any) return;
  // From the start of the paragraph of the first changed item: lines before it are as they were.
  std::size_t startLine = lineOf(changes.from);
  while (startLine > 0 && !isBreakAt(doc, lines_[startLine - 1].end - 1)) --startLine;
  const std::size_t first = lines_[startLine].first;
  // To the end of the paragraph of the last changed item: a break after the changes, which was
  // there before them (or the end mark).
  std::size_t last = std::min(std::max(changes.to, first), doc.length());
  while (!isBreakAt(doc, last)) ++last;
  const std::size_t end = last + 1;
  std::vector<LayoutLine> fresh = Builder(doc, metrics, settings).build(first, end, lines_[startLine].top);
  // The old lines from there on stood `delta` items earlier.
  const std::size_t oldEnd = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(end) - changes.delta);
  std::size_t keptLine = lines_.size();
  if (end < doc.count()) {
    keptLine = lineOf(oldEnd);
    if (lines_[keptLine].first != oldEnd) {  // not a line start: the changes were not as told
      lines_ = Builder(doc, metrics, settings).build(0, doc.count(), 0);
      return;
    }
  }
  const std::int32_t freshBottom = fresh.back().top + fresh.back().height;
  const std::int32_t dy = keptLine < lines_.size() ? freshBottom - lines_[keptLine].top : 0;
  for (std::size_t i = keptLine; i < lines_.size(); ++i) {
    LayoutLine& line = lines_[i];
    line.first = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(line.first) + changes.delta);
    line.end = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(line.end) + changes.delta);
    line.top += dy;
    for (LayoutRun& run : line.runs) {
      run.first = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(run.first) + changes.delta);
      run.end = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(run.end) + changes.delta);
    }
  }
  const auto from = lines_.begin() + static_cast<std::ptrdiff_t>(startLine);
  const auto to = lines_.begin() + static_cast<std::ptrdiff_t>(keptLine);
  const auto at = lines_.erase(from, to);
  lines_.insert(at, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
}

std::int32_t TextLayout::height() const { return lines_.back().top + lines_.back().height; }

std::size_t TextLayout::lineOf(std::size_t position) const {
  const auto after = std::upper_bound(lines_.begin(), lines_.end(), position,
                                      [](std::size_t p, const LayoutLine& line) { return p < line.first; });
  return static_cast<std::size_t>(after - lines_.begin()) - 1;
}

CaretPlace TextLayout::caret(std::size_t position) const {
  const LayoutLine& line = lines_[lineOf(position)];
  // A position beyond the text gets the caret of the last line's last item, the end mark.
  const std::size_t index = std::min(position, line.end - 1) - line.first;
  return CaretPlace{line.caretX[index], line.top, line.height};
}

std::size_t TextLayout::positionInLine(std::size_t lineIndex, std::int32_t x) const {
  const LayoutLine& line = lines_[std::min(lineIndex, lines_.size() - 1)];
  const auto& xs = line.caretX;
  // Left of the middle of an item is before it, right of it after it.
  for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
    // Compares doubled values to avoid halves, in 64 bits so the sums cannot overflow. For an item
    // from 100 to 200, x = 149 is before it and 150 after it.
    if (2 * static_cast<std::int64_t>(x) < static_cast<std::int64_t>(xs[k]) + xs[k + 1]) return line.first + k;
  }
  // line.end already belongs to the next line, so the farthest place in this one is before its
  // last item: the break, or on a wrapped line often the hanging space.
  return line.end - 1;
}

std::size_t TextLayout::positionAt(std::int32_t x, std::int32_t y) const {
  if (y < 0) return 0;
  if (y >= height()) return lines_.back().end - 1;
  // A y equal to a line's top belongs to that line, not to the one above.
  const auto after = std::upper_bound(lines_.begin(), lines_.end(), y,
                                      [](std::int32_t top, const LayoutLine& line) { return top < line.top; });
  return positionInLine(static_cast<std::size_t>(after - lines_.begin()) - 1, x);
}

}  // namespace zeltapj::richtext
