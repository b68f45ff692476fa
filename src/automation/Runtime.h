// Runtime: how the component reaches other automation objects — VB's CreateObject and
// GetObject. The native build answers from its own class registry and running-object table
// (InProcessRuntime); the Windows build asks COM.
#pragma once

#include "automation/BStr.h"
#include "automation/Variant.h"

namespace zeltapj::automation {

class Runtime {
 public:
  Runtime() = default;
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  virtual ~Runtime() = default;

  // CreateObject("ProgID"): a new instance; 429 when the class is unknown or cannot be made.
  [[nodiscard]] virtual ObjectPtr createObject(BStrView progId) const = 0;
  // GetObject(, "ProgID"): the running instance; 429 when none runs.
  [[nodiscard]] virtual ObjectPtr getObject(BStrView progId) const = 0;
};

}  // namespace zeltapj::automation
