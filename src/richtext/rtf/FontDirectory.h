// FontDirectory: the fonts an RTF document defines, by number, as the reader collects them.
#pragma once

#include "automation/BStr.h"
#include "richtext/Font.h"

#include <cstdint>
#include <unordered_map>

namespace zeltapj::richtext::rtf {

struct FontEntry {
  FontName name;  // one shared copy, handed to every format that uses the font
  std::int16_t charset = 0;
  bool hasCharset = false;
  std::uint32_t codePage = 0;  // \cpg, 0 when not given
};

// A document may define a number more than once (a header spliced in front of another
// document's header does that); the last definition holds.
class FontDirectory {
 public:
  void define(std::int32_t number, FontEntry entry) { fonts_[number] = std::move(entry); }
  // nullptr for a number the document has not defined
  [[nodiscard]] const FontEntry* find(std::int32_t number) const {
    const auto it = fonts_.find(number);
    return it == fonts_.end() ? nullptr : &it->second;
  }

 private:
  std::unordered_map<std::int32_t, FontEntry> fonts_;
};

// Character sets whose text is Asian (double-byte) text: Shift-JIS, Hangul, GB2312, Big5.
[[nodiscard]] bool marksAsianText(int charset);

// The code page that a font's 8-bit text is written in: its own \cpg, else the page of its
// character set, else (no character set, or DEFAULT_CHARSET 1) the document's \ansicpg. 0 means
// "no code page", for the symbol set and unknown sets: bytes are then taken as Latin-1.
[[nodiscard]] std::uint32_t codePageOfFont(const FontEntry* font, std::uint32_t ansiCodePage);

}  // namespace zeltapj::richtext::rtf
