// WideText: the component's UTF-16 strings as the wide strings the Win32 calls take.
#pragma once

#include <string>

#include "automation/BStr.h"

namespace zeltapj::platform::win32 {

// wchar_t is UTF-16 on Windows, so the conversion is a copy of the code units.
[[nodiscard]] inline std::wstring wide(automation::BStrView text) { return std::wstring(text.begin(), text.end()); }
[[nodiscard]] inline automation::BStr narrowToBStr(std::wstring_view text) {
  return automation::BStr(text.begin(), text.end());
}

}  // namespace zeltapj::platform::win32
