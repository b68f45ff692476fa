// Case-insensitive comparison of automation names.
#include "typelib/NameMatch.h"

namespace zeltapj::typelib {

namespace {

constexpr char16_t foldAscii(char16_t c) {
  // For example u'b' is 0x62 - 0x61 + 0x41 = 0x42, u'B'. The cast narrows the promoted int back.
  return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

}  // namespace

bool sameName(automation::BStrView a, automation::BStrView b) {
  // Equal lengths keep b[i] in range below.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (foldAscii(a[i]) != foldAscii(b[i])) return false;
  }
  return true;
}

}  // namespace zeltapj::typelib
