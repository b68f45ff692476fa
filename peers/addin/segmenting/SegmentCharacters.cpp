// SegmentCharacters: the tables behind the character classes of the sentence rules.
#include "addin/segmenting/SegmentCharacters.h"

#include <string_view>

namespace zeltapj::peers::addin::segmenting {

namespace {

bool among(std::u16string_view set, char16_t c) { return set.find(c) != std::u16string_view::npos; }

// Latin Extended-A pairs an upper-case letter with the lower-case one after it; between
// U+0139 and U+0148 and from U+0179 the pairs start on odd code points. ĸ, ŉ, ſ and the
// Turkish i pair (U+0130, U+0131) take no part here.
int latinExtendedCase(char16_t c) {  // 1 upper, -1 lower, 0 neither
  if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return 0;
  const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  const bool upper = oddPairs ? (c % 2 == 1) : (c % 2 == 0);
  return upper ? 1 : -1;
}

}  // namespace

bool isWhiteSpace(char16_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == u' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool isWesternTerminator(char16_t c) { return c == u'.' || c == u'!' || c == u'?' || c == u'\u2026'; }

bool isFullWidthTerminator(char16_t c) { return c == u'\u3002' || c == u'\uFF01' || c == u'\uFF1F' || c == u'\uFF61'; }

bool isCloser(char16_t c) {
  return among(u"\"')]}\u2019\u201D\u2018\u201C\u00BB\u203A\u300D\u300F\uFF09\uFF3D\u3011\u3015\u3009\u300B\uFF02"
               u"\uFF07\uFF63",
               c);
}

bool isOpener(char16_t c) {
  return among(u"\"'([{\u2018\u201C\u201E\u201A\u00AB\u2039\u300C\u300E\uFF08\uFF3B\u3010\u3014\u3008\u300A\uFF62", c);
}

bool isUpperCase(char16_t c) {
  if (c < 0x80) return c >= u'A' && c <= u'Z';
  if (c >= 0xC0 && c <= 0xDE) return c != 0xD7;
  if (c >= 0x100 && c <= 0x17F) return latinExtendedCase(c) > 0;
  return (c >= 0x391 && c <= 0x3A9) || (c >= 0x400 && c <= 0x42F) || (c >= 0xFF21 && c <= 0xFF3A);
}

bool isLowerCase(char16_t c) {
  if (c < 0x80) return c >= u'a' && c <= u'z';
  if (c >= 0xDF && c <= 0xFF) return c != 0xF7;
  if (c >= 0x100 && c <= 0x17F) return latinExtendedCase(c) < 0;
  return (c >= 0x3AC && c <= 0x3CE) || (c >= 0x430 && c <= 0x45F) || (c >= 0xFF41 && c <= 0xFF5A);
}

bool isDigit(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= 0xFF10 && c <= 0xFF19); }

}  // namespace zeltapj::peers::addin::segmenting
