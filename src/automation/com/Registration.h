// Registration: the registry entries of the server's classes and its type library, written
// machine-wide or for the current user, and removed again to the last key.
#pragma once

#include <windows.h>

namespace zeltapj::automation::com {

enum class RegistrationScope { Machine, User };

// For each server class: CLSID\{clsid} with its name, InprocServer32 (the DLL, ThreadingModel
// Apartment), ProgID, VersionIndependentProgID, TypeLib, Version and Programmable; the ProgID
// "<name>.<major>" and the version-independent ProgID with CLSID and CurVer; then the type
// library. A failure part way removes what was written.
[[nodiscard]] HRESULT registerServer(RegistrationScope scope);
// Removes every key registerServer writes; a ProgID key that now names another class is left.
[[nodiscard]] HRESULT unregisterServer(RegistrationScope scope);

}  // namespace zeltapj::automation::com
