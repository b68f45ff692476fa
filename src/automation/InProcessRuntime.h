// InProcessRuntime: one apartment's automation runtime in the native build — its own class
// registry and running-object table, with CreateObject and GetObject over them. Tests make a
// fresh one each.
#pragma once

#include "automation/ClassRegistry.h"
#include "automation/RunningObjectTable.h"
#include "automation/Runtime.h"

namespace zeltapj::automation {

class InProcessRuntime final : public Runtime {
 public:
  [[nodiscard]] ClassRegistry& classes() { return classes_; }
  [[nodiscard]] RunningObjectTable& running() { return running_; }

  [[nodiscard]] ObjectPtr createObject(BStrView progId) const override { return classes_.create(progId); }
  [[nodiscard]] ObjectPtr getObject(BStrView progId) const override { return running_.getActive(progId); }

 private:
  ClassRegistry classes_;
  RunningObjectTable running_;
};

}  // namespace zeltapj::automation
