// Writing and removing the server's registry entries.
#include "automation/com/Registration.h"

#include <windows.h>

#include <string>
#include <vector>

#include "automation/com/ServerClasses.h"
#include "automation/com/ServerModule.h"
#include "typelib/Guid.h"
#include "typelib/ZeltaPjLibrary.h"

// oleaut32 exports these, but mingw-w64's <oleauto.h> does not declare them.
WINOLEAUTAPI RegisterTypeLibForUser(ITypeLib* library, OLECHAR* path, OLECHAR* helpFolder);
WINOLEAUTAPI UnRegisterTypeLibForUser(REFGUID libid, WORD major, WORD minor, LCID lcid, SYSKIND syskind);

namespace zeltapj::automation::com {

namespace {

// Copies code unit by code unit without re-encoding, which works because wchar_t is 16 bits wide
// on Windows.
std::wstring wide(BStrView text) { return std::wstring(text.begin(), text.end()); }

struct Root {
  HKEY key;
  std::wstring classes;  // "Software\Classes\"
};

// Both scopes use the same subpath and differ only in the hive. Windows merges the two into
// HKEY_CLASSES_ROOT, where the per-user entries take precedence.
Root rootOf(RegistrationScope scope) {
  return {scope == RegistrationScope::Machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, L"Software\\Classes\\"};
}

// Sets the default value (name empty) or a named string value of a key, creating the key.
HRESULT setValue(const Root& root, const std::wstring& path, const wchar_t* name, const std::wstring& value) {
  HKEY key = nullptr;
  LSTATUS status = RegCreateKeyExW(root.key, (root.classes + path).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                   &key, nullptr);
  if (status == ERROR_SUCCESS) {
    // The size is in bytes and includes the terminating null: "1.0" is stored as (3 + 1) * 2 = 8
    // bytes.
    status = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
  }
  // ERROR_SUCCESS maps to S_OK, so a single return serves both outcomes.
  return HRESULT_FROM_WIN32(status);
}

// For a key whose mere presence is the information, such as Programmable; no value is written.
HRESULT createKey(const Root& root, const std::wstring& path) {
  HKEY key = nullptr;
  const LSTATUS status =
      RegCreateKeyExW(root.key, (root.classes + path).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
  if (status == ERROR_SUCCESS) RegCloseKey(key);
  return HRESULT_FROM_WIN32(status);
}

// A key that does not exist counts as removed. Unregistering twice, or after a registration that
// stopped part way, therefore still succeeds.
HRESULT deleteTree(const Root& root, const std::wstring& path) {
  const LSTATUS status = RegDeleteTreeW(root.key, (root.classes + path).c_str());
  if (status == ERROR_SUCCESS) {
    // Not every implementation removes the emptied key itself along with its contents.
    RegDeleteKeyW(root.key, (root.classes + path).c_str());
    return S_OK;
  }
  return status == ERROR_FILE_NOT_FOUND ? S_OK : HRESULT_FROM_WIN32(status);
}

// Gives an empty string when the key or value is missing, is not a REG_SZ, or does not fit the
// buffer. A braced GUID is 38 characters plus the null, so it fits in 64.
std::wstring readDefault(const Root& root, const std::wstring& path) {
  wchar_t buffer[64] = {};
  DWORD size = sizeof buffer;
  if (RegGetValueW(root.key, (root.classes + path).c_str(), nullptr, RRF_RT_REG_SZ, nullptr, buffer, &size) !=
      ERROR_SUCCESS)
    return {};
  return buffer;
}

std::wstring versionText() {
  const typelib::TypeLibrary& library = typelib::zeltaPj();
  return std::to_wstring(library.versionMajor) + L"." + std::to_wstring(library.versionMinor);
}

// With major version 2, a ProgID "A.B" becomes "A.B.2". Registration and removal both build the
// name here, so they agree on the key as long as the major version is unchanged.
std::wstring versionedProgId(const typelib::CoClass& c) {
  return wide(c.progId) + L"." + std::to_wstring(typelib::zeltaPj().versionMajor);
}

HRESULT registerClass(const Root& root, const typelib::CoClass& c, const std::wstring& dllPath) {
  const std::wstring clsid = wide(typelib::toString(c.clsid));
  const std::wstring name = wide(c.name);
  const std::wstring progId = wide(c.progId);
  const std::wstring versioned = versionedProgId(c);
  const std::wstring classKey = L"CLSID\\" + clsid;
  // The initializers run in order and all of them run, even after one has failed; the loop below
  // then returns the first failure. Undoing the entries is left to registerServer.
  const HRESULT steps[] = {
      setValue(root, classKey, nullptr, name),
      setValue(root, classKey + L"\\InprocServer32", nullptr, dllPath),
      setValue(root, classKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment"),
      setValue(root, classKey + L"\\ProgID", nullptr, versioned),
      setValue(root, classKey + L"\\VersionIndependentProgID", nullptr, progId),
      setValue(root, classKey + L"\\TypeLib", nullptr, wide(typelib::toString(typelib::zeltaPj().libid))),
      setValue(root, classKey + L"\\Version", nullptr, versionText()),
      createKey(root, classKey + L"\\Programmable"),
      setValue(root, versioned, nullptr, name),
      setValue(root, versioned + L"\\CLSID", nullptr, clsid),
      setValue(root, progId, nullptr, name),
      setValue(root, progId + L"\\CLSID", nullptr, clsid),
      setValue(root, progId + L"\\CurVer", nullptr, versioned),
  };
  for (const HRESULT hr : steps)
    if (FAILED(hr)) return hr;
  return S_OK;
}

// Carries on after a failure so that as much as possible is removed, and returns the first failure
// met.
HRESULT unregisterClass(const Root& root, const typelib::CoClass& c) {
  const std::wstring clsid = wide(typelib::toString(c.clsid));
  HRESULT result = deleteTree(root, L"CLSID\\" + clsid);
  for (const std::wstring& progId : {versionedProgId(c), wide(c.progId)}) {
    // Another server may have taken the ProgID over since; its key is not ours to remove.
    const std::wstring owner = readDefault(root, progId + L"\\CLSID");
    // An empty owner does not protect the key, so a ProgID left without its CLSID subkey is still
    // cleaned up. The comparison ignores case because the hex digits of a GUID may be written
    // either way.
    if (!owner.empty() && _wcsicmp(owner.c_str(), clsid.c_str()) != 0) continue;
    const HRESULT hr = deleteTree(root, progId);
    if (SUCCEEDED(result)) result = hr;
  }
  return result;
}

HRESULT registerTypeLibrary(RegistrationScope scope, const std::wstring& dllPath) {
  ITypeLib* library = nullptr;
  // REGKIND_NONE loads the library without registering it, so that the call below alone decides
  // between the machine and the user.
  HRESULT hr = LoadTypeLibEx(dllPath.c_str(), REGKIND_NONE, &library);
  if (FAILED(hr)) return hr;
  // The registration functions take a non-const OLECHAR*, hence a writable copy of the path.
  std::wstring path = dllPath;
  hr = scope == RegistrationScope::Machine ? RegisterTypeLib(library, path.data(), nullptr)
                                           : RegisterTypeLibForUser(library, path.data(), nullptr);
  library->Release();
  return hr;
}

HRESULT unregisterTypeLibrary(RegistrationScope scope) {
  const typelib::TypeLibrary& table = typelib::zeltaPj();
  GUID libid;
  // The type library table has its own GUID type, so the Windows one is filled field by field.
  libid.Data1 = table.libid.data1;
  libid.Data2 = table.libid.data2;
  libid.Data3 = table.libid.data3;
  for (std::size_t i = 0; i < 8; ++i) libid.Data4[i] = table.libid.data4[i];
#ifdef _WIN64
  // The system kind is part of a type library's registration, so a 64-bit build removes the win64
  // entry and a 32-bit build the win32 one.
  constexpr SYSKIND kSysKind = SYS_WIN64;
#else
  constexpr SYSKIND kSysKind = SYS_WIN32;
#endif
  const HRESULT hr = scope == RegistrationScope::Machine
                         ? UnRegisterTypeLib(libid, table.versionMajor, table.versionMinor, LOCALE_NEUTRAL, kSysKind)
                         : UnRegisterTypeLibForUser(libid, table.versionMajor, table.versionMinor, LOCALE_NEUTRAL,
                                                    kSysKind);
  // Not registered is what unregistering wants.
  return hr == TYPE_E_REGISTRYACCESS || hr == TYPE_E_CANTLOADLIBRARY || hr == TYPE_E_LIBNOTREGISTERED ? S_OK : hr;
}

}  // namespace

// Classes are written first and the type library last, stopping at the first failure. An unknown
// DLL path is refused before anything has been written, so that case needs no rollback.
HRESULT registerServer(RegistrationScope scope) {
  const Root root = rootOf(scope);
  const std::wstring dllPath = server::modulePath();
  if (dllPath.empty()) return E_UNEXPECTED;
  HRESULT hr = S_OK;
  for (const ServerClass& c : serverClasses()) {
    hr = registerClass(root, *c.coClass, dllPath);
    if (FAILED(hr)) break;
  }
  if (SUCCEEDED(hr)) hr = registerTypeLibrary(scope, dllPath);
  // The rollback covers all the server's classes and the type library, not just what this call
  // reached, which works because absent keys count as removed. Its own result is dropped so the
  // caller sees the failure that caused it.
  if (FAILED(hr)) (void)unregisterServer(scope);
  return hr;
}

// Every class is attempted even if the type library or an earlier class failed; the first failure
// is what the caller gets.
HRESULT unregisterServer(RegistrationScope scope) {
  const Root root = rootOf(scope);
  HRESULT result = unregisterTypeLibrary(scope);
  for (const ServerClass& c : serverClasses()) {
    const HRESULT hr = unregisterClass(root, *c.coClass);
    if (SUCCEEDED(result)) result = hr;
  }
  return result;
}

}  // namespace zeltapj::automation::com
