// RemoveAll, UCase, Trim and IsAsianCharset.
#include "core/TextUtils.h"

#include "platform/SettingNames.h"

namespace zeltapj::core {

namespace {

// Folds a to z only, by the fixed distance of 32 ('a' 97 to 'A' 65); accented and other letters
// still compare exactly.
char16_t foldCase(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }

bool endsWith(const automation::BStr& text, automation::BStrView find, bool exact) {
  // Without this check the unsigned subtraction below would wrap to a huge index.
  if (text.size() < find.size()) return false;
  const std::size_t start = text.size() - find.size();
  for (std::size_t i = 0; i < find.size(); ++i) {
    const char16_t a = text[start + i];
    const char16_t b = find[i];
    if (exact ? a != b : foldCase(a) != foldCase(b)) return false;
  }
  return true;
}

}  // namespace

automation::BStr RemoveAll(automation::BStrView text, automation::BStrView find, bool exact) {
  if (find.empty()) return automation::BStr(text);
  automation::BStr out;
  out.reserve(text.size());
  for (const char16_t c : text) {
    out.push_back(c);
    // With "ab" and "aabb", out grows a, aa, aab and is cut to a; the last b makes ab, which is
    // cut to nothing.
    if (endsWith(out, find, exact)) out.resize(out.size() - find.size());
  }
  return out;
}

automation::BStr UCase(automation::BStrView text) {
  automation::BStr upper(text);
  // Folds one code unit to one code unit, so the length never changes.
  for (char16_t& c : upper) c = platform::settingNameFold(c);
  return upper;
}

// The result is a view into the caller's characters, so it must not outlive them.
automation::BStrView Trim(automation::BStrView text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  return text;
}

bool IsAsianCharset(std::int32_t charset) {
  switch (charset) {
    case 128:
    case 129:
    case 130:
    case 134:
    case 136:
    case 177:
    case 178:
    case 179:
    case 180:
    case 181:
    case 222: return true;
    default: return false;
  }
}

}  // namespace zeltapj::core
