// Writing a type library as IDL for widl.
#include "typelib/IdlWriter.h"

#include <cstdio>
#include <stdexcept>

namespace zeltapj::typelib {

namespace {

using automation::toUtf8;

std::string guidText(const Guid& guid) {
  const std::string braced = toUtf8(toString(guid));
  return braced.substr(1, braced.size() - 2);
}

std::string hex(std::int32_t value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%08x", static_cast<unsigned>(value));
  return buffer;
}

std::string idlType(AutomationType type) {
  switch (type) {
    case AutomationType::Void: break;
    case AutomationType::Boolean: return "VARIANT_BOOL";
    case AutomationType::Byte: return "unsigned char";
    case AutomationType::Integer: return "short";
    case AutomationType::Long: return "long";
    case AutomationType::Single: return "single";
    case AutomationType::Double: return "double";
    case AutomationType::String: return "BSTR";
    case AutomationType::Variant: return "VARIANT";
    case AutomationType::Object: return "IDispatch*";
    case AutomationType::ZLTError:
    case AutomationType::LangIDs: return std::string(typeName(type));
  }
  throw std::logic_error("no IDL type for a parameter of type Void");
}

// IDL string literals: the table's defaults are plain text, but a quote or backslash must
// not end the literal early.
std::string quoted(automation::BStrView text) {
  std::string out = "\"";
  for (const char c : toUtf8(text)) {
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  return out + "\"";
}

std::string defaultValueText(const DefaultValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b ? "-1" : "0";
  if (const auto* s = std::get_if<automation::BStrView>(&value)) return quoted(*s);
  return {};
}

std::string parameter(const Parameter& p) {
  std::string attributes = p.byRef ? "in, out" : "in";
  if (p.optional) {
    attributes += ", optional";
    const std::string def = defaultValueText(p.defaultValue);
    if (!def.empty()) attributes += ", defaultvalue(" + def + ")";
  }
  // A property write's value has no name of its own; IDL wants one.
  const std::string name = p.name.empty() ? "RHS" : toUtf8(p.name);
  return "[" + attributes + "] " + idlType(p.type) + (p.byRef ? "* " : " ") + name;
}

std::string memberAttributes(const Member& m) {
  std::string out = "[id(" + hex(m.dispId) + ")";
  switch (m.kind) {
    case MemberKind::Method: break;
    case MemberKind::PropertyGet: out += ", propget"; break;
    case MemberKind::PropertyPut: out += ", propput"; break;
    case MemberKind::PropertyPutRef: out += ", propputref"; break;
  }
  return out + "]";
}

void writeEnumeration(std::string& out, const Enumeration& e) {
  const std::string name = toUtf8(e.name);
  out += "    typedef enum " + name + " {\n";
  for (std::size_t i = 0; i < e.constants.size(); ++i) {
    out += "        " + toUtf8(e.constants[i].name) + " = " + std::to_string(e.constants[i].value);
    out += i + 1 < e.constants.size() ? ",\n" : "\n";
  }
  out += "    } " + name + ";\n\n";
}

void writeInterface(std::string& out, const Interface& itf) {
  out += "    [uuid(" + guidText(itf.iid) + "), hidden, dual, nonextensible, oleautomation]\n";
  out += "    interface " + toUtf8(itf.name) + " : IDispatch {\n";
  for (const Member& m : itf.members) {
    std::string params;
    for (const Parameter& p : m.params) {
      if (!params.empty()) params += ", ";
      params += parameter(p);
    }
    if (m.result != AutomationType::Void) {
      if (!params.empty()) params += ", ";
      params += "[out, retval] " + idlType(m.result) + "* result";
    }
    out += "        " + memberAttributes(m) + " HRESULT " + toUtf8(m.name) + "(" + params + ");\n";
  }
  out += "    };\n\n";
}

void writeClass(std::string& out, const CoClass& c) {
  out += "    [uuid(" + guidText(c.clsid) + ")" + (c.creatable ? "" : ", noncreatable") + "]\n";
  out += "    coclass " + toUtf8(c.name) + " {\n";
  out += "        [default] interface " + toUtf8(c.defaultInterface->name) + ";\n";
  out += "    };\n\n";
}

}  // namespace

std::string writeIdl(const TypeLibrary& library) {
  std::string out = "// Generated from the type-library table; do not edit.\n\nimport \"oaidl.idl\";\n\n";
  out += "[uuid(" + guidText(library.libid) + "), version(" + std::to_string(library.versionMajor) +
         "." + std::to_string(library.versionMinor) + ")]\n";
  out += "library " + toUtf8(library.name) + " {\n";
  out += "    importlib(\"stdole2.tlb\");\n\n";
  for (const Interface& itf : library.interfaces) out += "    interface " + toUtf8(itf.name) + ";\n";
  out += "\n";
  for (const Enumeration& e : library.enumerations) writeEnumeration(out, e);
  for (const Interface& itf : library.interfaces) writeInterface(out, itf);
  for (const CoClass& c : library.classes) writeClass(out, c);
  out += "};\n";
  return out;
}

}  // namespace zeltapj::typelib
