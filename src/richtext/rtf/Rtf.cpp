// Rtf: reading and writing a box's whole content as RTF, and its header groups on their own.
#include "richtext/rtf/Rtf.h"

#include "richtext/rtf/Reader.h"
#include "richtext/rtf/Writer.h"

namespace zeltapj::richtext::rtf {

bool isRtf(automation::BStrView text) { return text.starts_with(u"{\\rtf"); }

Document read(automation::BStrView rtf, const platform::CodePages& codePages, const FontSpec& unstatedFont) {
  if (!isRtf(rtf)) {
    Format format;
    format.asianFont = unstatedFont;
    format.westernFont = unstatedFont;
    Document document;
    document.clear(format);
    document.append(rtf, format, false);
    return document;
  }
  return Reader(codePages, unstatedFont).read(rtf);
}

automation::BStr write(const Document& document, const platform::CodePages& codePages) {
  return Writer(document, codePages).document();
}

automation::BStr writeHeader(const Document& document, const platform::CodePages& codePages) {
  return Writer(document, codePages).header();
}

}  // namespace zeltapj::richtext::rtf
