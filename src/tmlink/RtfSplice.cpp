// RtfSplice: the two places where the box's header groups join Lexaro's documents.
#include "tmlink/RtfSplice.h"

#include <cstddef>

namespace zeltapj::tmlink {

namespace {

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

automation::BStr splicedAt(automation::BStrView rtf, std::size_t at, automation::BStrView header) {
  automation::BStr out;
  out.reserve(rtf.size() + header.size());
  out.append(rtf.substr(0, at));
  out.append(header);
  out.append(rtf.substr(at));
  return out;
}

}  // namespace

automation::BStr spliceAfterAnsi(automation::BStrView rtf, automation::BStrView header) {
  constexpr automation::BStrView kOpening = u"{\\rtf1\\ansi";
  const std::size_t found = rtf.find(kOpening);
  if (found == automation::BStrView::npos) return automation::BStr(rtf);
  // A control word runs on over its letters, an optional signed number, and one blank that
  // only ends it.
  std::size_t at = found + kOpening.size();
  while (at < rtf.size() && isAsciiLetter(rtf[at])) ++at;
  if (at < rtf.size() && rtf[at] == u'-' && at + 1 < rtf.size() && isDigit(rtf[at + 1])) ++at;
  while (at < rtf.size() && isDigit(rtf[at])) ++at;
  if (at < rtf.size() && rtf[at] == u' ') ++at;
  return splicedAt(rtf, at, header);
}

automation::BStr spliceBeforeStyleSheet(automation::BStrView rtf, automation::BStrView header) {
  const std::size_t found = rtf.find(u"{\\stylesheet");
  if (found == automation::BStrView::npos) return automation::BStr(rtf);
  return splicedAt(rtf, found, header);
}

}  // namespace zeltapj::tmlink
