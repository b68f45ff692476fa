// The COM boundary in one process under Wine: VARIANT conversions, IDispatch over a dispatch
// table (by-reference write-back, missing arguments, errors), foreign objects over a real
// IDispatch, identity both ways, and CreateObject through COM.
#include <windows.h>

#include <stdexcept>

#include "Checks.h"
#include "automation/DispatchTable.h"
#include "automation/Error.h"
#include "automation/Conversions.h"
#include "automation/Object.h"
#include "automation/com/BstrConversion.h"
#include "automation/com/ComPtr.h"
#include "automation/com/ComRuntime.h"
#include "automation/com/ForeignObject.h"
#include "automation/com/ObjectIdentity.h"
#include "automation/com/VariantConversion.h"

namespace {

using namespace zeltapj;
using namespace zeltapj::wine_tests;
using automation::Arguments;
using automation::BStr;
using automation::Variant;
namespace com = automation::com;

// A test object with one member per behaviour the boundary must carry.
class Probe : public automation::Dispatchable<Probe> {
 public:
  static BStr className() { return u"Probe"; }
  static const automation::DispatchTable<Probe>& dispatchTable() {
    static const automation::DispatchTable<Probe> table = [] {
      automation::DispatchTable<Probe> t;
      // Swaps its two by-reference arguments.
      t.method(u"Swap", 1, [](Probe&, Arguments& a) {
        Variant first = a.ref(0).value();
        a.ref(0).assign(a.ref(1).value());
        a.ref(1).assign(first);
        return Variant();
      });
      // "missing" for an omitted optional argument, else the argument itself.
      t.method(u"Echo", 2, [](Probe&, Arguments& a) {
        return a.isMissing(0) ? Variant(u"missing") : Variant(a[0]);
      });
      t.method(u"Fail", 3, [](Probe&, Arguments&) -> Variant {
        throw automation::Error(1234, u"probe failed", u"Probe", u"probe.hlp", 77);
      });
      t.method(u"Throw", 4, [](Probe&, Arguments&) -> Variant { throw std::runtime_error("not an automation error"); });
      t.getter(u"Value", 5, [](Probe& p, Arguments&) { return p.value; });
      t.setter(u"Value", 5, [](Probe& p, Arguments& a) {
        p.value = a.newValue();
        return Variant();
      });
      t.method(u"Self", 6, [](Probe& p, Arguments&) { return Variant(p.shared_from_this()); });
      return t;
    }();
    return table;
  }
  Variant value;
};

// An object of the library's bridge class as far as names go, so that GetIDsOfNames can
// resolve parameter names from the type library: FindSegment(Text, NC, NF, NT).
class NamedProbe : public automation::Dispatchable<NamedProbe> {
 public:
  static BStr className() { return u"clsInCommunicate"; }
  static const automation::DispatchTable<NamedProbe>& dispatchTable() {
    static const automation::DispatchTable<NamedProbe> table = [] {
      automation::DispatchTable<NamedProbe> t;
      // Lists its arguments in position order, "-" for a missing one.
      t.method(u"FindSegment", 0x60030006, [](NamedProbe&, Arguments& a) {
        BStr seen;
        for (std::size_t i = 0; i < a.count(); ++i)
          seen += (i ? u"," : u"") + (a.isMissing(i) ? BStr(u"-") : automation::cStr(a[i]));
        return Variant(seen);
      });
      return t;
    }();
    return table;
  }
};

struct Owned {
  VARIANT v;
  Owned() { VariantInit(&v); }
  ~Owned() { VariantClear(&v); }
};

HRESULT invoke(IDispatch* d, DISPID id, WORD flags, std::vector<VARIANT> argsLastFirst, VARIANT* result,
               EXCEPINFO* info = nullptr, bool namedPut = false) {
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS params{argsLastFirst.data(), namedPut ? &put : nullptr, static_cast<UINT>(argsLastFirst.size()),
                    namedPut ? 1u : 0u};
  UINT argError = 0;
  return d->Invoke(id, IID_NULL, 0, flags, &params, result, info, &argError);
}

void variantRoundTrips() {
  const Variant values[] = {Variant(),          Variant::null(),        Variant(true),
                            Variant(false),     Variant(std::uint8_t{200}), Variant(std::int16_t{-5}),
                            Variant(std::int32_t{-70000}), Variant(1.5f), Variant(2.25),
                            Variant(u"text with \u00e9"), Variant(BStr(u"nul\0inside", 10)), Variant::missing()};
  for (const Variant& value : values) {
    Owned v;
    com::toVariant(value, v.v);
    checkTrue("Variant -> VARIANT -> Variant keeps type and value", com::fromVariant(v.v) == value);
  }
  Owned b;
  com::toVariant(Variant(true), b.v);
  checkEqual("True is VARIANT_TRUE", static_cast<long>(V_BOOL(&b.v)), static_cast<long>(VARIANT_TRUE));

  // Integer types the Variant has no place for arrive as Long, or Double when too wide.
  VARIANT wide;
  V_VT(&wide) = VT_I8;
  V_I8(&wide) = 5000000000LL;
  checkTrue("VT_I8 beyond Long becomes Double", com::fromVariant(wide) == Variant(5e9));
  V_VT(&wide) = VT_UI4;
  V_UI4(&wide) = 7;
  checkTrue("VT_UI4 that fits becomes Long", com::fromVariant(wide) == Variant(std::int32_t{7}));
  // Types the component has no place for are refused rather than changed.
  VARIANT wideArray;
  V_VT(&wideArray) = VT_ARRAY | VT_I8;
  V_ARRAY(&wideArray) = nullptr;
  int number = 0;
  try {
    (void)com::fromVariant(wideArray);
  } catch (const automation::Error& e) {
    number = e.number();
  }
  checkEqual("an array of 64-bit integers is refused, not changed", number, 13);
}

void dispatchOverTable() {
  const auto probe = std::make_shared<Probe>();
  const auto dispatch = com::ComPtr<IDispatch>::adopt(com::dispatchOf(probe));

  // By-reference arguments of each kind the table uses are written back in their own type.
  BSTR text = com::toBstr(u"left");
  long number = 5;
  VARIANT args[2];
  V_VT(&args[1]) = VT_BYREF | VT_BSTR;  // first argument
  V_BSTRREF(&args[1]) = &text;
  V_VT(&args[0]) = VT_BYREF | VT_I4;
  V_I4REF(&args[0]) = &number;
  Owned result;
  // Swapping a string into a Long cannot convert: type mismatch, reported as an exception.
  EXCEPINFO info{};
  checkEqual("a write-back that cannot convert fails", invoke(dispatch.get(), 1, DISPATCH_METHOD, {args[0], args[1]}, &result.v, &info),
             static_cast<long>(DISP_E_EXCEPTION));
  checkEqual("... as a type mismatch", static_cast<long>(info.scode), static_cast<long>(0x800A000D));
  checkTrue("... and changes neither variable", com::fromBstr(text) == u"left" && number == 5);
  SysFreeString(info.bstrDescription);
  SysFreeString(info.bstrSource);
  SysFreeString(info.bstrHelpFile);

  VARIANT holder;
  VariantInit(&holder);
  V_VT(&holder) = VT_I4;
  V_I4(&holder) = 9;
  V_VT(&args[0]) = VT_BYREF | VT_VARIANT;
  V_VARIANTREF(&args[0]) = &holder;
  checkEqual("Swap of a BSTR* and a VARIANT*", invoke(dispatch.get(), 1, DISPATCH_METHOD, {args[0], args[1]}, &result.v),
             static_cast<long>(S_OK));
  checkTrue("the BSTR* received the number as text", com::fromBstr(text) == u"9");
  checkEqual("the VARIANT* received the string", static_cast<long>(V_VT(&holder)), static_cast<long>(VT_BSTR));
  checkTrue("... with its text", com::fromBstr(V_BSTR(&holder)) == u"left");
  VariantClear(&holder);
  SysFreeString(text);

  // A missing optional argument arrives as missing.
  VARIANT missing;
  V_VT(&missing) = VT_ERROR;
  V_ERROR(&missing) = DISP_E_PARAMNOTFOUND;
  checkEqual("Echo with a missing argument", invoke(dispatch.get(), 2, DISPATCH_METHOD, {missing}, &result.v),
             static_cast<long>(S_OK));
  checkTrue("... sees it missing", com::fromBstr(V_BSTR(&result.v)) == u"missing");
  VariantClear(&result.v);

  // Property put with its named value, then get.
  VARIANT seven;
  V_VT(&seven) = VT_I2;
  V_I2(&seven) = 7;
  checkEqual("put Value", invoke(dispatch.get(), 5, DISPATCH_PROPERTYPUT, {seven}, nullptr, nullptr, true),
             static_cast<long>(S_OK));
  checkEqual("a put without its named value", invoke(dispatch.get(), 5, DISPATCH_PROPERTYPUT, {seven}, nullptr),
             static_cast<long>(DISP_E_PARAMNOTOPTIONAL));
  checkEqual("get Value", invoke(dispatch.get(), 5, DISPATCH_PROPERTYGET, {}, &result.v), static_cast<long>(S_OK));
  checkTrue("... gives what was put", com::fromVariant(result.v) == Variant(std::int16_t{7}));
  VariantClear(&result.v);

  // An automation error fills EXCEPINFO field by field and the thread's IErrorInfo.
  info = EXCEPINFO{};
  checkEqual("Fail", invoke(dispatch.get(), 3, DISPATCH_METHOD, {}, &result.v, &info),
             static_cast<long>(DISP_E_EXCEPTION));
  checkEqual("... number as a control HRESULT", static_cast<long>(info.scode),
             static_cast<long>(MAKE_HRESULT(1, FACILITY_CONTROL, 1234)));
  checkTrue("... source", com::fromBstr(info.bstrSource) == u"Probe");
  checkTrue("... description", com::fromBstr(info.bstrDescription) == u"probe failed");
  checkTrue("... help file", com::fromBstr(info.bstrHelpFile) == u"probe.hlp");
  checkEqual("... help context", static_cast<long>(info.dwHelpContext), 77L);
  SysFreeString(info.bstrSource);
  SysFreeString(info.bstrDescription);
  SysFreeString(info.bstrHelpFile);
  IErrorInfo* errorInfo = nullptr;
  checkEqual("IErrorInfo is set", GetErrorInfo(0, &errorInfo), static_cast<long>(S_OK));
  if (errorInfo != nullptr) {
    BSTR description = nullptr;
    errorInfo->GetDescription(&description);
    checkTrue("... with the description", com::fromBstr(description) == u"probe failed");
    SysFreeString(description);
    errorInfo->Release();
  }
  // Without an EXCEPINFO the HRESULT itself carries the number.
  checkEqual("Fail without EXCEPINFO", invoke(dispatch.get(), 3, DISPATCH_METHOD, {}, &result.v),
             static_cast<long>(MAKE_HRESULT(1, FACILITY_CONTROL, 1234)));

  // Any other C++ exception stops at the boundary as an automation error with its text.
  info = EXCEPINFO{};
  checkEqual("Throw", invoke(dispatch.get(), 4, DISPATCH_METHOD, {}, &result.v, &info),
             static_cast<long>(DISP_E_EXCEPTION));
  checkEqual("... as error 440", static_cast<long>(info.scode), static_cast<long>(MAKE_HRESULT(1, FACILITY_CONTROL, 440)));
  checkEqual("... with the exception's text", com::fromBstr(info.bstrDescription), BStr(u"not an automation error"));
  SysFreeString(info.bstrDescription);

  // Names: case-insensitive, unknown ones refused.
  BSTR name = com::toBstr(u"sWAP");
  DISPID id = 0;
  checkEqual("GetIDsOfNames regardless of case", dispatch->GetIDsOfNames(IID_NULL, &name, 1, 0, &id),
             static_cast<long>(S_OK));
  checkEqual("... gives the id", static_cast<long>(id), 1L);
  SysFreeString(name);
  // Names arrive as plain strings, not BSTRs (a stub in another process passes them so): a
  // length prefix before them must not be read.
  wchar_t plain[] = {2, 0, L'S', L'w', L'a', L'p', 0};
  LPOLESTR plainName = &plain[2];
  id = 0;
  checkEqual("GetIDsOfNames of a plain string", dispatch->GetIDsOfNames(IID_NULL, &plainName, 1, 0, &id),
             static_cast<long>(S_OK));
  checkEqual("... gives the id", static_cast<long>(id), 1L);
  name = com::toBstr(u"Nope");
  checkEqual("an unknown name", dispatch->GetIDsOfNames(IID_NULL, &name, 1, 0, &id),
             static_cast<long>(DISP_E_UNKNOWNNAME));
  checkEqual("... gives DISPID_UNKNOWN", static_cast<long>(id), static_cast<long>(DISPID_UNKNOWN));
  SysFreeString(name);

  // Identity: the object handed out again is the same IDispatch, and comes back as itself.
  checkEqual("Self", invoke(dispatch.get(), 6, DISPATCH_METHOD, {}, &result.v), static_cast<long>(S_OK));
  checkTrue("... is the same IDispatch", V_DISPATCH(&result.v) == dispatch.get());
  VariantClear(&result.v);
  checkTrue("an own object comes back as itself", com::objectFromDispatch(dispatch.get()) == probe);
}

void namedArguments() {
  const auto dispatch = com::ComPtr<IDispatch>::adopt(com::dispatchOf(std::make_shared<NamedProbe>()));
  BSTR names[3] = {com::toBstr(u"findsegment"), com::toBstr(u"nt"), com::toBstr(u"Text")};
  DISPID ids[3] = {};
  checkEqual("GetIDsOfNames with parameter names", dispatch->GetIDsOfNames(IID_NULL, names, 3, 0, ids),
             static_cast<long>(S_OK));
  checkTrue("... member id and parameter positions", ids[0] == 0x60030006 && ids[1] == 3 && ids[2] == 0);
  BSTR unknown[2] = {names[0], com::toBstr(u"Nope")};
  checkEqual("an unknown parameter name", dispatch->GetIDsOfNames(IID_NULL, unknown, 2, 0, ids),
             static_cast<long>(DISP_E_UNKNOWNNAME));
  checkEqual("... gives DISPID_UNKNOWN for it", static_cast<long>(ids[1]), static_cast<long>(DISPID_UNKNOWN));
  // FindSegment "a", NT:=4 : named arguments come first in rgvarg, the positional last.
  VARIANT args[2];
  V_VT(&args[0]) = VT_I4;
  V_I4(&args[0]) = 4;
  V_VT(&args[1]) = VT_BSTR;
  V_BSTR(&args[1]) = names[2];
  DISPID namedIds[1] = {3};
  DISPPARAMS params{args, namedIds, 2, 1};
  Owned result;
  checkEqual("Invoke with a named argument",
             dispatch->Invoke(0x60030006, IID_NULL, 0, DISPATCH_METHOD, &params, &result.v, nullptr, nullptr),
             static_cast<long>(S_OK));
  checkTrue("... places it by position, the ones between missing", com::fromBstr(V_BSTR(&result.v)) == u"Text,-,-,4");
  namedIds[0] = 0x7fffffff;
  checkEqual("a named argument id no member has",
             dispatch->Invoke(0x60030006, IID_NULL, 0, DISPATCH_METHOD, &params, &result.v, nullptr, nullptr),
             static_cast<long>(DISP_E_PARAMNOTFOUND));
  for (BSTR n : names) SysFreeString(n);
  SysFreeString(unknown[1]);
}

void foreignObjects() {
  // Our own object reached through a real IDispatch::Invoke, as the component reaches others.
  const auto probe = std::make_shared<Probe>();
  const auto dispatch = com::ComPtr<IDispatch>::adopt(com::dispatchOf(probe));
  com::ComPtr<IUnknown> identity;
  dispatch->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(identity.put()));
  const auto foreign = std::make_shared<com::ForeignObject>(dispatch, identity.get());
  Variant a(u"one");
  Variant b(std::int32_t{2});
  automation::call(foreign, u"swap", {Variant::byRef(a), Variant::byRef(b)});
  checkTrue("by-reference arguments written back through Invoke", a == Variant(std::int32_t{2}) && b == Variant(u"one"));
  checkTrue("a missing argument travels as missing", automation::call(foreign, u"Echo", {Variant::missing()}) == Variant(u"missing"));
  automation::put(foreign, u"Value", Variant(u"set"));
  checkTrue("put then get", automation::get(foreign, u"Value") == Variant(u"set"));
  try {
    automation::call(foreign, u"Fail");
    checkTrue("Fail raises", false);
  } catch (const automation::Error& e) {
    checkEqual("a foreign error keeps its number", e.number(), 1234);
    checkTrue("... source and texts", e.source() == u"Probe" && e.description() == u"probe failed" &&
                                          e.helpFile() == u"probe.hlp" && e.helpContext() == 77);
  }
  int number = 0;
  try {
    (void)foreign->idOfName(u"Nope");
  } catch (const automation::Error& e) {
    number = e.number();
  }
  checkEqual("an unknown foreign name", number, 438);
  // A class the type library does not describe (as a stand-in's) still tells its name through
  // its type information, as a typed variable's check and TypeName read it.
  checkTrue("the class name of an object outside the type library", foreign->typeName() == u"Probe");
  UINT typeInfos = 0;
  dispatch->GetTypeInfoCount(&typeInfos);
  checkEqual("... one type information", static_cast<long>(typeInfos), 1L);

  // A real foreign server: Wine's Scripting.Dictionary, created by ProgID.
  const com::ComRuntime runtime;
  const automation::ObjectPtr dictionary = runtime.createObject(u"Scripting.Dictionary");
  automation::call(dictionary, u"Add", {Variant(u"k"), Variant(std::int32_t{1})});
  checkTrue("Count of the dictionary", automation::get(dictionary, u"Count") == Variant(std::int32_t{1}));
  automation::put(dictionary, u"Item", Variant(u"v"), {Variant(u"k")});
  checkTrue("a put with an index argument", automation::get(dictionary, u"Item", {Variant(u"k")}) == Variant(u"v"));
  number = 0;
  try {
    automation::call(dictionary, u"Add", {Variant(u"k"), Variant(std::int32_t{2})});
  } catch (const automation::Error& e) {
    number = e.number();
  }
  checkEqual("the dictionary's own error number", number, 457);
  // Two receipts of one foreign object are one wrapper; handing it out gives its own IDispatch.
  const auto own = com::ComPtr<IDispatch>::adopt(com::dispatchOf(dictionary));
  checkTrue("a foreign object received again is the same object", com::objectFromDispatch(own.get()) == dictionary);

  number = 0;
  try {
    (void)runtime.createObject(u"ZeltaPj.NoSuchClass");
  } catch (const automation::Error& e) {
    number = e.number();
  }
  checkEqual("CreateObject of an unknown ProgID", number, 429);
  number = 0;
  try {
    (void)runtime.getObject(u"Scripting.Dictionary");
  } catch (const automation::Error& e) {
    number = e.number();
  }
  checkEqual("GetObject with nothing running", number, 429);
}

}  // namespace

int main() {
  CoInitialize(nullptr);
  const int code = runChecks("com-boundary", {variantRoundTrips, dispatchOverTable, namedArguments, foreignObjects});
  CoUninitialize();
  return code;
}
