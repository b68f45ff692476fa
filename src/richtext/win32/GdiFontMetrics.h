// GdiFontMetrics: the box's font measures taken from GDI, with the fonts it draws in.
#pragma once

#include "richtext/FontMetrics.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

namespace zeltapj::richtext::win32 {

// Measures in the pixels of a screen-compatible memory DC and reports twips at the screen's
// resolution, so that every width is a whole number of pixels and what the layout places is what
// ExtTextOutW draws. A run is measured with one GetTextExtentExPointW call unless every character
// in it was measured before in that font. A font is made once per distinct request and kept in a
// cache of at most `capacity` fonts; the least recently used one goes when a new one does not fit
// (a font handed out by font() stays valid until `capacity` other fonts were asked for after it).
class GdiFontMetrics final : public FontMetrics {
 public:
  explicit GdiFontMetrics(std::size_t capacity = 256);
  ~GdiFontMetrics() override;
  GdiFontMetrics(const GdiFontMetrics&) = delete;
  GdiFontMetrics& operator=(const GdiFontMetrics&) = delete;

  [[nodiscard]] std::int32_t advance(const FontRequest& font, automation::BStrView character) const override;
  [[nodiscard]] VerticalExtent extent(const FontRequest& font) const override;
  void advances(const FontRequest& font, automation::BStrView text, std::span<const std::size_t> itemEnds,
                std::span<std::int32_t> widths) const override;

  // The GDI font of a request, owned by the cache.
  [[nodiscard]] HFONT font(const FontRequest& request) const;
  // Twips per pixel of the screen (15 at 96 dots per inch).
  [[nodiscard]] std::int32_t twipsPerPixel() const { return twipsPerPixel_; }
  [[nodiscard]] std::size_t cachedFonts() const { return entries_.size(); }
  // How many fonts were created in all, for tests of the cache.
  [[nodiscard]] std::size_t fontsCreated() const { return created_; }

 private:
  struct RequestHash {
    std::size_t operator()(const FontRequest& r) const noexcept;
  };
  struct Entry {
    FontRequest request;
    HFONT font = nullptr;
    VerticalExtent extent;  // twips
    // Widths in twips of the single-unit characters measured so far: GDI measures without kerning,
    // so a character is as wide in every run and a run of known ones needs no call.
    std::unordered_map<char16_t, std::int32_t> widths;
  };
  Entry& entry(const FontRequest& request) const;
  void select(const Entry& e) const;

  std::size_t capacity_;
  HDC dc_ = nullptr;
  HGDIOBJ originalFont_ = nullptr;
  std::int32_t twipsPerPixel_ = 15;
  mutable std::list<Entry> entries_;  // most recently used first
  mutable std::unordered_map<FontRequest, std::list<Entry>::iterator, RequestHash> index_;
  mutable HFONT selected_ = nullptr;
  mutable std::size_t created_ = 0;
};

// The LOGFONT a request stands for at a resolution in twips per pixel: the em as the character
// height (a negative lfHeight), weight 700 for bold, the request's character set.
[[nodiscard]] LOGFONTW logFontFor(const FontRequest& request, std::int32_t twipsPerPixel);

}  // namespace zeltapj::richtext::win32
