// GetPrivateProfileStringW with the caller's buffer.
#include "platform/win32/Win32ProfileReader.h"

#include <windows.h>

#include <algorithm>
#include <limits>

#include "platform/win32/WideText.h"

namespace zeltapj::platform::win32 {

std::uint32_t Win32ProfileReader::getPrivateProfileString(std::optional<automation::BStrView> section,
                                                          std::optional<automation::BStrView> key,
                                                          automation::BStrView defaultValue,
                                                          std::span<char16_t> buffer,
                                                          automation::BStrView fileName) const {
  // No room even for the zero that ends a value.
  if (buffer.empty()) return 0;
  const std::wstring sectionName = section ? wide(*section) : std::wstring();
  const std::wstring keyName = key ? wide(*key) : std::wstring();
  const std::wstring fallback = wide(defaultValue);
  const std::wstring file = wide(fileName);
  const auto size = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), std::numeric_limits<DWORD>::max()));
  static_assert(sizeof(wchar_t) == sizeof(char16_t));
  return GetPrivateProfileStringW(section ? sectionName.c_str() : nullptr, key ? keyName.c_str() : nullptr,
                                  fallback.c_str(), reinterpret_cast<wchar_t*>(buffer.data()), size, file.c_str());
}

}  // namespace zeltapj::platform::win32
