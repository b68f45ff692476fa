// A C++ client of ZeltaPj.dll under Wine: the DLL's own entry points (class objects, unloading
// once every reference and lock is gone), the bridge object through IDispatch with its errors,
// and the embedded type library read back and compared with the type-library table.
// Argument: the Windows path of ZeltaPj.dll.
#include <windows.h>

#include <string>

#include "Checks.h"
#include "MessageBoxWindows.h"
#include "ZeltaPjInterfaces.h"
#include "automation/com/BstrConversion.h"
#include "automation/com/ComPtr.h"
#include "typelib/ZeltaPjLibrary.h"

namespace {

using namespace zeltapj;
using namespace zeltapj::wine_tests;
using automation::BStr;
namespace com = automation::com;
namespace tl = zeltapj::typelib;

using GetClassObject = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
using CanUnloadNow = HRESULT(STDAPICALLTYPE*)();

// Copied field by field because the table keeps its own id type; Data4 is an array and so needs
// the loop over its eight bytes.
GUID guidOf(const tl::Guid& g) {
  GUID out;
  out.Data1 = g.data1;
  out.Data2 = g.data2;
  out.Data3 = g.data3;
  for (int i = 0; i < 8; ++i) out.Data4[i] = g.data4[i];
  return out;
}

// Goes through BStr to UTF-8 so that a COM string can be compared with a std::string. The BSTR is
// only read here: the caller still frees it.
std::string utf8(BSTR text) { return automation::toUtf8(com::fromBstr(text)); }

// A VARIANT result that is cleared when it goes out of scope. Invoke writes over its result
// without freeing it, so a reused one needs VariantClear first. Pass the address of v; a copy of
// this struct would free the same string twice.
struct Owned {
  VARIANT v;
  Owned() { VariantInit(&v); }
  ~Owned() { VariantClear(&v); }
};

// One dispid serves reading and writing; the flags given to Invoke tell them apart.
// bridgeThroughTheDll checks it against what GetIDsOfNames answers.
constexpr DISPID kErrorValue = 0x60030007;
constexpr DISPID kShowForm = 0x60030000;

// Automation takes the new value of a property as a named argument with the id DISPID_PROPERTYPUT,
// hence one argument and one name. The VARIANT is copied shallowly, so a string inside it stays
// the caller's to free.
HRESULT putErrorValue(IDispatch* d, VARIANT value, EXCEPINFO* info = nullptr) {
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS params{&value, &put, 1, 1};
  return d->Invoke(kErrorValue, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, info, nullptr);
}

// Invokes a member without arguments. With `info` given, a failure comes back as DISP_E_EXCEPTION
// with the real code in info->scode; with null, the real code is the return value.
// bridgeThroughTheDll checks both ways.
HRESULT call(IDispatch* d, DISPID id, WORD flags, VARIANT* result, EXCEPINFO* info = nullptr) {
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  return d->Invoke(id, IID_NULL, 0, flags, &none, result, info, nullptr);
}

// GetProcAddress's FARPROC taken as the entry point's real type.
template <class F>
F entryPoint(HMODULE dll, const char* name) {
  // A missing export is a null pointer and stays null through both casts; wmain tests for that
  // before the first call.
  return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(dll, name)));
}

// A message box the component shows, found and answered through window messages from another
// thread, as a user would press its button.
struct MessageBoxSeen {
  std::wstring title;
  std::wstring prompt;
  // Set by the answering thread once the click is posted; it also ends that thread's loop. The
  // main thread reads this struct only after waiting for the thread to finish.
  bool answered = false;
};

// Called by EnumWindows for each top-level window: TRUE goes on to the next one, FALSE stops at
// the first message box of this process. Title and prompt are read before the click, since the box
// closes after it.
BOOL CALLBACK answerIfMessageBox(HWND window, LPARAM param) {
  if (!isMessageBox(window, true)) return TRUE;
  auto* seen = reinterpret_cast<MessageBoxSeen*>(param);
  seen->title = messageBoxTitle(window);
  seen->prompt = messageBoxPrompt(window);
  // Posted, not sent, so that this thread does not wait while the box's own thread handles the
  // click and closes the box.
  PostMessageW(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
  seen->answered = true;
  return FALSE;
}

// Looks for the box up to 200 times with 50 ms between tries, about ten seconds. If no box comes,
// the thread still ends with `answered` false, so the caller's endless wait returns and its check
// reports the failure.
DWORD WINAPI answerMessageBox(void* param) {
  auto* seen = static_cast<MessageBoxSeen*>(param);
  for (int attempt = 0; attempt < 200 && !seen->answered; ++attempt) {
    EnumWindows(answerIfMessageBox, reinterpret_cast<LPARAM>(param));
    Sleep(50);
  }
  return 0;
}

// The caller of Invoke owns these three strings; SysFreeString accepts a null one. Emptying the
// struct allows it to be passed to another call without freeing the old strings again.
void freeExcepInfo(EXCEPINFO& info) {
  SysFreeString(info.bstrSource);
  SysFreeString(info.bstrDescription);
  SysFreeString(info.bstrHelpFile);
  info = EXCEPINFO{};
}

void bridgeThroughTheDll(GetClassObject getClassObject, CanUnloadNow canUnloadNow) {
  const GUID bridge = guidOf(tl::zeltaPjClass(u"clsInCommunicate").clsid);
  const GUID notCreatable = guidOf(tl::zeltaPjClass(u"clsLXRCommunicate").clsid);
  const GUID itf = guidOf(tl::zeltaPjClass(u"clsInCommunicate").defaultInterface->iid);

  void* raw = nullptr;
  checkEqual("a class outsiders cannot create has no class object", getClassObject(notCreatable, IID_IClassFactory, &raw),
             static_cast<long>(CLASS_E_CLASSNOTAVAILABLE));
  checkEqual("DllCanUnloadNow with nothing handed out", canUnloadNow(), static_cast<long>(S_OK));

  com::ComPtr<IClassFactory> factory;
  checkEqual("the bridge's class object", getClassObject(bridge, IID_IClassFactory, reinterpret_cast<void**>(factory.put())),
             static_cast<long>(S_OK));
  if (!factory) return;
  checkEqual("a class object held keeps the DLL", canUnloadNow(), static_cast<long>(S_FALSE));
  com::ComPtr<IUnknown> aggregate;
  checkEqual("aggregation is refused",
             factory->CreateInstance(reinterpret_cast<IUnknown*>(factory.get()), IID_IUnknown,
                                     reinterpret_cast<void**>(aggregate.put())),
             static_cast<long>(CLASS_E_NOAGGREGATION));
  factory->LockServer(TRUE);

  com::ComPtr<IDispatch> first;
  checkEqual("CreateInstance", factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(first.put())),
             static_cast<long>(S_OK));
  com::ComPtr<IDispatch> second;
  factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(second.put()));
  factory.reset();
  checkEqual("a lock keeps the DLL", canUnloadNow(), static_cast<long>(S_FALSE));
  if (!first || !second) return;

  com::ComPtr<IUnknown> u1, u2;
  first->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(u1.put()));
  first->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(u2.put()));
  checkTrue("one IUnknown per object", u1.get() == u2.get());
  com::ComPtr<ISupportErrorInfo> supports;
  first->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(supports.put()));
  checkTrue("ISupportErrorInfo", supports && supports->InterfaceSupportsErrorInfo(itf) == S_OK);

  BSTR name = com::toBstr(u"ERRORVALUE");
  DISPID id = 0;
  checkEqual("GetIDsOfNames", first->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), static_cast<long>(S_OK));
  checkEqual("... the table's dispid", static_cast<long>(id), static_cast<long>(kErrorValue));
  SysFreeString(name);

  Owned value;
  checkEqual("get ErrorValue", call(first.get(), kErrorValue, DISPATCH_PROPERTYGET, &value.v), static_cast<long>(S_OK));
  checkTrue("... no Lexaro running gives 1", V_VT(&value.v) == VT_I4 && V_I4(&value.v) == 1);

  // ShowForm with the error value pending shows message 19 and the number, and returns 0.
  MessageBoxSeen seen;
  const HANDLE answerer = CreateThread(nullptr, 0, answerMessageBox, &seen, 0, nullptr);
  VariantClear(&value.v);
  checkEqual("ShowForm with error value 1", call(first.get(), kShowForm, DISPATCH_METHOD, &value.v),
             static_cast<long>(S_OK));
  WaitForSingleObject(answerer, INFINITE);
  CloseHandle(answerer);
  checkTrue("... showed a message box", seen.answered);
  checkEqual("... prompt", automation::toUtf8(BStr(seen.prompt.begin(), seen.prompt.end())),
             std::string("Internal Error  1"));
  checkEqual("... title", automation::toUtf8(BStr(seen.title.begin(), seen.title.end())), std::string("ZeltaPj"));
  checkTrue("... returned ZLT_Err_OK", V_VT(&value.v) == VT_I4 && V_I4(&value.v) == 0);

  // A by-reference put, as VBA passes the bridge's arguments, reaches the other object too.
  long fortyTwo = 42;
  VARIANT byRef;
  V_VT(&byRef) = VT_BYREF | VT_I4;
  V_I4REF(&byRef) = &fortyTwo;
  checkEqual("put ErrorValue by reference", putErrorValue(first.get(), byRef), static_cast<long>(S_OK));
  VariantClear(&value.v);
  call(second.get(), kErrorValue, DISPATCH_PROPERTYGET, &value.v);
  checkTrue("the other bridge object sees 42", V_VT(&value.v) == VT_I4 && V_I4(&value.v) == 42);

  VARIANT word;
  V_VT(&word) = VT_BSTR;
  V_BSTR(&word) = com::toBstr(u"abc");
  EXCEPINFO info{};
  checkEqual("put ErrorValue of a word", putErrorValue(first.get(), word, &info), static_cast<long>(DISP_E_EXCEPTION));
  checkEqual("... type mismatch", static_cast<long>(info.scode), static_cast<long>(0x800A000D));
  freeExcepInfo(info);
  SysFreeString(V_BSTR(&word));

  VARIANT zero;
  V_VT(&zero) = VT_I4;
  V_I4(&zero) = 0;
  putErrorValue(first.get(), zero);
  // The editor window loads first and finds no Lexaro running.
  checkEqual("ShowForm with no Lexaro", call(first.get(), kShowForm, DISPATCH_METHOD, &value.v, &info),
             static_cast<long>(DISP_E_EXCEPTION));
  checkEqual("... error 429", static_cast<long>(info.scode), static_cast<long>(MAKE_HRESULT(1, FACILITY_CONTROL, 429)));
  freeExcepInfo(info);
  // A vtable-style caller gets the HRESULT and reads IErrorInfo.
  checkEqual("ShowForm without EXCEPINFO", call(first.get(), kShowForm, DISPATCH_METHOD, &value.v),
             static_cast<long>(MAKE_HRESULT(1, FACILITY_CONTROL, 429)));
  com::ComPtr<IErrorInfo> errorInfo;
  checkEqual("GetErrorInfo", GetErrorInfo(0, errorInfo.put()), static_cast<long>(S_OK));
  if (errorInfo) {
    BSTR description = nullptr;
    errorInfo->GetDescription(&description);
    checkEqual("... description", utf8(description), std::string("ActiveX component can't create object"));
    SysFreeString(description);
    GUID guid{};
    errorInfo->GetGUID(&guid);
    checkTrue("... names the bridge's interface", IsEqualGUID(guid, itf) != 0);
  }
  errorInfo.reset();

  // Early binding: the dual interface's vtable reaches the same object and the same errors.
  com::ComPtr<_clsInCommunicate> early;
  checkEqual("QueryInterface for the dual interface",
             first->QueryInterface(itf, reinterpret_cast<void**>(early.put())), static_cast<long>(S_OK));
  if (early) {
    ZLTError read = ZLT_Err_OK;
    ZLTError written = ZLT_Err_NoPowerPoint;
    checkEqual("put_ErrorValue through the vtable", early->put_ErrorValue(&written), static_cast<long>(S_OK));
    checkEqual("get_ErrorValue through the vtable", early->get_ErrorValue(&read), static_cast<long>(S_OK));
    checkEqual("... reads what was written", static_cast<long>(read), 4L);
    VariantClear(&value.v);
    call(second.get(), kErrorValue, DISPATCH_PROPERTYGET, &value.v);
    checkTrue("... and the late-bound object sees it", V_VT(&value.v) == VT_I4 && V_I4(&value.v) == 4);
    written = ZLT_Err_OK;
    early->put_ErrorValue(&written);
    ZLTError shown = ZLT_EndOfSequence;
    checkEqual("ShowForm through the vtable", early->ShowForm(&shown),
               static_cast<long>(MAKE_HRESULT(1, FACILITY_CONTROL, 429)));
    com::ComPtr<IErrorInfo> vtableError;
    GetErrorInfo(0, vtableError.put());
    BSTR said = nullptr;
    if (vtableError) vtableError->GetDescription(&said);
    checkEqual("... with IErrorInfo", utf8(said), std::string("ActiveX component can't create object"));
    SysFreeString(said);
    BSTR text = nullptr;
    // The segment members load the editor window, which needs Lexaro.
    checkEqual("SourceRTF with no Lexaro", early->get_SourceRTF(&text),
               static_cast<long>(MAKE_HRESULT(1, FACILITY_CONTROL, 429)));
    checkTrue("... hands out no string", text == nullptr);
    com::ComPtr<IUnknown> fromEarly;
    early->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(fromEarly.put()));
    checkTrue("the dual interface's IUnknown is the object's", fromEarly.get() == u1.get());
  }
  early.reset();

  // Releasing everything lets the DLL go.
  u1.reset();
  u2.reset();
  supports.reset();
  first.reset();
  second.reset();
  checkEqual("the lock still holds the DLL", canUnloadNow(), static_cast<long>(S_FALSE));
  com::ComPtr<IClassFactory> again;
  getClassObject(bridge, IID_IClassFactory, reinterpret_cast<void**>(again.put()));
  if (again) again->LockServer(FALSE);
  again.reset();
  checkEqual("DllCanUnloadNow once every reference and lock is gone", canUnloadNow(), static_cast<long>(S_OK));
}

// Each apartment thread has its own component state: an error value set on one thread is not
// seen by a bridge object of another.
struct ApartmentProbe {
  GetClassObject getClassObject;
  // Neither -1 is a value that apartments expects, so a thread that never got its bridge object
  // fails both checks.
  long seenAtStart = -1;
  long seenAfterWrite = -1;
};

// Gets its own class object rather than one from the main thread, because an interface pointer may
// not be carried into another apartment without marshalling. Results go back through the probe,
// which the main thread reads after this thread has ended.
DWORD WINAPI otherApartment(void* param) {
  auto* probe = static_cast<ApartmentProbe*>(param);
  CoInitialize(nullptr);
  {
    // The inner block releases both pointers before CoUninitialize; releasing them after it would
    // call into COM objects of an apartment that is closed.
    com::ComPtr<IClassFactory> factory;
    probe->getClassObject(guidOf(tl::zeltaPjClass(u"clsInCommunicate").clsid), IID_IClassFactory,
                          reinterpret_cast<void**>(factory.put()));
    com::ComPtr<IDispatch> bridge;
    if (factory) factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(bridge.put()));
    if (bridge) {
      Owned value;
      call(bridge.get(), kErrorValue, DISPATCH_PROPERTYGET, &value.v);
      probe->seenAtStart = V_I4(&value.v);
      VARIANT seventySeven;
      V_VT(&seventySeven) = VT_I4;
      V_I4(&seventySeven) = 77;
      putErrorValue(bridge.get(), seventySeven);
      VariantClear(&value.v);
      call(bridge.get(), kErrorValue, DISPATCH_PROPERTYGET, &value.v);
      probe->seenAfterWrite = V_I4(&value.v);
    }
  }
  CoUninitialize();
  return 0;
}

// Writes 5 on this thread first, then lets the other thread read, write 77 and read again. If the
// state were shared, the other thread would start from 5 instead of 1, and this thread would find
// 77 instead of 5 at the end.
void apartments(GetClassObject getClassObject) {
  com::ComPtr<IClassFactory> factory;
  getClassObject(guidOf(tl::zeltaPjClass(u"clsInCommunicate").clsid), IID_IClassFactory,
                 reinterpret_cast<void**>(factory.put()));
  com::ComPtr<IDispatch> here;
  if (factory) factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(here.put()));
  if (!here) {
    checkTrue("a bridge object on the main thread", false);
    return;
  }
  VARIANT five;
  V_VT(&five) = VT_I4;
  V_I4(&five) = 5;
  putErrorValue(here.get(), five);
  ApartmentProbe probe{getClassObject};
  const HANDLE thread = CreateThread(nullptr, 0, otherApartment, &probe, 0, nullptr);
  // This thread handles no messages while it waits. That is enough because the other thread gets
  // only a function pointer and two numbers, and never calls an object of this apartment.
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  checkEqual("another apartment starts from its own error value (no Lexaro: 1)", probe.seenAtStart, 1L);
  checkEqual("... and keeps what it writes", probe.seenAfterWrite, 77L);
  Owned value;
  call(here.get(), kErrorValue, DISPATCH_PROPERTYGET, &value.v);
  checkEqual("this apartment's error value is untouched", static_cast<long>(V_I4(&value.v)), 5L);
}

// Writes to the current user's registry, where the component reads its log switch when a bridge
// object is created. The class object itself is still handed out; only CreateInstance has to fail.
void creationFailure(GetClassObject getClassObject) {
  // A log switch that cannot be read as a Boolean stops the creation with a type mismatch.
  HKEY key = nullptr;
  const wchar_t* path = L"Software\\VB and VBA Program Settings\\PPWindow\\Log";
  // Opens the key if it is there already and creates it otherwise.
  RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
  const wchar_t maybe[] = L"maybe";
  // The size is in bytes and includes the terminating null, as REG_SZ data should: six characters
  // of two bytes, 12 in all.
  RegSetValueExW(key, L"Log", 0, REG_SZ, reinterpret_cast<const BYTE*>(maybe), sizeof maybe);
  com::ComPtr<IClassFactory> factory;
  getClassObject(guidOf(tl::zeltaPjClass(u"clsInCommunicate").clsid), IID_IClassFactory,
                 reinterpret_cast<void**>(factory.put()));
  com::ComPtr<IDispatch> object;
  if (factory)
    checkEqual("creation with an unreadable log switch",
               factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(object.put())),
               static_cast<long>(0x800A000D));
  checkTrue("... hands out no object", !object);
  // Leaves a readable switch behind; with "maybe" still there, every later creation under this
  // user would fail the same way.
  const wchar_t off[] = L"False";
  RegSetValueExW(key, L"Log", 0, REG_SZ, reinterpret_cast<const BYTE*>(off), sizeof off);
  RegCloseKey(key);
}

// ---- the type library against the table ------------------------------------------------

VARTYPE vtOf(tl::AutomationType type) {
  // The names are those of Visual Basic, so Integer has 16 bits and Long has 32. Both enumerations
  // give VT_USERDEFINED, which says only that there is a reference to follow; sameType then
  // compares the name. Object is settled in sameType before it gets here.
  switch (type) {
    case tl::AutomationType::Boolean: return VT_BOOL;
    case tl::AutomationType::Byte: return VT_UI1;
    case tl::AutomationType::Integer: return VT_I2;
    case tl::AutomationType::Long: return VT_I4;
    case tl::AutomationType::Single: return VT_R4;
    case tl::AutomationType::Double: return VT_R8;
    case tl::AutomationType::String: return VT_BSTR;
    case tl::AutomationType::Variant: return VT_VARIANT;
    case tl::AutomationType::Object: return VT_DISPATCH;
    case tl::AutomationType::ZLTError:
    case tl::AutomationType::LangIDs: return VT_USERDEFINED;
    case tl::AutomationType::Void: break;
  }
  return VT_VOID;
}

// "BSTR*" -> VT_BSTR with byRef true; enumerations by their type's name.
bool sameType(ITypeInfo* owner, const TYPEDESC& desc, tl::AutomationType type, bool byRef) {
  // Takes off one pointer level for a by-reference type, then compares what is left. A type that
  // is a pointer on one side only fails, apart from Object, which may be written as a pointer
  // itself.
  const TYPEDESC* d = &desc;
  if (byRef) {
    if (d->vt != VT_PTR) return false;
    d = d->lptdesc;
  }
  // IDispatch* is written either as VT_DISPATCH or as a pointer to the interface.
  if (type == tl::AutomationType::Object)
    return d->vt == VT_DISPATCH || (d->vt == VT_PTR && d->lptdesc->vt == VT_USERDEFINED);
  if (d->vt != vtOf(type)) return false;
  if (d->vt != VT_USERDEFINED) return true;
  com::ComPtr<ITypeInfo> referenced;
  // An hreftype has a meaning only within the type info it was read from, which is why the owner
  // is passed along.
  if (FAILED(owner->GetRefTypeInfo(d->hreftype, referenced.put()))) return false;
  BSTR name = nullptr;
  referenced->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
  const bool same = utf8(name) == tl::typeName(type);
  SysFreeString(name);
  return same;
}

INVOKEKIND invokeKindOf(tl::MemberKind kind) {
  switch (kind) {
    case tl::MemberKind::Method: return INVOKE_FUNC;
    case tl::MemberKind::PropertyGet: return INVOKE_PROPERTYGET;
    case tl::MemberKind::PropertyPut: return INVOKE_PROPERTYPUT;
    case tl::MemberKind::PropertyPutRef: return INVOKE_PROPERTYPUTREF;
  }
  // Reached only by a value outside the enumeration, as the switch covers the four named kinds.
  return INVOKE_FUNC;
}

// Compares one interface of the table with the library, member by member. A missing interface or
// vtable half ends the comparison with a failed check; differences further down are reported one
// by one and the comparison goes on.
void compareInterface(ITypeLib* library, const tl::Interface& itf) {
  const std::string label = automation::toUtf8(itf.name);
  com::ComPtr<ITypeInfo> dispatchInfo;
  if (FAILED(library->GetTypeInfoOfGuid(guidOf(itf.iid), dispatchInfo.put()))) {
    checkTrue((label + " is in the type library").c_str(), false);
    return;
  }
  // The dual interface's vtable half lists the interface's own members only.
  HREFTYPE href = 0;
  com::ComPtr<ITypeInfo> info;
  // Index -1 is the special index that leads from the dispatch half of a dual interface to its
  // vtable half. It fails for an interface that is not dual, hence the label.
  if (FAILED(dispatchInfo->GetRefTypeOfImplType(-1, &href)) || FAILED(dispatchInfo->GetRefTypeInfo(href, info.put()))) {
    checkTrue((label + " is dual").c_str(), false);
    return;
  }
  TYPEATTR* attr = nullptr;
  info->GetTypeAttr(&attr);
  checkEqual((label + ": member count").c_str(), static_cast<std::size_t>(attr->cFuncs), itf.members.size());
  // Copied out because `attr` may not be read after ReleaseTypeAttr.
  const bool dual = (attr->wTypeFlags & TYPEFLAG_FDUAL) != 0;
  info->ReleaseTypeAttr(attr);
  checkTrue((label + ": dual").c_str(), dual);

  // Table and library are walked with the same index, so the table has to list the members in the
  // library's order.
  for (std::size_t i = 0; i < itf.members.size(); ++i) {
    const tl::Member& m = itf.members[i];
    const std::string at = label + "." + automation::toUtf8(m.name);
    FUNCDESC* f = nullptr;
    if (FAILED(info->GetFuncDesc(static_cast<UINT>(i), &f))) {
      checkTrue((at + " is described").c_str(), false);
      continue;
    }
    checkEqual((at + ": dispid").c_str(), static_cast<long>(f->memid), static_cast<long>(m.dispId));
    checkEqual((at + ": kind").c_str(), static_cast<int>(f->invkind), static_cast<int>(invokeKindOf(m.kind)));
    // In the vtable half a result is one more parameter at the end: a member with two parameters
    // and a result has cParams 3, one without a result has 2.
    const bool hasResult = m.result != tl::AutomationType::Void;
    checkEqual((at + ": parameter count").c_str(), static_cast<std::size_t>(f->cParams),
               m.params.size() + (hasResult ? 1 : 0));
    BSTR names[16] = {};
    UINT count = 0;
    // The first name is the member's own and the parameters follow: with two named parameters
    // count is 3, and parameter p is names[p + 1].
    info->GetNames(f->memid == m.dispId ? f->memid : m.dispId, names, 16, &count);
    // Bounded by both counts. A difference was reported just above, and the loop then stops at the
    // shorter list instead of reading past it.
    for (std::size_t p = 0; p < m.params.size() && p < static_cast<std::size_t>(f->cParams); ++p) {
      const tl::Parameter& param = m.params[p];
      const ELEMDESC& e = f->lprgelemdescParam[p];
      const USHORT flags = e.paramdesc.wParamFlags;
      const std::string pl = at + " parameter " + std::to_string(p);
      checkTrue((pl + ": type").c_str(), sameType(info.get(), e.tdesc, param.type, param.byRef));
      checkEqual((pl + ": in/out").c_str(), (flags & PARAMFLAG_FOUT) != 0, param.byRef);
      checkEqual((pl + ": optional").c_str(), (flags & PARAMFLAG_FOPT) != 0, param.optional);
      // monostate is how the table says that a parameter has no default value.
      const bool hasDefault = !std::holds_alternative<std::monostate>(param.defaultValue);
      checkEqual((pl + ": default").c_str(), (flags & PARAMFLAG_FHASDEFAULT) != 0, hasDefault);
      // A property write's value has no name in the table; accessors of properties list no
      // parameter names after the member's own.
      if (!param.name.empty() && p + 1 < count)
        checkEqual((pl + ": name").c_str(), utf8(names[p + 1]), automation::toUtf8(param.name));
    }
    for (UINT n = 0; n < count; ++n) SysFreeString(names[n]);
    // The test of cParams keeps the index from becoming -1 when the library lists no parameter
    // where the table expects a result.
    if (hasResult && f->cParams > 0) {
      const ELEMDESC& r = f->lprgelemdescParam[f->cParams - 1];
      checkTrue((at + ": result is [out, retval]").c_str(), (r.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) != 0);
      // byRef is true because the result is written through a pointer: a String result is
      // described as BSTR*.
      checkTrue((at + ": result type").c_str(), sameType(info.get(), r.tdesc, m.result, true));
    }
    info->ReleaseFuncDesc(f);
  }
}

// Reads the library out of the DLL file and checks it from the outside in: id and version, then
// interfaces, classes and enumerations. The walk starts from the table, so a type found only in
// the library goes unreported.
void compareTypeLibrary(const std::wstring& dllPath) {
  com::ComPtr<ITypeLib> library;
  // REGKIND_NONE loads the library without registering it, so the test leaves no type library
  // entry in the registry.
  checkEqual("LoadTypeLibEx of the DLL", LoadTypeLibEx(dllPath.c_str(), REGKIND_NONE, library.put()),
             static_cast<long>(S_OK));
  if (!library) return;
  const tl::TypeLibrary& table = tl::zeltaPj();
  TLIBATTR* attr = nullptr;
  library->GetLibAttr(&attr);
  checkTrue("library id", IsEqualGUID(attr->guid, guidOf(table.libid)) != 0);
  // Puts both parts into one number for a single check: version 1.2 becomes 102.
  checkEqual("library version", static_cast<int>(attr->wMajorVerNum) * 100 + attr->wMinorVerNum,
             table.versionMajor * 100 + table.versionMinor);
  library->ReleaseTLibAttr(attr);

  for (const tl::Interface& itf : table.interfaces) compareInterface(library.get(), itf);

  for (const tl::CoClass& c : table.classes) {
    const std::string label = automation::toUtf8(c.name);
    com::ComPtr<ITypeInfo> info;
    if (FAILED(library->GetTypeInfoOfGuid(guidOf(c.clsid), info.put()))) {
      checkTrue((label + " is in the type library").c_str(), false);
      continue;
    }
    TYPEATTR* a = nullptr;
    info->GetTypeAttr(&a);
    checkEqual((label + ": a class").c_str(), static_cast<int>(a->typekind), static_cast<int>(TKIND_COCLASS));
    checkEqual((label + ": creatable").c_str(), (a->wTypeFlags & TYPEFLAG_FCANCREATE) != 0, c.creatable);
    info->ReleaseTypeAttr(a);
    HREFTYPE href = 0;
    com::ComPtr<ITypeInfo> defaultInterface;
    // Index 0 is the first interface the class lists; its name is compared with the table's
    // default interface.
    info->GetRefTypeOfImplType(0, &href);
    info->GetRefTypeInfo(href, defaultInterface.put());
    BSTR name = nullptr;
    if (defaultInterface) defaultInterface->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
    checkEqual((label + ": default interface").c_str(), utf8(name), automation::toUtf8(c.defaultInterface->name));
    SysFreeString(name);
  }

  // Enumerations are found by kind and name, walking the library's types until one matches.
  // `found` ends the walk and also reports an enumeration that is missing.
  for (const tl::Enumeration& e : table.enumerations) {
    const std::string label = automation::toUtf8(e.name);
    bool found = false;
    for (UINT t = 0; t < library->GetTypeInfoCount() && !found; ++t) {
      com::ComPtr<ITypeInfo> info;
      library->GetTypeInfo(t, info.put());
      BSTR name = nullptr;
      info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
      TYPEATTR* a = nullptr;
      info->GetTypeAttr(&a);
      const bool isIt = a->typekind == TKIND_ENUM && utf8(name) == label;
      // The count is taken now because the attributes are released before the constants are read.
      const UINT vars = a->cVars;
      info->ReleaseTypeAttr(a);
      SysFreeString(name);
      if (!isIt) continue;
      found = true;
      checkEqual((label + ": constant count").c_str(), static_cast<std::size_t>(vars), e.constants.size());
      for (UINT v = 0; v < vars && v < e.constants.size(); ++v) {
        VARDESC* d = nullptr;
        info->GetVarDesc(v, &d);
        BSTR constant = nullptr;
        info->GetDocumentation(d->memid, &constant, nullptr, nullptr, nullptr);
        const std::string cl = label + "." + automation::toUtf8(e.constants[v].name);
        checkEqual((cl + ": name").c_str(), utf8(constant), automation::toUtf8(e.constants[v].name));
        Owned value;
        // The library may store a constant in another integer type; after the conversion V_I4 is
        // the right field to read.
        VariantChangeType(&value.v, d->lpvarValue, 0, VT_I4);
        checkEqual((cl + ": value").c_str(), static_cast<long>(V_I4(&value.v)), static_cast<long>(e.constants[v].value));
        SysFreeString(constant);
        info->ReleaseVarDesc(d);
      }
    }
    checkTrue((label + " is in the type library").c_str(), found);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::printf("usage: dll-client-test PATH\\ZeltaPj.dll\n");
    return 2;
  }
  CoInitialize(nullptr);
  const HMODULE dll = LoadLibraryW(argv[1]);
  checkTrue("LoadLibrary of the DLL", dll != nullptr);
  if (dll != nullptr) {
    const auto getClassObject = entryPoint<GetClassObject>(dll, "DllGetClassObject");
    const auto canUnloadNow = entryPoint<CanUnloadNow>(dll, "DllCanUnloadNow");
    checkTrue("the DLL exports its entry points", getClassObject != nullptr && canUnloadNow != nullptr);
    if (getClassObject != nullptr && canUnloadNow != nullptr) {
      // Has to run first: it expects a DLL with nothing handed out yet and an error value that no
      // one has written on this thread.
      bridgeThroughTheDll(getClassObject, canUnloadNow);
      apartments(getClassObject);
      creationFailure(getClassObject);
      // A creation that fails has to give back whatever it counted on the way. The two functions
      // before this check release their own pointers when they return.
      checkEqual("DllCanUnloadNow after a failed creation", canUnloadNow(), static_cast<long>(S_OK));
    }
    // Needs only the file, so it runs even when an entry point is missing.
    compareTypeLibrary(argv[1]);
  }
  CoUninitialize();
  return finish("dll-client");
}
