// Mapping between automation errors and COM failures.
#include "automation/com/ComErrors.h"

#include <windows.h>

#include <new>
#include <string>

#include "automation/com/BstrConversion.h"
#include "automation/com/ComPtr.h"

namespace zeltapj::automation::com {

namespace {

void logCaught(const char* what) noexcept {
  // The host has no console; the debugger channel is where such a defect can be seen.
  OutputDebugStringA("ZeltaPj: exception stopped at a COM entry point: ");
  OutputDebugStringA(what);
  OutputDebugStringA("\n");
}

// Null stands both for an empty text and for a failed allocation, so a lack of memory costs the
// caller a string but raises nothing. fromBstr() reads such a null back as an empty string.
BSTR allocOrNull(BStrView text) noexcept {
  if (text.empty()) return nullptr;
  return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), static_cast<UINT>(text.size()));
}

}  // namespace

// Error 13 becomes 0x800A000D. A negative number already has the HRESULT failure bit and passes
// unchanged. Zero and anything above 0xFFFF fit neither form and become E_FAIL.
HRESULT hresultOfErrorNumber(std::int32_t number) {
  if (number > 0 && number <= 0xFFFF) return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, number);
  if (number < 0) return static_cast<HRESULT>(number);
  return E_FAIL;
}

Error errorOfHresult(HRESULT hr) {
  // Tested before the table, so that a number sent by hresultOfErrorNumber() comes back from the
  // low 16 bits: 0x800A01B6 gives 438.
  if (HRESULT_FACILITY(hr) == FACILITY_CONTROL) return Error(HRESULT_CODE(hr));
  switch (hr) {
    case DISP_E_MEMBERNOTFOUND:
    case DISP_E_UNKNOWNNAME: return Error(errc::MemberNotFound);
    case DISP_E_TYPEMISMATCH: return Error(errc::TypeMismatch);
    case DISP_E_BADPARAMCOUNT: return Error(errc::WrongArgumentCount);
    case DISP_E_PARAMNOTOPTIONAL: return Error(errc::ArgumentNotOptional);
    case DISP_E_OVERFLOW: return Error(errc::Overflow);
    case E_OUTOFMEMORY: return Error(7, u"Out of memory");
    case REGDB_E_CLASSNOTREG:
    case CO_E_CLASSSTRING:
    case MK_E_UNAVAILABLE:
    case CLASS_E_CLASSNOTAVAILABLE: return Error(errc::CannotCreateObject);
    // The whole HRESULT becomes the number, so 0x80070005 is -2147024891 and
    // hresultOfErrorNumber() later turns it back into the same HRESULT.
    default: return Error(static_cast<std::int32_t>(hr), u"Automation error");
  }
}

void fillExcepInfo(const Error& error, EXCEPINFO& info) {
  // Overwrites the old contents without freeing them, so `info` must not hold strings that still
  // need releasing.
  info = EXCEPINFO{};
  info.scode = hresultOfErrorNumber(error.number());
  info.bstrSource = allocOrNull(error.source());
  info.bstrDescription = allocOrNull(error.description());
  info.bstrHelpFile = allocOrNull(error.helpFile());
  info.dwHelpContext = static_cast<DWORD>(error.helpContext());
}

Error takeExcepInfo(EXCEPINFO& info) {
  // Must come first: the callee may leave the fields read below empty until this function is
  // called.
  if (info.pfnDeferredFillIn != nullptr) info.pfnDeferredFillIn(&info);
  // A callee reports either a 16-bit code of its own or an SCODE, never both.
  std::int32_t number = info.wCode;
  // A nonzero scode wins over wCode. 0x800A000D is reduced to 13, while an SCODE of another
  // facility is kept whole as a negative number.
  if (info.scode != 0)
    number = HRESULT_FACILITY(info.scode) == FACILITY_CONTROL ? HRESULT_CODE(info.scode)
                                                               : static_cast<std::int32_t>(info.scode);
  Error error(number, fromBstr(info.bstrDescription), fromBstr(info.bstrSource), fromBstr(info.bstrHelpFile),
              static_cast<std::int32_t>(info.dwHelpContext));
  // The Error holds its own copies by now. Clearing the structure afterwards leaves no pointers to
  // freed strings in the caller's hands.
  SysFreeString(info.bstrSource);
  SysFreeString(info.bstrDescription);
  SysFreeString(info.bstrHelpFile);
  info = EXCEPINFO{};
  return error;
}

void setErrorInfo(const Error& error, REFIID iid) noexcept {
  ComPtr<ICreateErrorInfo> create;
  // Error information is an extra here: without it the caller still gets the HRESULT, so the
  // failure is not reported.
  if (FAILED(CreateErrorInfo(create.put()))) return;
  create->SetGUID(iid);
  // Copied unit by unit, since wchar_t and char16_t are both 16 bits wide on Windows. The setters
  // take null-terminated strings, so a text with an embedded null ends there.
  const std::wstring source(error.source().begin(), error.source().end());
  const std::wstring description(error.description().begin(), error.description().end());
  const std::wstring helpFile(error.helpFile().begin(), error.helpFile().end());
  create->SetSource(const_cast<LPOLESTR>(source.c_str()));
  create->SetDescription(const_cast<LPOLESTR>(description.c_str()));
  create->SetHelpFile(const_cast<LPOLESTR>(helpFile.c_str()));
  create->SetHelpContext(static_cast<DWORD>(error.helpContext()));
  ComPtr<IErrorInfo> info;
  if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(info.put()))))
    SetErrorInfo(0, info.get());
}

HRESULT failureOfCurrentException(REFIID iid, EXCEPINFO* info) noexcept {
  // Sets IErrorInfo in either case. Without `info` the error number travels in the HRESULT itself;
  // with it the number goes into scode and the result only says that `info` is filled.
  auto report = [&](const Error& error) noexcept -> HRESULT {
    setErrorInfo(error, iid);
    if (info == nullptr) return hresultOfErrorNumber(error.number());
    try {
      fillExcepInfo(error, *info);
    } catch (...) {
      *info = EXCEPINFO{};
      info->scode = E_OUTOFMEMORY;
    }
    return DISP_E_EXCEPTION;
  };
  // Handlers of the inner try do not cover one another, so the outer one is needed to stop an
  // exception thrown while an error is being built.
  try {
    try {
      // Rethrows the exception being handled to sort it by type. Outside a catch block this would
      // end the process.
      throw;
    } catch (const Error& error) {
      return report(error);
    } catch (const std::bad_alloc&) {
      // Skips report(), which would need memory for its strings; `info` and the thread's error
      // information stay as they were.
      return E_OUTOFMEMORY;
    } catch (const std::exception& e) {
      logCaught(e.what());
      return report(Error(errc::AutomationError, fromUtf8(e.what())));
    } catch (...) {
      logCaught("(not a std::exception)");
      return report(Error(errc::AutomationError));
    }
  } catch (...) {
    // Building the report itself failed (no memory for its strings).
    return E_UNEXPECTED;
  }
}

}  // namespace zeltapj::automation::com
