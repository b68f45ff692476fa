// ServerModule: the in-process server's own state — its module handle, the counts of live
// objects and of locks that DllCanUnloadNow consults, and its embedded type library.
#pragma once

#include <windows.h>

#include <string>

namespace zeltapj::automation::com::server {

void setModule(HINSTANCE module);
[[nodiscard]] HINSTANCE module();
// The full path of the DLL.
[[nodiscard]] std::wstring modulePath();

void objectCreated();
void objectDestroyed();
void lock(bool locking);
// No object alive and no lock held.
[[nodiscard]] bool canUnload();

// The type information of one interface from the type library embedded in the DLL.
[[nodiscard]] HRESULT typeInfoOf(REFGUID iid, ITypeInfo** info);

}  // namespace zeltapj::automation::com::server
