// Module handle, object and lock counts, and the embedded type library.
#include "automation/com/ServerModule.h"

#include <windows.h>

#include <vector>

namespace zeltapj::automation::com::server {

namespace {

// Holds the DLL's own state and derives three answers from it: the path of its file, whether it
// can unload, and the type information for an interface. The counters change only through
// interlocked operations, so callers on several threads need no lock. setModule must come first,
// because with a null handle GetModuleFileNameW names the process's executable instead.
HINSTANCE moduleHandle = nullptr;
LONG liveObjects = 0;
LONG locks = 0;

}  // namespace

void setModule(HINSTANCE handle) { moduleHandle = handle; }
HINSTANCE module() { return moduleHandle; }

std::wstring modulePath() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(moduleHandle, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    // A truncated path returns the full buffer size, so only a smaller length is complete;
    // otherwise 260 grows to 520.
    if (length < buffer.size()) return std::wstring(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
}

void objectCreated() { InterlockedIncrement(&liveObjects); }
void objectDestroyed() { InterlockedDecrement(&liveObjects); }
void lock(bool locking) {
  if (locking) InterlockedIncrement(&locks);
  else InterlockedDecrement(&locks);
}
bool canUnload() { return InterlockedCompareExchange(&liveObjects, 0, 0) == 0 && InterlockedCompareExchange(&locks, 0, 0) == 0; }

HRESULT typeInfoOf(REFGUID iid, ITypeInfo** info) {
  if (info == nullptr) return E_POINTER;
  *info = nullptr;
  // Loaded each time rather than cached: a cached library would outlive DllCanUnloadNow.
  ITypeLib* library = nullptr;
  const HRESULT loaded = LoadTypeLibEx(modulePath().c_str(), REGKIND_NONE, &library);
  if (FAILED(loaded)) return loaded;
  const HRESULT found = library->GetTypeInfoOfGuid(iid, info);
  library->Release();
  return found;
}

}  // namespace zeltapj::automation::com::server
