// Code-page conversion one character at a time, so that each undecodable byte becomes one
// U+FFFD and a cut double-byte or UTF-8 character never swallows the byte after it.
#include "platform/win32/Win32CodePages.h"

#include <windows.h>

namespace zeltapj::platform::win32 {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

// Decodes one character of `length` bytes; false when the code page rejects it.
bool decodeOne(UINT codePage, const char* bytes, int length, automation::BStr& out) {
  wchar_t units[4];
  const int n = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes, length, units, 4);
  if (n <= 0) return false;
  out.append(units, units + n);
  return true;
}

// How many bytes the character starting with `lead` takes: the lead byte's own count in UTF-8,
// two for a double-byte code page's lead byte, else one.
std::size_t characterLength(UINT codePage, unsigned char lead) {
  if (codePage != CP_UTF8) return IsDBCSLeadByteEx(codePage, lead) != 0 ? 2 : 1;
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

automation::BStr Win32CodePages::decode(std::uint32_t codePage, std::string_view bytes) const {
  automation::BStr out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t length = characterLength(codePage, static_cast<unsigned char>(bytes[i]));
    if (i + length <= bytes.size() && decodeOne(codePage, bytes.data() + i, static_cast<int>(length), out)) {
      i += length;
      continue;
    }
    out.push_back(kReplacement);
    i += 1;
  }
  return out;
}

bool Win32CodePages::tryEncode(std::uint32_t codePage, automation::BStrView text, std::string& bytes) const {
  bytes.clear();
  if (text.empty()) return true;
  const auto* units = reinterpret_cast<const wchar_t*>(text.data());
  const int length = static_cast<int>(text.size());
  if (codePage == CP_UTF8) {
    // UTF-8 holds every character; Windows refuses a default-character report for it and
    // fails only on an unpaired surrogate.
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, units, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return false;
    bytes.resize(static_cast<std::size_t>(size));
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, units, length, bytes.data(), size, nullptr, nullptr);
    return true;
  }
  BOOL usedDefault = FALSE;
  const int size = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, units, length, nullptr, 0, nullptr,
                                       &usedDefault);
  if (size <= 0 || usedDefault) return false;
  bytes.resize(static_cast<std::size_t>(size));
  WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, units, length, bytes.data(), size, nullptr,
                      &usedDefault);
  return !usedDefault;
}

bool Win32CodePages::supports(std::uint32_t codePage) const { return IsValidCodePage(codePage) != 0; }

std::uint32_t Win32CodePages::ansiCodePage() const { return GetACP(); }

}  // namespace zeltapj::platform::win32
