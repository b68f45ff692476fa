// Font measures from GDI: one memory DC, a bounded cache of fonts, strings measured in one call.
#include "richtext/win32/GdiFontMetrics.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace zeltapj::richtext::win32 {

LOGFONTW logFontFor(const FontRequest& request, std::int32_t twipsPerPixel) {
  LOGFONTW lf{};
  const double pixels = static_cast<double>(request.emTwips) / std::max(1, twipsPerPixel);
  lf.lfHeight = -std::max<LONG>(1, static_cast<LONG>(std::lround(std::min(pixels, 16000.0))));
  lf.lfWeight = request.bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = request.italic ? TRUE : FALSE;
  lf.lfUnderline = request.underline ? TRUE : FALSE;
  lf.lfStrikeOut = request.strikethrough ? TRUE : FALSE;
  lf.lfCharSet = static_cast<BYTE>(request.charset == 0 ? DEFAULT_CHARSET : request.charset);
  lf.lfOutPrecision = OUT_TT_PRECIS;
  lf.lfQuality = ANTIALIASED_QUALITY;
  const std::size_t n = std::min<std::size_t>(request.face.size(), LF_FACESIZE - 1);
  std::copy_n(request.face.begin(), n, lf.lfFaceName);
  lf.lfFaceName[n] = 0;
  return lf;
}

std::size_t GdiFontMetrics::RequestHash::operator()(const FontRequest& r) const noexcept {
  std::size_t h = std::hash<automation::BStrView>{}(r.face);
  h = h * 31 + static_cast<std::size_t>(r.emTwips);
  h = h * 31 + (r.bold ? 1u : 0u) + (r.italic ? 2u : 0u) + (r.underline ? 4u : 0u) + (r.strikethrough ? 8u : 0u);
  return h * 31 + static_cast<std::size_t>(static_cast<std::uint16_t>(r.charset));
}

GdiFontMetrics::GdiFontMetrics(std::size_t capacity) : capacity_(std::max<std::size_t>(1, capacity)) {
  dc_ = CreateCompatibleDC(nullptr);
  const int dpi = GetDeviceCaps(dc_, LOGPIXELSY);
  twipsPerPixel_ = dpi > 0 ? std::max(1, 1440 / dpi) : 15;
  originalFont_ = GetCurrentObject(dc_, OBJ_FONT);
}

GdiFontMetrics::~GdiFontMetrics() {
  SelectObject(dc_, originalFont_);
  for (const Entry& e : entries_) DeleteObject(e.font);
  DeleteDC(dc_);
}

GdiFontMetrics::Entry& GdiFontMetrics::entry(const FontRequest& request) const {
  if (const auto found = index_.find(request); found != index_.end()) {
    entries_.splice(entries_.begin(), entries_, found->second);
    return entries_.front();
  }
  if (entries_.size() >= capacity_) {
    Entry& oldest = entries_.back();
    if (oldest.font == selected_) {
      SelectObject(dc_, originalFont_);
      selected_ = nullptr;
    }
    DeleteObject(oldest.font);
    index_.erase(oldest.request);
    entries_.pop_back();
  }
  const LOGFONTW lf = logFontFor(request, twipsPerPixel_);
  Entry e{request, CreateFontIndirectW(&lf), {}, {}};
  ++created_;
  if (e.font == nullptr) e.font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  entries_.push_front(std::move(e));
  index_.emplace(request, entries_.begin());
  Entry& made = entries_.front();
  select(made);
  TEXTMETRICW tm{};
  if (GetTextMetricsW(dc_, &tm))
    made.extent = VerticalExtent{tm.tmAscent * twipsPerPixel_, tm.tmDescent * twipsPerPixel_};
  return made;
}

void GdiFontMetrics::select(const Entry& e) const {
  if (selected_ == e.font) return;
  SelectObject(dc_, e.font);
  selected_ = e.font;
}

HFONT GdiFontMetrics::font(const FontRequest& request) const { return entry(request).font; }

VerticalExtent GdiFontMetrics::extent(const FontRequest& request) const { return entry(request).extent; }

std::int32_t GdiFontMetrics::advance(const FontRequest& request, automation::BStrView character) const {
  const std::size_t end = character.size();
  std::int32_t width = 0;
  advances(request, character, std::span<const std::size_t>(&end, 1), std::span<std::int32_t>(&width, 1));
  return width;
}

void GdiFontMetrics::advances(const FontRequest& request, automation::BStrView text,
                              std::span<const std::size_t> itemEnds, std::span<std::int32_t> widths) const {
  Entry& e = entry(request);
  const std::size_t count = std::min(itemEnds.size(), widths.size());
  // Characters measured before need no call.
  bool known = true;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < count && known; ++i) {
    const std::size_t end = std::min(itemEnds[i], text.size());
    const auto found = end == begin + 1 ? e.widths.find(text[begin]) : e.widths.end();
    if (found == e.widths.end()) known = false;
    else widths[i] = found->second;
    begin = end;
  }
  if (known) return;
  if (text.empty()) {
    std::fill(widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(count), 0);
    return;
  }
  select(e);
  // The extent of every prefix in one call; an item's width is the step between its prefixes.
  std::vector<INT> prefix(text.size(), 0);
  SIZE size{};
  GetTextExtentExPointW(dc_, reinterpret_cast<LPCWSTR>(text.data()), static_cast<int>(text.size()), 0, nullptr,
                        prefix.data(), &size);
  begin = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t end = std::min(itemEnds[i], text.size());
    const INT before = begin == 0 ? 0 : prefix[begin - 1];
    const INT after = end == 0 ? 0 : prefix[end - 1];
    widths[i] = std::max(0, static_cast<std::int32_t>(after - before)) * twipsPerPixel_;
    if (end == begin + 1) e.widths.emplace(text[begin], widths[i]);
    begin = end;
  }
}

}  // namespace zeltapj::richtext::win32
