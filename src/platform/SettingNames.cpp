// SettingNames: the case folding of setting names.
#include "platform/SettingNames.h"

#include <algorithm>

namespace zeltapj::platform {

char16_t settingNameFold(char16_t c) {
  const auto minus = [c](int d) { return static_cast<char16_t>(c - d); };
  if (c >= u'a' && c <= u'z') return minus(0x20);
  if (c < 0x80) return c;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return minus(0x20);  // à..þ, not ÷
  if (c == 0xFF) return 0x0178;                                 // ÿ
  // Latin Extended-A pairs its letters: upper case first, then lower, except where a pair
  // starts on an odd code point; dotted and dotless i and the long s have no partner here.
  if ((c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177))
    return (c % 2 == 1) ? minus(1) : c;
  if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) return (c % 2 == 0) ? minus(1) : c;
  if (c == 0x03C2) return 0x03A3;                                      // final sigma
  if (c >= 0x03B1 && c <= 0x03CB) return minus(0x20);                  // α..ϋ
  if (c == 0x03AC) return 0x0386;                                      // ά
  if (c >= 0x03AD && c <= 0x03AF) return minus(0x25);                  // έ ή ί
  if (c == 0x03CC) return 0x038C;                                      // ό
  if (c == 0x03CD || c == 0x03CE) return minus(0x3F);                  // ύ ώ
  if (c >= 0x0430 && c <= 0x044F) return minus(0x20);                  // а..я
  if (c >= 0x0450 && c <= 0x045F) return minus(0x50);                  // ѐ..џ
  if (c >= 0xFF41 && c <= 0xFF5A) return minus(0x20);                  // ａ..ｚ
  return c;
}

bool sameSettingName(automation::BStrView a, automation::BStrView b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
           return settingNameFold(x) == settingNameFold(y);
         });
}

bool SettingNameLess::operator()(automation::BStrView a, automation::BStrView b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char16_t x, char16_t y) {
    return settingNameFold(x) < settingNameFold(y);
  });
}

}  // namespace zeltapj::platform
