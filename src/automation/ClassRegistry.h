// ClassRegistry: the creatable classes by ProgID and CLSID, as the system registry and class
// factories provide them to CreateObject.
#pragma once

#include <functional>
#include <vector>

#include "automation/BStr.h"
#include "automation/Guid.h"
#include "automation/Variant.h"

namespace zeltapj::automation {

struct ClassInfo {
  BStr progId;
  BStr clsid;       // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
  bool creatable = true;
  std::function<ObjectPtr()> factory;
};

class ClassRegistry {
 public:
  // Adds a class; a class already registered under the same ProgID or CLSID is replaced. A
  // CLSID that is not a GUID's registry text is refused (5): the class could not be found by it.
  void add(ClassInfo info);
  void remove(BStrView progId);

  [[nodiscard]] const ClassInfo* find(BStrView progId) const;
  // The class registered under this CLSID, as CoCreateInstance finds it.
  [[nodiscard]] const ClassInfo* find(const Guid& clsid) const;

  // CreateObject: a new instance. 429 when the ProgID is unknown, the class not creatable or
  // the factory makes no object; an error raised by the class's initialisation reaches the
  // caller unchanged.
  [[nodiscard]] ObjectPtr create(BStrView progId) const;
  [[nodiscard]] ObjectPtr create(const Guid& clsid) const;

 private:
  [[nodiscard]] static ObjectPtr createFrom(const ClassInfo* info);

  std::vector<ClassInfo> classes_;
};

}  // namespace zeltapj::automation
