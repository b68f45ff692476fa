// TypeLibrary: a type library's classes, interfaces and enumerations, with lookups by name.
#pragma once

#include <cstdint>
#include <span>

#include "automation/BStr.h"
#include "typelib/CoClass.h"
#include "typelib/Enumeration.h"
#include "typelib/Guid.h"
#include "typelib/Interface.h"

namespace zeltapj::typelib {

struct TypeLibrary {
  automation::BStrView name;
  Guid libid;
  std::span<const CoClass> classes;
  std::span<const Interface> interfaces;
  std::span<const Enumeration> enumerations;
  // The version the library is registered under (TypeLib\{libid}\<major>.<minor>).
  std::uint16_t versionMajor = 1;
  std::uint16_t versionMinor = 0;

  // Lookups compare regardless of letter case; each yields nullptr when nothing matches.
  [[nodiscard]] const CoClass* findClass(automation::BStrView className) const;
  // Only creatable classes have a ProgID, so only they are found here.
  [[nodiscard]] const CoClass* findClassByProgId(automation::BStrView progId) const;
  [[nodiscard]] const Interface* findInterface(automation::BStrView interfaceName) const;
  [[nodiscard]] const Enumeration* findEnumeration(automation::BStrView enumName) const;
};

}  // namespace zeltapj::typelib
