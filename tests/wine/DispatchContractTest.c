/* A plain C client of ZeltaPj.dll under Wine, calling through lpVtbl as C programs call COM:
   IDispatch's rules (names and ids no member has, the reserved riid that must be IID_NULL) and
   the dual interfaces' (a null pointer is refused with E_POINTER before anything runs). The
   objects need neither PowerPoint nor Lexaro. A watcher thread stands in for the user: any window
   the component shows is closed and counted, so that a call that should do nothing and shows a
   modal window fails rather than waits. Exit code 0 when every check holds. */
#include <windows.h>

#include <stdio.h>

/* The GUIDs of the widl header are defined here. */
#include <initguid.h>

#include "ZeltaPjInterfaces.h"

static int failures = 0;

static void check(const char* label, HRESULT got, HRESULT expected) {
  if (got == expected) return;
  printf("FAIL %s: got 0x%08lX, expected 0x%08lX\n", label, (unsigned long)got, (unsigned long)expected);
  ++failures;
}

static void checkTrue(const char* label, int condition) {
  if (condition) return;
  printf("FAIL %s\n", label);
  ++failures;
}

/* Windows the component showed: message boxes answered, other windows closed. */
static volatile LONG windowsShown = 0;
static volatile LONG watching = 1;

static int shownHere(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == GetCurrentProcessId() && IsWindowVisible(window);
}

static BOOL CALLBACK closeIfShown(HWND window, LPARAM seen) {
  static const int answers[] = {IDOK, IDCANCEL, IDNO, IDABORT};
  size_t i;
  if (!shownHere(window)) return TRUE;
  for (i = 0; i < sizeof answers / sizeof answers[0]; ++i) {
    HWND button = GetDlgItem(window, answers[i]);
    if (button != NULL) {
      PostMessageW(button, BM_CLICK, 0, 0);
      break;
    }
  }
  if (i == sizeof answers / sizeof answers[0]) PostMessageW(window, WM_CLOSE, 0, 0);
  *(int*)seen = 1;
  return TRUE;
}

static BOOL CALLBACK countIfShown(HWND window, LPARAM count) {
  if (shownHere(window)) ++*(int*)count;
  return TRUE;
}

/* Windows of this process on the screen now. */
static int windowsOnScreen(void) {
  int count = 0;
  EnumWindows(countIfShown, (LPARAM)&count);
  return count;
}

static DWORD WINAPI watchWindows(void* unused) {
  (void)unused;
  while (watching) {
    int seen = 0;
    EnumWindows(closeIfShown, (LPARAM)&seen);
    if (seen) InterlockedIncrement(&windowsShown);
    Sleep(20);
  }
  return 0;
}

/* The thread's error information is cleared before a call, so that a member that ran and raised
   leaves it behind. */
static int errorInfoSet(void) {
  IErrorInfo* info = NULL;
  const HRESULT hr = GetErrorInfo(0, &info);
  if (info != NULL) info->lpVtbl->Release(info);
  return hr == S_OK;
}

static DISPID idOf(IDispatch* dispatch, const wchar_t* name) {
  LPOLESTR names[1];
  DISPID id = DISPID_UNKNOWN;
  names[0] = (LPOLESTR)name;
  dispatch->lpVtbl->GetIDsOfNames(dispatch, &IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  return id;
}

static HRESULT invoke(IDispatch* dispatch, DISPID id, REFIID riid, WORD flags, VARIANT* argument, VARIANT* result) {
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS params = {argument, NULL, argument != NULL ? 1u : 0u, 0};
  if ((flags & DISPATCH_PROPERTYPUT) != 0) {
    params.rgdispidNamedArgs = &put;
    params.cNamedArgs = 1;
  }
  return dispatch->lpVtbl->Invoke(dispatch, id, riid, LOCALE_USER_DEFAULT, flags, &params, result, NULL, NULL);
}

/* GetIDsOfNames and Invoke on one object; `member` is one of its members. */
static void dispatchContract(const char* object, IDispatch* dispatch, const wchar_t* member) {
  static const wchar_t* const unknownNames[] = {L"Nope", L"", L"ErrorValue2"};
  static const DISPID unknownIds[] = {0x7abc, DISPID_VALUE, DISPID_NEWENUM, -1000, 0x6003ffff};
  char label[160];
  LPOLESTR names[2];
  DISPID ids[2];
  size_t i;
  VARIANT result;

  for (i = 0; i < sizeof unknownNames / sizeof unknownNames[0]; ++i) {
    names[0] = (LPOLESTR)unknownNames[i];
    ids[0] = 12345;
    snprintf(label, sizeof label, "%s: GetIDsOfNames of the unknown name '%ls'", object, unknownNames[i]);
    check(label, dispatch->lpVtbl->GetIDsOfNames(dispatch, &IID_NULL, names, 1, LOCALE_USER_DEFAULT, ids),
          DISP_E_UNKNOWNNAME);
    snprintf(label, sizeof label, "%s: ... gives DISPID_UNKNOWN", object);
    checkTrue(label, ids[0] == DISPID_UNKNOWN);
  }
  names[0] = (LPOLESTR)member;
  names[1] = (LPOLESTR)L"NoSuchParameter";
  snprintf(label, sizeof label, "%s: GetIDsOfNames of %ls with a parameter it does not have", object, member);
  check(label, dispatch->lpVtbl->GetIDsOfNames(dispatch, &IID_NULL, names, 2, LOCALE_USER_DEFAULT, ids),
        DISP_E_UNKNOWNNAME);
  snprintf(label, sizeof label, "%s: ... gives the member's id and DISPID_UNKNOWN", object);
  checkTrue(label, ids[0] == idOf(dispatch, member) && ids[0] != DISPID_UNKNOWN && ids[1] == DISPID_UNKNOWN);
  snprintf(label, sizeof label, "%s: GetIDsOfNames with an riid other than IID_NULL", object);
  check(label, dispatch->lpVtbl->GetIDsOfNames(dispatch, &IID_IDispatch, names, 1, LOCALE_USER_DEFAULT, ids),
        DISP_E_UNKNOWNINTERFACE);

  for (i = 0; i < sizeof unknownIds / sizeof unknownIds[0]; ++i) {
    VariantInit(&result);
    snprintf(label, sizeof label, "%s: Invoke of the id %ld no member has", object, (long)unknownIds[i]);
    check(label, invoke(dispatch, unknownIds[i], &IID_NULL, DISPATCH_METHOD | DISPATCH_PROPERTYGET, NULL, &result),
          DISP_E_MEMBERNOTFOUND);
    VariantClear(&result);
  }
}

static void bridge(void) {
  _clsInCommunicate* b = NULL;
  IDispatch* dispatch = NULL;
  ZLTError value = 0;
  ZLTError set = 42;
  BSTR text = NULL;
  LONG n = 0;
  VARIANT_BOOL atEnd = VARIANT_FALSE;
  VARIANT argument, result;
  DISPID errorValue;
  LONG shownBefore;

  check("creating ZeltaPj.clsInCommunicate for its dual interface",
        CoCreateInstance(&CLSID_clsInCommunicate, NULL, CLSCTX_INPROC_SERVER, &IID__clsInCommunicate, (void**)&b),
        S_OK);
  if (b == NULL) return;
  b->lpVtbl->QueryInterface(b, &IID_IDispatch, (void**)&dispatch);
  dispatchContract("clsInCommunicate", dispatch, L"FindSegment");

  /* The reserved riid: the member does not run (the error value stays as it was). */
  check("ErrorValue = 42 through the vtable", b->lpVtbl->put_ErrorValue(b, &set), S_OK);
  errorValue = idOf(dispatch, L"ErrorValue");
  V_VT(&argument) = VT_I4;
  V_I4(&argument) = 9;
  check("Invoke of a property write with an riid other than IID_NULL",
        invoke(dispatch, errorValue, &IID_IDispatch, DISPATCH_PROPERTYPUT, &argument, NULL), DISP_E_UNKNOWNINTERFACE);
  VariantInit(&result);
  check("Invoke of ErrorValue with IID_NULL", invoke(dispatch, errorValue, &IID_NULL, DISPATCH_PROPERTYGET, NULL, &result),
        S_OK);
  checkTrue("... still 42", V_VT(&result) == VT_I4 && V_I4(&result) == 42);
  VariantClear(&result);

  /* Null pointers on the vtable: refused, and nothing runs — no window, no error raised, the
     error value kept. */
  SetErrorInfo(0, NULL);
  shownBefore = windowsShown;
  check("ShowForm with a null result pointer", b->lpVtbl->ShowForm(b, NULL), E_POINTER);
  /* A modal window would have been closed by the watcher before the call returned. */
  checkTrue("... shows nothing", windowsShown == shownBefore && windowsOnScreen() == 0);
  checkTrue("... raises nothing", !errorInfoSet());
  check("ErrorValue read into a null pointer", b->lpVtbl->get_ErrorValue(b, NULL), E_POINTER);
  check("SourceText read into a null pointer", b->lpVtbl->get_SourceText(b, NULL), E_POINTER);
  check("ErrorValue written from a null pointer", b->lpVtbl->put_ErrorValue(b, NULL), E_POINTER);
  check("FindSegment with a null count pointer", b->lpVtbl->FindSegment(b, &text, NULL, &n, &n, &atEnd), E_POINTER);
  check("FindSegment with a null result pointer", b->lpVtbl->FindSegment(b, &text, &n, &n, &n, NULL), E_POINTER);
  check("InsertSourceRTF with a null optional flag", b->lpVtbl->InsertSourceRTF(b, &text, NULL), E_POINTER);
  checkTrue("... none raised anything", !errorInfoSet());
  check("ErrorValue read through the vtable", b->lpVtbl->get_ErrorValue(b, &value), S_OK);
  checkTrue("... is still 42", value == 42);
  value = 0;
  b->lpVtbl->put_ErrorValue(b, &value);

  dispatch->lpVtbl->Release(dispatch);
  b->lpVtbl->Release(b);
}

static void otherUtils(void) {
  IDispatch* dispatch = NULL;
  check("creating ZeltaPj.OtherUtils for IDispatch",
        CoCreateInstance(&CLSID_OtherUtils, NULL, CLSCTX_INPROC_SERVER, &IID_IDispatch, (void**)&dispatch), S_OK);
  if (dispatch == NULL) return;
  dispatchContract("OtherUtils", dispatch, L"UpdateToolbar");
  dispatch->lpVtbl->Release(dispatch);
}

int wmain(int argc, wchar_t** argv) {
  HANDLE watcher;
  (void)argc;
  (void)argv;
  CoInitializeEx(NULL, COINIT_APARTMENTTHREADED);
  watcher = CreateThread(NULL, 0, watchWindows, NULL, 0, NULL);
  bridge();
  otherUtils();
  watching = 0;
  WaitForSingleObject(watcher, 5000);
  CloseHandle(watcher);
  CoUninitialize();
  if (failures == 0) printf("ZELTAPJ-WINE-OK dispatch-contract\n");
  else printf("%d failure(s) in dispatch-contract\n", failures);
  return failures == 0 ? 0 : 1;
}
