// standin-host: serves the PowerPoint and Lexaro stand-ins as running COM servers, registered
// in the running-object table under PowerPoint.Application and Lexaro.Application.5, so that
// ZeltaPj.dll in another process finds them exactly as it finds the real programs.
//   standin-host none|lexaro|memory|both   runs until "standin-host stop"; "memory" is Lexaro
//                                          with an open memory, "both" adds PowerPoint
//   standin-host session ADDIN_FILE        "both", set up for the editor session: a
//                                          presentation open, the add-in ZeltaJ loaded from
//                                          ADDIN_FILE, the memory filled (SessionStage)
// It prints READY once registered and, when stopped, what Lexaro saw of its clients and, when
// PowerPoint ran, its add-in list and whether the component's menu is on its menu bar. Without a
// stop it ends by itself after ten minutes, so that a runner that died leaves nothing behind.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SessionStage.h"
#include "StopEvent.h"
#include "automation/InProcessRuntime.h"
#include "automation/com/ComPtr.h"
#include "automation/com/EnumVariant.h"
#include "automation/com/NamedTypeInfo.h"
#include "automation/com/ObjectIdentity.h"
#include "lexaro/Lexaro.h"
#include "platform/win32/Win32Clipboard.h"
#include "platform/win32/Win32FileSystem.h"
#include "powerpoint/PowerPoint.h"

namespace {

using namespace zeltapj;
namespace com = automation::com;

constexpr const wchar_t* kStopEvent = L"ZeltaPjStandInHostStop";
// The real PowerPoint's class id; the Lexaro stand-in's own.
constexpr CLSID kPowerPointClsid = {0x91493441, 0x5a91, 0x11cf, {0x87, 0x00, 0x00, 0xaa, 0x00, 0x60, 0x26, 0x3b}};
constexpr CLSID kLexaroClsid = {0x3c1f6a52, 0x8d2e, 0x4b7a, {0x9e, 0x41, 0x62, 0x0d, 0x5b, 0x17, 0xc8, 0x93}};

// CLSIDFromProgID needs the ProgID's key; Wine sees only machine-wide class keys.
bool registerProgId(const wchar_t* progId, REFCLSID clsid) {
  wchar_t text[64];
  StringFromGUID2(clsid, text, 64);
  const std::wstring path = std::wstring(L"Software\\Classes\\") + progId + L"\\CLSID";
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return false;
  const LSTATUS status = RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                                        static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

void unregisterProgId(const wchar_t* progId) {
  RegDeleteTreeW(HKEY_LOCAL_MACHINE, (std::wstring(L"Software\\Classes\\") + progId).c_str());
  RegDeleteKeyW(HKEY_LOCAL_MACHINE, (std::wstring(L"Software\\Classes\\") + progId).c_str());
}

// Puts a stand-in's application object into the system's running-object table.
DWORD registerActive(const automation::ObjectPtr& application, REFCLSID clsid) {
  const auto dispatch = com::ComPtr<IDispatch>::adopt(com::dispatchOf(application));
  DWORD cookie = 0;
  if (FAILED(RegisterActiveObject(dispatch.get(), clsid, ACTIVEOBJECT_STRONG, &cookie))) return 0;
  return cookie;
}

// One stub of each interface the host serves, kept for as long as it runs. Wine takes an
// interface's remote registration down when the last stub of it in the process goes, and waits
// there for that interface's calls in progress; a call that is queued for this apartment's
// thread, the one that waits, then never runs, and neither ends. Seen with the type information
// the host hands out for TypeName, a fresh object each time: its last release and the next
// caller's call on it met under load and the host stopped serving for good.
class KeptInterfaces {
 public:
  KeptInterfaces() = default;
  KeptInterfaces(const KeptInterfaces&) = delete;
  KeptInterfaces& operator=(const KeptInterfaces&) = delete;
  ~KeptInterfaces() {
    for (IStream* stream : streams_) {
      const LARGE_INTEGER start{};
      stream->Seek(start, STREAM_SEEK_SET, nullptr);
      CoReleaseMarshalData(stream);
      stream->Release();
    }
  }

  // A table-strong marshalling of the object's interface: its stub lives until the destructor.
  bool keep(IUnknown* object, REFIID iid) {
    IStream* stream = nullptr;
    if (object == nullptr || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream))) return false;
    if (FAILED(CoMarshalInterface(stream, iid, object, MSHCTX_LOCAL, nullptr, MSHLFLAGS_TABLESTRONG))) {
      stream->Release();
      return false;
    }
    streams_.push_back(stream);
    return true;
  }

 private:
  std::vector<IStream*> streams_;
};

// Keeps every interface a stand-in's objects are reached through: IDispatch (and IUnknown and
// ISupportErrorInfo, which callers ask every object for), ITypeInfo and IEnumVARIANT.
bool keepServedInterfaces(KeptInterfaces& kept, const automation::ObjectPtr& application) {
  const auto dispatch = com::ComPtr<IDispatch>::adopt(com::dispatchOf(application));
  com::ComPtr<ITypeInfo> typeInfo;
  if (FAILED(com::namedTypeInfo(u"Application", typeInfo.put()))) return false;
  const auto enumerator = com::ComPtr<IEnumVARIANT>::adopt(
      com::EnumVariantObject::wrap(std::make_shared<automation::ListEnumerator>(std::vector<automation::Variant>{})));
  return kept.keep(dispatch.get(), IID_IUnknown) && kept.keep(dispatch.get(), IID_IDispatch) &&
         kept.keep(dispatch.get(), IID_ISupportErrorInfo) && kept.keep(typeInfo.get(), IID_ITypeInfo) &&
         kept.keep(enumerator.get(), IID_IEnumVARIANT);
}

// An apartment thread serves calls through its message queue while it waits. False when no stop
// came within the longest run.
bool serveUntilStopped(HANDLE stop) {
  const ULONGLONG deadline = GetTickCount64() + wine_tests::kLongestHelperRunMs;
  for (;;) {
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return false;
    const DWORD woke = MsgWaitForMultipleObjects(1, &stop, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
    if (woke == WAIT_OBJECT_0) return true;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

// "PowerPoint: add-ins ZeltaJ (loaded); menu Korval" or "PowerPoint: add-ins none; menu none".
void reportPowerPoint(const peers::powerpoint::PowerPoint& powerPoint) {
  std::string addIns;
  for (const auto& addIn : powerPoint.addIns())
    addIns += (addIns.empty() ? "" : ", ") + automation::toUtf8(addIn.name) + (addIn.loaded ? " (loaded)" : "");
  std::printf("PowerPoint: add-ins %s; menu %s\n", addIns.empty() ? "none" : addIns.c_str(),
              powerPoint.menuItem({u"Korva&l"}) != nullptr ? "Korval" : "none");
}

int serve(const std::wstring& situation, const std::wstring& addinFile) {
  const bool session = situation == L"session";
  const bool lexaroRuns = situation != L"none";
  const bool memoryOpen = situation == L"memory" || situation == L"both" || session;
  const bool powerPointRuns = situation == L"both" || session;
  if (!registerProgId(L"PowerPoint.Application", kPowerPointClsid) ||
      !registerProgId(L"Lexaro.Application.5", kLexaroClsid)) {
    std::printf("cannot register the stand-ins' ProgIDs\n");
    return 1;
  }
  const HANDLE stop = wine_tests::createStopEvent(kStopEvent);
  if (stop == nullptr) {
    std::printf("cannot create the stop event\n");
    return 1;
  }

  automation::InProcessRuntime runtime;
  peers::lexaro::Lexaro lexaro;
  // The system clipboard, as the real PowerPoint pastes the button faces the component puts there.
  peers::powerpoint::PowerPoint powerPoint(std::make_shared<platform::win32::Win32FileSystem>(),
                                           std::make_shared<platform::win32::Win32Clipboard>());
  DWORD lexaroCookie = 0;
  DWORD powerPointCookie = 0;
  if (lexaroRuns) {
    lexaro.start(runtime);
    if (memoryOpen) lexaro.openMemory(u"stand-in.tm");
    lexaroCookie = registerActive(lexaro.application(), kLexaroClsid);
  }
  if (powerPointRuns) {
    powerPoint.start(runtime);
    powerPointCookie = registerActive(runtime.getObject(peers::powerpoint::PowerPoint::kProgId), kPowerPointClsid);
  }
  if ((lexaroRuns && lexaroCookie == 0) || (powerPointRuns && powerPointCookie == 0)) {
    std::printf("cannot register in the running-object table\n");
    return 1;
  }
  std::optional<wine_tests::SessionStage> stage;
  if (session) {
    automation::BStr file;
    for (wchar_t c : addinFile) file += static_cast<char16_t>(c);
    stage.emplace(powerPoint, lexaro, file);
  }
  KeptInterfaces kept;
  if (lexaroRuns && !keepServedInterfaces(kept, lexaro.application())) {
    std::printf("cannot keep the served interfaces\n");
    return 1;
  }
  std::printf("READY %ls\n", situation.c_str());
  std::fflush(stdout);

  const bool stopped = serveUntilStopped(stop);
  if (!stopped)
    std::printf("standin-host: no stop within %lu minutes; ending\n", wine_tests::kLongestHelperRunMs / 60000);

  if (lexaroCookie != 0) RevokeActiveObject(lexaroCookie, nullptr);
  if (powerPointCookie != 0) RevokeActiveObject(powerPointCookie, nullptr);
  std::printf("Lexaro: %zu client registration(s), interaction %s\n", lexaro.registeredClients().size(),
              lexaro.interactionEnabled() ? "on" : "off");
  if (powerPointRuns) reportPowerPoint(powerPoint);
  powerPoint.quit();
  stage.reset();
  lexaro.quit();
  unregisterProgId(L"PowerPoint.Application");
  unregisterProgId(L"Lexaro.Application.5");
  CloseHandle(stop);
  return stopped ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring command = argc > 1 ? argv[1] : L"";
  if (argc != (command == L"session" ? 3 : 2)) {
    std::printf("usage: standin-host none|lexaro|memory|both|stop, or standin-host session ADDIN_FILE\n");
    return 2;
  }
  if (command == L"stop") return wine_tests::signalStopEvent(kStopEvent) ? 0 : 1;
  if (command != L"none" && command != L"lexaro" && command != L"memory" && command != L"both" &&
      command != L"session") {
    std::printf("unknown situation\n");
    return 2;
  }
  CoInitialize(nullptr);
  int result = 1;
  try {
    result = serve(command, argc > 2 ? argv[2] : L"");
  } catch (const std::exception& e) {
    std::printf("standin-host: %s\n", e.what());
  }
  CoUninitialize();
  return result;
}
