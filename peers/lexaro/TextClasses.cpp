// TextClasses: code-point ranges for the classes and the case mapping.
#include "lexaro/TextClasses.h"

namespace zeltapj::peers::lexaro {
namespace {

bool inRange(char16_t c, char16_t first, char16_t last) { return c >= first && c <= last; }

}  // namespace

char16_t foldedCase(char16_t c) {
  if (inRange(c, u'A', u'Z')) return static_cast<char16_t>(c + 32);
  if (c < 0xC0) return c;
  if (inRange(c, 0xC0, 0xDE) && c != 0xD7) return static_cast<char16_t>(c + 32);
  if (inRange(c, 0x100, 0x17F)) {
    // Pairs of capital and small letters, even-odd up to U+0137 and from U+014A, odd-even between.
    if (c == 0x130) return u'i';
    if (c == 0x178) return 0xFF;
    if (inRange(c, 0x139, 0x148) || inRange(c, 0x179, 0x17E))
      return (c % 2 == 1) ? static_cast<char16_t>(c + 1) : c;
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    return (c % 2 == 0) ? static_cast<char16_t>(c + 1) : c;
  }
  if (inRange(c, 0x391, 0x3A9) && c != 0x3A2) return static_cast<char16_t>(c + 32);
  if (inRange(c, 0x400, 0x40F)) return static_cast<char16_t>(c + 80);
  if (inRange(c, 0x410, 0x42F)) return static_cast<char16_t>(c + 32);
  if (inRange(c, 0xFF21, 0xFF3A)) return static_cast<char16_t>(c + 32);
  return c;
}

automation::BStr foldedCase(automation::BStrView text) {
  automation::BStr out(text);
  for (char16_t& c : out) c = foldedCase(c);
  return out;
}

char16_t withoutDiacritics(char16_t c) {
  if (c < 0xC0 || c > 0x17F) return c;
  // Latin-1's letters from U+00C0, small and capital; "?" marks those that stay.
  static constexpr char16_t kLatin1[] = u"aaaaaa?ceeeeiiiidnooooo?ouuuuy??aaaaaa?ceeeeiiiidnooooo?ouuuuy?y";
  if (c <= 0xFF) {
    const char16_t base = kLatin1[c - 0xC0];
    return base == u'?' ? c : base;
  }
  // Latin Extended-A in runs of one base letter, each run's first code and letter.
  struct Run {
    char16_t first;
    char16_t base;
  };
  static constexpr Run kRuns[] = {
      {0x100, u'a'}, {0x106, u'c'}, {0x10E, u'd'}, {0x112, u'e'}, {0x11C, u'g'}, {0x124, u'h'},
      {0x128, u'i'}, {0x132, 0},    {0x134, u'j'}, {0x136, u'k'}, {0x138, 0},    {0x139, u'l'},
      {0x143, u'n'}, {0x14A, 0},    {0x14C, u'o'}, {0x152, 0},    {0x154, u'r'}, {0x15A, u's'},
      {0x162, u't'}, {0x168, u'u'}, {0x174, u'w'}, {0x176, u'y'}, {0x179, u'z'}, {0x17F, u's'}};
  char16_t base = 0;
  for (const Run& run : kRuns)
    if (c >= run.first) base = run.base;
  return base == 0 ? c : base;
}

bool isSpacelessScript(char16_t c) {
  return inRange(c, 0x0E00, 0x0EFF) ||  // Thai, Lao
         c == 0x3005 ||                  // ideographic iteration mark
         inRange(c, 0x3040, 0x30FF) ||  // hiragana, katakana
         inRange(c, 0x31F0, 0x31FF) ||  // katakana extensions
         inRange(c, 0x3400, 0x4DBF) ||  // CJK extension A
         inRange(c, 0x4E00, 0x9FFF) ||  // CJK ideographs
         inRange(c, 0xD800, 0xDFFF) ||  // supplementary planes, mostly ideographs
         inRange(c, 0xF900, 0xFAFF) ||  // CJK compatibility ideographs
         inRange(c, 0xFF66, 0xFF9F);    // half-width katakana
}

bool isSpacedWordCharacter(char16_t c) {
  if (c < 0x80)
    return inRange(c, u'a', u'z') || inRange(c, u'A', u'Z') || inRange(c, u'0', u'9') || c == u'_';
  if (c < 0x100) return c == 0xAA || c == 0xB5 || c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
  return inRange(c, 0x0100, 0x02FF) ||  // Latin extended, IPA, spacing modifiers
         inRange(c, 0x0300, 0x036F) ||  // combining diacritical marks
         (inRange(c, 0x0370, 0x03FF) && c != 0x037E && c != 0x0387) ||  // Greek
         inRange(c, 0x0400, 0x052F) ||  // Cyrillic
         inRange(c, 0x0531, 0x0587) ||  // Armenian
         inRange(c, 0x05B0, 0x05EA) ||  // Hebrew points and letters
         inRange(c, 0x0610, 0x061A) || inRange(c, 0x0620, 0x0669) ||
         inRange(c, 0x066E, 0x06D3) || inRange(c, 0x06D5, 0x06FF) ||  // Arabic
         inRange(c, 0x0900, 0x0DFF) ||  // Indic scripts and Sinhala
         inRange(c, 0x1100, 0x11FF) ||  // Hangul jamo
         inRange(c, 0x1AB0, 0x1AFF) || inRange(c, 0x1DC0, 0x1DFF) ||  // more combining marks
         inRange(c, 0x1E00, 0x1FFF) ||  // Latin extended additional, Greek extended
         inRange(c, 0x20D0, 0x20FF) ||  // combining marks for symbols
         inRange(c, 0xAC00, 0xD7AF) ||  // Hangul syllables
         inRange(c, 0xFE20, 0xFE2F) ||  // combining half marks
         inRange(c, 0xFF10, 0xFF19) || inRange(c, 0xFF21, 0xFF3A) ||
         inRange(c, 0xFF41, 0xFF5A);  // full-width digits and Latin
}

}  // namespace zeltapj::peers::lexaro
