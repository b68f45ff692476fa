// Reading and writing settings in the registry, where the add-in's GetSetting finds them.
#include "platform/win32/Win32SettingsStore.h"

#include <windows.h>

#include <vector>

#include "automation/Error.h"
#include "platform/win32/WideText.h"

namespace zeltapj::platform::win32 {

namespace {

// Keeps settings as string values under the current user's registry key, at a path that read and
// write build the same way, so what one stores the other finds. Reading falls back to the default
// value on failure, while writing throws.
std::wstring sectionKey(automation::BStrView app, automation::BStrView section) {
  return L"Software\\VB and VBA Program Settings\\" + wide(app) + L"\\" + wide(section);
}

}  // namespace

automation::BStr Win32SettingsStore::read(automation::BStrView app, automation::BStrView section,
                                          automation::BStrView key,
                                          automation::BStrView defaultValue) const {
  const std::wstring subKey = sectionKey(app, section);
  const std::wstring name = wide(key);
  // The value may grow between the size query and the read: ask again until it fits.
  for (int attempt = 0; attempt < 4; ++attempt) {
    DWORD bytes = 0;
    // This first call only asks for the size; a missing value, or one that is not REG_SZ, ends in
    // the default.
    if (RegGetValueW(HKEY_CURRENT_USER, subKey.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr,
                     &bytes) != ERROR_SUCCESS)
      return automation::BStr(defaultValue);
    // If 8 bytes are reported, three characters and the NUL, the buffer gets 5 units and size
    // starts at 10 bytes.
    std::vector<wchar_t> buffer(bytes / sizeof(wchar_t) + 1);
    DWORD size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, subKey.c_str(), name.c_str(), RRF_RT_REG_SZ,
                                        nullptr, buffer.data(), &size);
    if (status == ERROR_MORE_DATA) continue;
    if (status != ERROR_SUCCESS) return automation::BStr(defaultValue);
    // RegGetValueW guarantees a terminating NUL, so the view can find its own end.
    return narrowToBStr(std::wstring_view(buffer.data()));
  }
  return automation::BStr(defaultValue);
}

void Win32SettingsStore::write(automation::BStrView app, automation::BStrView section,
                               automation::BStrView key, automation::BStrView value) {
  HKEY handle = nullptr;
  const std::wstring subKey = sectionKey(app, section);
  // Opens the key, or creates it with any missing parents.
  LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, subKey.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                   &handle, nullptr);
  if (status == ERROR_SUCCESS) {
    const std::wstring name = wide(key);
    const std::wstring data = wide(value);
    // The size is in bytes and includes the NUL: abc is stored as 8.
    status = RegSetValueExW(handle, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                            static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
  }
  // The throws wait until the key is closed, or its handle would leak.
  if (status == ERROR_ACCESS_DENIED) throw automation::Error(automation::errc::PermissionDenied);
  if (status != ERROR_SUCCESS) throw automation::Error(automation::errc::PathFileAccessError);
}

}  // namespace zeltapj::platform::win32
