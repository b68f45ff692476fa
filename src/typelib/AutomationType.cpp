// Names of the automation types as VB declarations spell them.
#include "typelib/AutomationType.h"

namespace zeltapj::typelib {

// The views point at string literals, so they stay valid for the whole run and need no copy.
std::string_view typeName(AutomationType type) {
  switch (type) {
    case AutomationType::Void: return {};
    case AutomationType::Boolean: return "Boolean";
    case AutomationType::Byte: return "Byte";
    case AutomationType::Integer: return "Integer";
    case AutomationType::Long: return "Long";
    case AutomationType::Single: return "Single";
    case AutomationType::Double: return "Double";
    case AutomationType::String: return "String";
    case AutomationType::Variant: return "Variant";
    case AutomationType::Object: return "Object";
    case AutomationType::ZLTError: return "ZLTError";
    case AutomationType::LangIDs: return "LangIDs";
  }
  // Reached only by a value outside the enumeration, such as 12 cast to the type, which then reads
  // as empty like Void.
  return {};
}

}  // namespace zeltapj::typelib
