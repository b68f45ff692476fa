// The DLL's entry points: DllMain, DllGetClassObject, DllCanUnloadNow, DllRegisterServer,
// DllUnregisterServer and DllInstall (per-user registration with "user" or "/user").
#include <windows.h>

#include <cwchar>

#include "automation/com/ClassFactory.h"
#include "automation/com/ComErrors.h"
#include "automation/com/ComPtr.h"
#include "automation/com/Registration.h"
#include "automation/com/ServerClasses.h"
#include "automation/com/ServerModule.h"
#include "typelib/Guid.h"

namespace com = zeltapj::automation::com;

namespace {

// Compares field by field because the class table uses its own GUID type, not the Windows one.
bool sameClass(REFCLSID clsid, const zeltapj::typelib::Guid& guid) {
  if (clsid.Data1 != guid.data1 || clsid.Data2 != guid.data2 || clsid.Data3 != guid.data3) return false;
  for (std::size_t i = 0; i < 8; ++i)
    if (clsid.Data4[i] != guid.data4[i]) return false;
  return true;
}

// "user" (regsvr32 /n /i:user) registers for the current user only; anything else is the
// machine-wide registration, as DllRegisterServer does it.
com::RegistrationScope scopeOf(LPCWSTR commandLine) {
  // Case is ignored, and a null command line falls through to machine-wide registration.
  if (commandLine != nullptr && (_wcsicmp(commandLine, L"user") == 0 || _wcsicmp(commandLine, L"/user") == 0))
    return com::RegistrationScope::User;
  return com::RegistrationScope::Machine;
}

}  // namespace

extern "C" {

// Runs under the loader lock, so work that loads libraries or waits on other threads does not
// belong here. Thread notifications are switched off because only process attach is handled.
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    com::server::setModule(instance);
    DisableThreadLibraryCalls(instance);
  }
  return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, LPVOID* out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  return com::guardEntry(IID_IClassFactory, [&]() -> HRESULT {
    for (const com::ServerClass& c : com::serverClasses()) {
      // A listed class that is not creatable is passed over like an unknown one, so asking for it
      // ends in CLASS_E_CLASSNOTAVAILABLE.
      if (!c.coClass->creatable || !sameClass(clsid, c.coClass->clsid)) continue;
      const auto factory = com::ComPtr<com::ClassFactory>::adopt(new com::ClassFactory(c));
      // The caller's reference comes from this QueryInterface; the local pointer gives up its own
      // on return. An unsupported riid fails here with the factory's own error.
      return factory->QueryInterface(riid, out);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
  });
}

// S_FALSE tells COM to keep the DLL loaded.
STDAPI DllCanUnloadNow() { return com::server::canUnload() ? S_OK : S_FALSE; }

STDAPI DllRegisterServer() {
  // IID_NULL because a plain export belongs to no interface.
  return com::guardEntry(IID_NULL, [] { return com::registerServer(com::RegistrationScope::Machine); });
}

STDAPI DllUnregisterServer() {
  return com::guardEntry(IID_NULL, [] { return com::unregisterServer(com::RegistrationScope::Machine); });
}

// The same command line must be given for removal as for installation: entries made with "user"
// are not touched by a machine-wide uninstall.
STDAPI DllInstall(BOOL install, LPCWSTR commandLine) {
  return com::guardEntry(IID_NULL, [&] {
    const com::RegistrationScope scope = scopeOf(commandLine);
    return install ? com::registerServer(scope) : com::unregisterServer(scope);
  });
}

}  // extern "C"
