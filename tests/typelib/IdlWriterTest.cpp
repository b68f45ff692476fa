// The IDL written from a type-library table: what widl needs to build a .tlb that says the
// same as the table.
#include "typelib/IdlWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace zeltapj::typelib {
namespace {

using T = AutomationType;

constexpr Parameter kInsert[] = {
    {u"RTF", T::String, true, false, {}},
    {u"AtEnd", T::Boolean, true, true, DefaultValue(false)},
    {u"Label", T::String, false, true, DefaultValue(automation::BStrView(u"say \"hi\"\\"))},
};
constexpr Parameter kValue[] = {{{}, T::ZLTError, true, false, {}}};
constexpr Member kMembers[] = {
    {u"Insert", MemberKind::Method, 0x60030002, kInsert, T::Void},
    {u"State", MemberKind::PropertyGet, 0x60030007, {}, T::ZLTError},
    {u"State", MemberKind::PropertyPut, 0x60030007, kValue, T::Void},
    {u"Owner", MemberKind::PropertyGet, 0x60030008, {}, T::Object},
};
constexpr Interface kInterfaces[] = {{u"_Probe", guidOf(u"{A845260E-7CF2-11D4-B133-00B0D02F72C6}"), kMembers}};
constexpr CoClass kClasses[] = {
    {u"Probe", guidOf(u"{B6A7921E-7661-11D3-9590-000000000000}"), &kInterfaces[0], u"Lib.Probe", true},
    {u"Hidden", guidOf(u"{B6A79225-7661-11D3-9590-000000000000}"), &kInterfaces[0], {}, false},
};
constexpr EnumConstant kStates[] = {{u"ZLT_Err_OK", 0}, {u"LANG_JAPANESE", 3}, {u"Negative", -2}};
constexpr Enumeration kEnums[] = {{u"ZLTError", kStates}};
constexpr TypeLibrary kLibrary{u"Lib", guidOf(u"{B6A7921C-7661-11D3-9590-000000000000}"), kClasses, kInterfaces,
                               kEnums, 2, 5};

TEST(IdlWriter, WritesEachPartOfTheTableAsWidlReadsIt) {
  const std::string idl = writeIdl(kLibrary);
  // Each fragment stands for one rule; a slip in any of them makes widl's library differ.
  const char* const kFragments[] = {
      "import \"oaidl.idl\";",
      "[uuid(B6A7921C-7661-11D3-9590-000000000000), version(2.5)]\nlibrary Lib {",
      "importlib(\"stdole2.tlb\");",
      // enumerations by their table names, <winnt.h> macro names included, negative values kept
      "typedef enum ZLTError {\n        ZLT_Err_OK = 0,\n        LANG_JAPANESE = 3,\n        Negative = -2\n    } ZLTError;",
      "[uuid(A845260E-7CF2-11D4-B133-00B0D02F72C6), hidden, dual, nonextensible, oleautomation]\n"
      "    interface _Probe : IDispatch {",
      // by reference as [in, out] pointers, defaults written as IDL literals, quotes escaped
      "[id(0x60030002)] HRESULT Insert([in, out] BSTR* RTF, [in, out, optional, defaultvalue(0)] VARIANT_BOOL* AtEnd, "
      "[in, optional, defaultvalue(\"say \\\"hi\\\"\\\\\")] BSTR Label);",
      // results as [out, retval]; property values named for IDL's sake
      "[id(0x60030007), propget] HRESULT State([out, retval] ZLTError* result);",
      "[id(0x60030007), propput] HRESULT State([in, out] ZLTError* RHS);",
      "[id(0x60030008), propget] HRESULT Owner([out, retval] IDispatch** result);",
      "[uuid(B6A7921E-7661-11D3-9590-000000000000)]\n    coclass Probe {\n        [default] interface _Probe;",
      "[uuid(B6A79225-7661-11D3-9590-000000000000), noncreatable]\n    coclass Hidden {",
  };
  for (const char* fragment : kFragments) EXPECT_NE(idl.find(fragment), std::string::npos) << fragment << "\nin\n" << idl;
}

}  // namespace
}  // namespace zeltapj::typelib
