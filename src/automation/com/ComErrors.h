// ComErrors: automation::Error and COM's ways of reporting failures — HRESULTs, EXCEPINFO and
// IErrorInfo — in both directions, and the guard that keeps every C++ exception inside.
#pragma once

#include <windows.h>

#include "automation/Error.h"

namespace zeltapj::automation::com {

// VB's numbers travel as FACILITY_CONTROL HRESULTs (0x800A0000 | number), which VB and
// VBScript turn back into the number; numbers already in HRESULT form (vbObjectError + n)
// travel unchanged.
[[nodiscard]] HRESULT hresultOfErrorNumber(std::int32_t number);
// The Error a failed HRESULT stands for, with VB's number where there is one (DISP_E_TYPEMISMATCH
// is 13, DISP_E_MEMBERNOTFOUND 438, a class that cannot be found 429 ...).
[[nodiscard]] Error errorOfHresult(HRESULT hr);

void fillExcepInfo(const Error& error, EXCEPINFO& info);
// Takes the fields out of an EXCEPINFO a callee filled (running its deferred fill-in first)
// and frees its strings.
[[nodiscard]] Error takeExcepInfo(EXCEPINFO& info);

// Sets the thread's error information for callers that read IErrorInfo.
void setErrorInfo(const Error& error, REFIID iid) noexcept;

// Inside a catch block: the failure the current exception becomes at a COM entry point. An
// automation::Error keeps its fields; std::bad_alloc is E_OUTOFMEMORY; any other exception is
// logged and reported as an automation error with its text. With `info` the result is
// DISP_E_EXCEPTION and `info` carries the error, as Invoke reports it.
[[nodiscard]] HRESULT failureOfCurrentException(REFIID iid, EXCEPINFO* info) noexcept;

// Runs an entry point's body; no exception leaves it.
template <class Body>
[[nodiscard]] HRESULT guardEntry(REFIID iid, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return failureOfCurrentException(iid, nullptr);
  }
}

}  // namespace zeltapj::automation::com
