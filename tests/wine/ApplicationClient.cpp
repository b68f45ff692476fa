// An early-bound C++ client of ZeltaPj.Application and ZeltaPj.OtherUtils under Wine: every
// call goes through the dual interfaces' vtables, with the arguments as the type library
// declares them (BSTR, VARIANT_BOOL, short, a VARIANT result) and errors read from the HRESULT
// and IErrorInfo. run.sh runs it with the stand-in PowerPoint in another process and an add-in
// file in Templates beside the DLL, so that creating the Application installs the component.
// Argument: the folder that holds ZeltaPj.dll.
#include <windows.h>

#include <string>

// The GUIDs of the widl header are defined here.
#include <initguid.h>

#include "ZeltaPjInterfaces.h"

#include "Checks.h"
#include "automation/com/BstrConversion.h"
#include "automation/com/ComPtr.h"

namespace {

using namespace zeltapj;
using namespace zeltapj::wine_tests;
namespace com = automation::com;

constexpr long kFileNotFound = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 53);

// A BSTR that goes when it does.
struct Text {
  BSTR b;
  explicit Text(const std::u16string& text) : b(com::toBstr(text)) {}
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  ~Text() { SysFreeString(b); }
};

std::string utf8(BSTR text) { return automation::toUtf8(com::fromBstr(text)); }
// A plain zero-terminated wide string, not a BSTR.
std::u16string wide(const wchar_t* text) { return std::u16string(reinterpret_cast<const char16_t*>(text)); }

// The component's stored option, as the registry holds it; "" when it is not there.
std::string option(const wchar_t* name) {
  wchar_t data[256] = {};
  DWORD size = sizeof data;
  if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\VB and VBA Program Settings\\PPWindow\\Options", name,
                   RRF_RT_REG_SZ, nullptr, data, &size) != ERROR_SUCCESS) {
    return "";
  }
  return automation::toUtf8(wide(data));
}

// A failed call's HRESULT and what the thread's IErrorInfo says of it (its source unless
// `source` is nullptr).
void checkError(const char* label, HRESULT hr, long expected, const char* source, const std::string& description) {
  checkEqual(label, static_cast<long>(hr), expected);
  com::ComPtr<IErrorInfo> info;
  if (GetErrorInfo(0, info.put()) != S_OK || !info) {
    checkTrue("... IErrorInfo is set", false);
    return;
  }
  BSTR got = nullptr;
  if (source != nullptr) {
    info->GetSource(&got);
    checkEqual("... source", utf8(got), std::string(source));
    SysFreeString(got);
    got = nullptr;
  }
  info->GetDescription(&got);
  checkEqual("... description", utf8(got), description);
  SysFreeString(got);
}

void application(const std::u16string& folder) {
  com::ComPtr<_Application> app;
  checkEqual("creating ZeltaPj.Application for its dual interface",
             CoCreateInstance(CLSID_Application, nullptr, CLSCTX_INPROC_SERVER, IID__Application,
                              reinterpret_cast<void**>(app.put())),
             static_cast<long>(S_OK));
  if (!app) return;

  VARIANT_BOOL stored = VARIANT_FALSE;
  Text jp(u"JP");
  checkEqual("UILanguage JP", static_cast<long>(app->UILanguage(jp.b, &stored)), static_cast<long>(S_OK));
  checkTrue("... answers True", stored == VARIANT_TRUE);
  checkEqual("... stores language 3", option(L"Lang"), std::string("3"));
  Text small(u"jp");
  app->UILanguage(small.b, &stored);
  checkTrue("UILanguage in small letters answers False", stored == VARIANT_FALSE);
  Text en(u"EN");
  app->UILanguage(en.b, &stored);
  checkEqual("UILanguage EN stores language 0", option(L"Lang"), std::string("0"));

  // Seven shorts on the stack, in their order: Slides at place 2, Slide Master at place 1.
  checkEqual("TranslationSequence", static_cast<long>(app->TranslationSequence(2, 0, 1, 0, 0, 0, 0)),
             static_cast<long>(S_OK));
  checkEqual("... highest index", option(L"TS ItemCount"), std::string("1"));
  checkEqual("... first section (Slide Master)", option(L"TS Item 0"), std::string("2"));
  checkEqual("... second section (Slides)", option(L"TS Item 1"), std::string("0"));

  Text missing(folder + u"\\no such deck.pptx");
  checkError("ExtractText of a missing file", app->ExtractText(missing.b, VARIANT_TRUE), kFileNotFound, "Zelta",
             "File not found");
  Text noReport(u"");
  // An [out, retval] slot holds whatever the caller left in it; a failed call leaves it empty.
  VARIANT result;
  V_VT(&result) = VT_I4;
  V_I4(&result) = 7;
  checkError("PresentationStatistics of a missing file",
             app->PresentationStatistics(missing.b, noReport.b, VARIANT_FALSE, VARIANT_TRUE, &result), kFileNotFound,
             "Zelta", "File not found");
  checkEqual("... leaves its result empty", static_cast<int>(V_VT(&result)), static_cast<int>(VT_EMPTY));
  VariantClear(&result);
  Text noJob(folder + u"\\no such job.ini");
  checkEqual("a job file that is not there is no error", static_cast<long>(app->BatchExtractText(noJob.b)),
             static_cast<long>(S_OK));

  com::ComPtr<_OtherUtils> utils;
  checkEqual("creating ZeltaPj.OtherUtils for its dual interface",
             CoCreateInstance(CLSID_OtherUtils, nullptr, CLSCTX_INPROC_SERVER, IID__OtherUtils,
                              reinterpret_cast<void**>(utils.put())),
             static_cast<long>(S_OK));
  if (utils) {
    checkEqual("UpdateToolbar", static_cast<long>(utils->UpdateToolbar()), static_cast<long>(S_OK));
  }

  // Quit takes the add-in and the menu out of PowerPoint again; the host reports what is left.
  checkEqual("Quit", static_cast<long>(app->Quit()), static_cast<long>(S_OK));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::printf("usage: application-client FOLDER\n");
    return 2;
  }
  const std::u16string folder = wide(argv[1]);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const int code = runChecks("application-client", {[&] { application(folder); }});
  CoUninitialize();
  return code;
}
