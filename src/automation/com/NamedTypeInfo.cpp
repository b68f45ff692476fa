// A one-name type description, built in memory through ICreateTypeLib2.
#include "automation/com/NamedTypeInfo.h"

#include <windows.h>

#include <string>

#include "automation/com/ComPtr.h"

namespace zeltapj::automation::com {

HRESULT namedTypeInfo(BStrView name, ITypeInfo** info) {
  if (info == nullptr) return E_POINTER;
  *info = nullptr;
#ifdef _WIN64
  constexpr SYSKIND kSysKind = SYS_WIN64;
#else
  constexpr SYSKIND kSysKind = SYS_WIN32;
#endif
  // The library is never saved: its file name only satisfies CreateTypeLib2.
  ComPtr<ICreateTypeLib2> library;
  HRESULT hr = CreateTypeLib2(kSysKind, L"ZeltaPjNamedType.tlb", library.put());
  if (FAILED(hr)) return hr;
  std::wstring wide(name.begin(), name.end());
  ComPtr<ICreateTypeInfo> created;
  hr = library->CreateTypeInfo(wide.data(), TKIND_DISPATCH, created.put());
  if (FAILED(hr)) return hr;
  hr = created->LayOut();
  if (FAILED(hr)) return hr;
  return created->QueryInterface(IID_ITypeInfo, reinterpret_cast<void**>(info));
}

}  // namespace zeltapj::automation::com
