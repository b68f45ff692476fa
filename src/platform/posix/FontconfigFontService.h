// FontconfigFontService: the installed font faces and the standard dialog font, read through
// fontconfig.
#pragma once

#include "automation/BStr.h"
#include "platform/FontService.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace zeltapj::platform::posix {

// The Windows character sets (a LOGFONT's lfCharSet) a face can be reported in.
namespace charset {
inline constexpr std::uint8_t Ansi = 0;
inline constexpr std::uint8_t Default = 1;
inline constexpr std::uint8_t Symbol = 2;
inline constexpr std::uint8_t ShiftJis = 128;
inline constexpr std::uint8_t Hangul = 129;
inline constexpr std::uint8_t Gb2312 = 134;
inline constexpr std::uint8_t ChineseBig5 = 136;
inline constexpr std::uint8_t Greek = 161;
inline constexpr std::uint8_t Turkish = 162;
inline constexpr std::uint8_t Vietnamese = 163;
inline constexpr std::uint8_t Hebrew = 177;
inline constexpr std::uint8_t Arabic = 178;
inline constexpr std::uint8_t Baltic = 186;
inline constexpr std::uint8_t Russian = 204;
inline constexpr std::uint8_t Thai = 222;
inline constexpr std::uint8_t EastEurope = 238;
}  // namespace charset

// One face in one character set, as a Windows font enumeration reports it.
struct FontFace {
  automation::BStr name;
  std::uint8_t charset = charset::Ansi;
  friend bool operator==(const FontFace&, const FontFace&) = default;
  friend auto operator<=>(const FontFace&, const FontFace&) = default;
};

// How fontconfig's view of a font becomes Windows' view:
// - Only scalable fonts count (fontconfig's "scalable"); bitmap-only fonts are left out.
// - A face is a family name of the font: its English family names (fontconfig lists, for
//   example, both "DejaVu Sans" and "DejaVu Sans Condensed" for the condensed file), or its
//   first family name when none is tagged English. Names starting with "@" (vertical East
//   Asian variants) are left out.
// - Windows reports a face once per code page its font covers; fontconfig tells which
//   languages a font covers, so each character set stands for one language of its code page:
//   ANSI "en", EASTEUROPE "pl", RUSSIAN "ru", GREEK "el", TURKISH "tr", HEBREW "he", ARABIC
//   "ar", BALTIC "lt", VIETNAMESE "vi", THAI "th", SHIFTJIS "ja", HANGUL "ko", GB2312 "zh-cn",
//   CHINESEBIG5 "zh-tw". A symbol-encoded font is reported in SYMBOL only, as Windows does; a
//   font covering none of these languages once in DEFAULT, so that every usable face appears.
// - The several files of one family (regular, bold, italic ...) give one entry per face and
//   character set, as Windows enumerates families, not files.
// The default GUI font is fontconfig's match for "sans-serif": the family desktops use for
// dialogs unless configured otherwise.
class FontconfigFontService : public FontService {
 public:
  // The system's configuration, as every program reads it (FONTCONFIG_FILE included).
  FontconfigFontService();
  // A configuration of its own read from `configFile`, for a font folder of the caller's;
  // error 53 (file not found) when the file cannot be read.
  explicit FontconfigFontService(const std::filesystem::path& configFile);
  ~FontconfigFontService() override;
  FontconfigFontService(const FontconfigFontService&) = delete;
  FontconfigFontService& operator=(const FontconfigFontService&) = delete;

  // Every face with every character set it is reported in, sorted by name, then character set.
  [[nodiscard]] std::vector<FontFace> faces() const;

  // The names of faces(), a face standing once for each of its character sets; error 440
  // when fontconfig cannot list its fonts.
  [[nodiscard]] std::vector<automation::BStr> enumerateFonts() const override;
  // Error 53 (file not found) when fontconfig knows no font at all.
  [[nodiscard]] automation::BStr defaultGuiFontName() const override;

 private:
  struct Config;
  std::unique_ptr<Config> config_;
};

}  // namespace zeltapj::platform::posix
