// CoClass: a public class of the library with its identity and default interface.
#pragma once

#include "automation/BStr.h"
#include "typelib/Guid.h"
#include "typelib/Interface.h"

namespace zeltapj::typelib {

struct CoClass {
  automation::BStrView name;
  Guid clsid;
  const Interface* defaultInterface = nullptr;  // never null in the library
  // Empty for a class outside callers cannot create: such a class is registered under no
  // ProgID and is reached only through the objects that hand it out.
  automation::BStrView progId;
  bool creatable = false;
};

}  // namespace zeltapj::typelib
