// Reading INI values with GetPrivateProfileStringW.
#include "platform/win32/Win32ProfileReader.h"

#include <windows.h>

#include <limits>
#include <string>

#include "platform/win32/WideText.h"

namespace zeltapj::platform::win32 {

namespace {

// Reads one INI value, or a list of names, by converting the arguments to wide strings and letting
// Windows fill the caller's buffer directly. A file name without a folder is first tied to the
// current one.
bool namesAFolder(automation::BStrView fileName) {
  return fileName.find_first_of(u"\\/:") != automation::BStrView::npos;
}

}  // namespace

std::uint32_t Win32ProfileReader::getPrivateProfileString(std::optional<automation::BStrView> section,
                                                          std::optional<automation::BStrView> key,
                                                          automation::BStrView defaultValue,
                                                          std::span<char16_t> buffer,
                                                          automation::BStrView fileName) const {
  if (buffer.empty()) return 0;
  // job.ini becomes .\job.ini, while C:job.ini already has a colon and stays as it is.
  const std::wstring file = namesAFolder(fileName) ? wide(fileName) : L".\\" + wide(fileName);
  const std::wstring sectionText = section ? wide(*section) : std::wstring();
  const std::wstring keyText = key ? wide(*key) : std::wstring();
  const std::wstring defaultText = wide(defaultValue);
  const DWORD size = buffer.size() > std::numeric_limits<DWORD>::max() ? std::numeric_limits<DWORD>::max()
                                                                       : static_cast<DWORD>(buffer.size());
  // A null section lists the section names and a null key the section's keys, NUL-separated, so an
  // absent argument must not become an empty string. The result counts characters without the
  // final NUL.
  return GetPrivateProfileStringW(section ? sectionText.c_str() : nullptr, key ? keyText.c_str() : nullptr,
                                  defaultText.c_str(), reinterpret_cast<wchar_t*>(buffer.data()), size, file.c_str());
}

}  // namespace zeltapj::platform::win32
