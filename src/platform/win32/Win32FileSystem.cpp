// File attributes and the component's own module path.
#include "platform/win32/Win32FileSystem.h"

#include <windows.h>

#include <vector>

#include "platform/win32/WideText.h"

namespace zeltapj::platform::win32 {

// Answers two questions: whether a path names an ordinary file, from its attribute bits, and which
// folder holds this module, by cutting the file name off the path componentModulePath finds.
// Failures come back as false or an empty string rather than as errors.
bool Win32FileSystem::isNormalFile(automation::BStrView path) const {
  const DWORD attributes = GetFileAttributesW(wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                        FILE_ATTRIBUTE_DEVICE)) == 0;
}

automation::BStr componentModulePath() {
  HMODULE module = nullptr;
  // Any address inside this module names it: the DLL when linked into ZeltaPj.dll.
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&componentModulePath), &module);
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(module, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    // A truncated path returns the full buffer size, so only a smaller length is complete;
    // otherwise 260 units grow to 520 and the call repeats.
    if (length < buffer.size()) return narrowToBStr(std::wstring_view(buffer.data(), length));
    buffer.resize(buffer.size() * 2);
  }
}

automation::BStr Win32FileSystem::componentFolder() const {
  const automation::BStr path = componentModulePath();
  const std::size_t slash = path.find_last_of(u"\\/");
  // C:\Apps\ZeltaPj.dll gives C:\Apps, without the trailing separator.
  return slash == automation::BStr::npos ? automation::BStr() : path.substr(0, slash);
}

}  // namespace zeltapj::platform::win32
