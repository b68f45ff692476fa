// Runtime: one apartment's automation runtime — its class registry and running-object table,
// with VB's CreateObject and GetObject over them. Tests make a fresh one each.
#pragma once

#include "automation/ClassRegistry.h"
#include "automation/RunningObjectTable.h"

namespace zeltapj::automation {

class Runtime {
 public:
  [[nodiscard]] ClassRegistry& classes() { return classes_; }
  [[nodiscard]] RunningObjectTable& running() { return running_; }

  // CreateObject("ProgID").
  [[nodiscard]] ObjectPtr createObject(BStrView progId) const { return classes_.create(progId); }
  // GetObject(, "ProgID").
  [[nodiscard]] ObjectPtr getObject(BStrView progId) const { return running_.getActive(progId); }

 private:
  ClassRegistry classes_;
  RunningObjectTable running_;
};

}  // namespace zeltapj::automation
