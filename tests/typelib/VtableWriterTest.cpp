// The dual interfaces' vtable thunks written from a type-library table: signatures, argument
// packing (last first, by reference or by value), null pointers refused, and the call with its
// id, kind and result.
#include "typelib/VtableWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace zeltapj::typelib {
namespace {

using T = AutomationType;

constexpr Parameter kFind[] = {
    {u"Text", T::String, true, false, {}},
    {u"Count", T::Long, false, false, {}},
    {u"Any", T::Variant, false, false, {}},
};
constexpr Parameter kValue[] = {{{}, T::ZLTError, true, false, {}}};
constexpr Member kMembers[] = {
    {u"Find", MemberKind::Method, 0x60030006, kFind, T::Boolean},
    {u"State", MemberKind::PropertyPut, 0x60030007, kValue, T::Void},
    {u"Nothing", MemberKind::Method, 0x60030008, {}, T::Void},
};
constexpr Interface kInterfaces[] = {{u"_Probe", guidOf(u"{A845260E-7CF2-11D4-B133-00B0D02F72C6}"), kMembers}};
constexpr TypeLibrary kLibrary{u"Lib", guidOf(u"{B6A7921C-7661-11D3-9590-000000000000}"), {}, kInterfaces, {}};

TEST(VtableWriter, PacksEachMembersArgumentsForInvoke) {
  const std::string code = writeVtables(kLibrary);
  const char* const kFragments[] = {
      // the member's own signature; enumerations as LONG; the result as the last pointer
      "HRESULT STDMETHODCALLTYPE thunk_Probe_0(DualFacet* self, BSTR* p0, LONG p1, VARIANT p2, VARIANT_BOOL* result) {",
      // a null by-reference argument or result slot refused before anything runs; no guard
      // where there is no pointer
      "VARIANT_BOOL* result) {\n  if (!p0 || !result) return E_POINTER;\n",
      "LONG* p0) {\n  if (!p0) return E_POINTER;\n",
      "thunk_Probe_2(DualFacet* self) {\n  VARIANT args[1];\n",
      // last argument first: by reference as VT_BYREF, by value in its field, a VARIANT as it is
      "  V_VT(&args[2]) = VT_BYREF | VT_BSTR;\n  V_BYREF(&args[2]) = p0;\n"
      "  V_VT(&args[1]) = VT_I4;\n  V_I4(&args[1]) = p1;\n  args[0] = p2;\n",
      "return vtableCall(self, 0x60030006, DISPATCH_METHOD, args, 3, VT_BOOL, result);",
      "thunk_Probe_1(DualFacet* self, LONG* p0) {",
      "return vtableCall(self, 0x60030007, DISPATCH_PROPERTYPUT, args, 1, VT_EMPTY, nullptr);",
      "return vtableCall(self, 0x60030008, DISPATCH_METHOD, args, 0, VT_EMPTY, nullptr);",
      // IUnknown and IDispatch first, then the members in interface order
      "reinterpret_cast<VtableSlot>(&dualInvoke),\n    reinterpret_cast<VtableSlot>(&thunk_Probe_0),\n"
      "    reinterpret_cast<VtableSlot>(&thunk_Probe_1),\n    reinterpret_cast<VtableSlot>(&thunk_Probe_2),\n};",
      "{{0xa845260e, 0x7cf2, 0x11d4, {0xb1, 0x33, 0x00, 0xb0, 0xd0, 0x2f, 0x72, 0xc6}}, kSlots_Probe},",
  };
  for (const char* fragment : kFragments) EXPECT_NE(code.find(fragment), std::string::npos) << fragment << "\nin\n" << code;
  EXPECT_EQ(code.find("reinterpret_cast<VtableSlot>(&dualQueryInterface)"),
            code.find("reinterpret_cast<VtableSlot>"))
      << "QueryInterface must be the first slot";
}

}  // namespace
}  // namespace zeltapj::typelib
