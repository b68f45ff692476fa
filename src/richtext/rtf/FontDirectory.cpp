// FontDirectory: the fonts an RTF document defines, by number, as the reader collects them.
#include "richtext/rtf/FontDirectory.h"

#include "platform/CodePages.h"

namespace zeltapj::richtext::rtf {

bool marksAsianText(int charset) { return charset == 128 || charset == 129 || charset == 134 || charset == 136; }

std::uint32_t codePageOfFont(const FontEntry* font, std::uint32_t ansiCodePage) {
  if (font == nullptr) return ansiCodePage;
  if (font->codePage != 0) return font->codePage;
  if (!font->hasCharset || font->charset == 1) return ansiCodePage;
  return platform::codePageOfCharset(font->charset);
}

}  // namespace zeltapj::richtext::rtf
