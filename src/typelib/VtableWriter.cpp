// Writing the dual interfaces' vtable thunks as C++.
#include "typelib/VtableWriter.h"

#include <cstdio>
#include <stdexcept>

namespace zeltapj::typelib {

namespace {

using automation::toUtf8;

struct WireType {
  const char* cType;   // the C type of a by-value parameter
  const char* vt;      // its VARTYPE
  const char* field;   // the VARIANT accessor of a by-value value
};

WireType wireOf(AutomationType type) {
  switch (type) {
    case AutomationType::Boolean: return {"VARIANT_BOOL", "VT_BOOL", "V_BOOL"};
    case AutomationType::Byte: return {"BYTE", "VT_UI1", "V_UI1"};
    case AutomationType::Integer: return {"SHORT", "VT_I2", "V_I2"};
    case AutomationType::Long:
    case AutomationType::ZLTError:
    case AutomationType::LangIDs: return {"LONG", "VT_I4", "V_I4"};  // enumerations travel as I4
    case AutomationType::Single: return {"FLOAT", "VT_R4", "V_R4"};
    case AutomationType::Double: return {"DOUBLE", "VT_R8", "V_R8"};
    case AutomationType::String: return {"BSTR", "VT_BSTR", "V_BSTR"};
    case AutomationType::Variant: return {"VARIANT", "VT_VARIANT", nullptr};
    case AutomationType::Object: return {"IDispatch*", "VT_DISPATCH", "V_DISPATCH"};
    case AutomationType::Void: break;
  }
  throw std::logic_error("no wire type for Void");
}

const char* dispatchKind(MemberKind kind) {
  switch (kind) {
    case MemberKind::Method: return "DISPATCH_METHOD";
    case MemberKind::PropertyGet: return "DISPATCH_PROPERTYGET";
    case MemberKind::PropertyPut: return "DISPATCH_PROPERTYPUT";
    case MemberKind::PropertyPutRef: return "DISPATCH_PROPERTYPUTREF";
  }
  return "DISPATCH_METHOD";
}

std::string hex(std::uint32_t value, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%0*x", digits, static_cast<unsigned>(value));
  return buffer;
}

std::string guidInitializer(const Guid& g) {
  std::string out = "{" + hex(g.data1, 8) + ", " + hex(g.data2, 4) + ", " + hex(g.data3, 4) + ", {";
  for (std::size_t i = 0; i < g.data4.size(); ++i) out += (i ? ", " : "") + hex(g.data4[i], 2);
  return out + "}}";
}

std::string thunkName(const Interface& itf, std::size_t index) {
  return "thunk" + toUtf8(itf.name) + "_" + std::to_string(index);
}

void writeThunk(std::string& out, const Interface& itf, std::size_t index) {
  const Member& m = itf.members[index];
  const std::size_t n = m.params.size();
  out += "// " + toUtf8(itf.name) + "." + toUtf8(m.name) + "\n";
  out += "HRESULT STDMETHODCALLTYPE " + thunkName(itf, index) + "(DualFacet* self";
  for (std::size_t j = 0; j < n; ++j) {
    const WireType w = wireOf(m.params[j].type);
    out += std::string(", ") + w.cType + (m.params[j].byRef ? "* p" : " p") + std::to_string(j);
  }
  const bool hasResult = m.result != AutomationType::Void;
  if (hasResult) out += std::string(", ") + wireOf(m.result).cType + "* result";
  out += ") {\n";
  // A caller's pointer that points nowhere is refused before the member runs.
  std::string pointers;
  for (std::size_t j = 0; j < n; ++j)
    if (m.params[j].byRef) pointers += (pointers.empty() ? "" : " || ") + std::string("!p") + std::to_string(j);
  if (hasResult) pointers += (pointers.empty() ? "" : " || ") + std::string("!result");
  if (!pointers.empty()) out += "  if (" + pointers + ") return E_POINTER;\n";
  // Invoke takes the arguments last first.
  out += "  VARIANT args[" + std::to_string(n == 0 ? 1 : n) + "];\n";
  for (std::size_t j = 0; j < n; ++j) {
    const Parameter& p = m.params[j];
    const WireType w = wireOf(p.type);
    const std::string slot = "args[" + std::to_string(n - 1 - j) + "]";
    const std::string arg = "p" + std::to_string(j);
    if (p.byRef) {
      out += "  V_VT(&" + slot + ") = VT_BYREF | " + w.vt + ";\n";
      out += "  V_BYREF(&" + slot + ") = " + arg + ";\n";
    } else if (w.field == nullptr) {
      out += "  " + slot + " = " + arg + ";\n";
    } else {
      out += "  V_VT(&" + slot + ") = " + w.vt + ";\n";
      out += "  " + std::string(w.field) + "(&" + slot + ") = " + arg + ";\n";
    }
  }
  out += "  return vtableCall(self, " + hex(static_cast<std::uint32_t>(m.dispId), 8) + ", " + dispatchKind(m.kind) +
         ", args, " + std::to_string(n) + ", " + (hasResult ? wireOf(m.result).vt : "VT_EMPTY") + ", " +
         (hasResult ? "result" : "nullptr") + ");\n}\n\n";
}

}  // namespace

std::string writeVtables(const TypeLibrary& library) {
  std::string out =
      "// Generated from the type-library table; do not edit.\n"
      "#include <windows.h>\n\n"
      "#include \"automation/com/DualInterface.h\"\n\n"
      "namespace zeltapj::automation::com {\n\nnamespace {\n\n";
  for (const Interface& itf : library.interfaces)
    for (std::size_t i = 0; i < itf.members.size(); ++i) writeThunk(out, itf, i);

  for (const Interface& itf : library.interfaces) {
    out += "const VtableSlot kSlots" + toUtf8(itf.name) + "[] = {\n";
    for (const char* shared : {"dualQueryInterface", "dualAddRef", "dualRelease", "dualGetTypeInfoCount",
                               "dualGetTypeInfo", "dualGetIDsOfNames", "dualInvoke"})
      out += std::string("    reinterpret_cast<VtableSlot>(&") + shared + "),\n";
    for (std::size_t i = 0; i < itf.members.size(); ++i)
      out += "    reinterpret_cast<VtableSlot>(&" + thunkName(itf, i) + "),\n";
    out += "};\n\n";
  }
  out += "const DualVtable kVtables[] = {\n";
  for (const Interface& itf : library.interfaces)
    out += "    {" + guidInitializer(itf.iid) + ", kSlots" + toUtf8(itf.name) + "},\n";
  out += "};\n\n";
  out += "// Installed when the module loads, before any object can be asked for an interface.\n";
  out += "const bool kInstalled = (setDualVtables(kVtables), true);\n\n";
  out += "}  // namespace\n\n}  // namespace zeltapj::automation::com\n";
  return out;
}

}  // namespace zeltapj::typelib
