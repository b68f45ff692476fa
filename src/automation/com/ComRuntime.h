// ComRuntime: CreateObject and GetObject through COM — the class registry for creation by
// ProgID and the running-object table for the active instance.
#pragma once

#include "automation/Runtime.h"

namespace zeltapj::automation::com {

class ComRuntime final : public Runtime {
 public:
  [[nodiscard]] ObjectPtr createObject(BStrView progId) const override;
  [[nodiscard]] ObjectPtr getObject(BStrView progId) const override;
};

}  // namespace zeltapj::automation::com
