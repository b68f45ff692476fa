// Lookups of a type library's classes, interfaces and enumerations.
#include "typelib/TypeLibrary.h"

#include "automation/BStr.h"

namespace zeltapj::typelib {

namespace {

template <typename T>
const T* findNamed(std::span<const T> items, automation::BStrView name) {
  for (const T& item : items) {
    if (automation::equalsIgnoringCase(item.name, name)) return &item;
  }
  return nullptr;
}

}  // namespace

const CoClass* TypeLibrary::findClass(automation::BStrView className) const {
  return findNamed(classes, className);
}

const CoClass* TypeLibrary::findClassByProgId(automation::BStrView progId) const {
  // An empty ProgID is the mark of a class without one, never a name to match.
  if (progId.empty()) return nullptr;
  for (const CoClass& c : classes) {
    if (automation::equalsIgnoringCase(c.progId, progId)) return &c;
  }
  return nullptr;
}

const Interface* TypeLibrary::findInterface(automation::BStrView interfaceName) const {
  return findNamed(interfaces, interfaceName);
}

const Enumeration* TypeLibrary::findEnumeration(automation::BStrView enumName) const {
  return findNamed(enumerations, enumName);
}

}  // namespace zeltapj::typelib
