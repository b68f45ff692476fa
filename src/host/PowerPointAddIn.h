// PowerPointAddIn: the component's typed view of one item of PowerPoint's add-in list.
#pragma once

#include "automation/BStr.h"
#include "automation/Object.h"
#include "automation/Variant.h"

#include <cstdint>

namespace zeltapj::host {

// Every member raises the automation error PowerPoint raises, and 91 on an empty reference.
class PowerPointAddIn {
 public:
  PowerPointAddIn() = default;
  explicit PowerPointAddIn(automation::ObjectPtr addIn) : object_(std::move(addIn)) {}

  [[nodiscard]] const automation::ObjectPtr& object() const { return object_; }

  // The add-in's name in the list ("ZeltaJ") and the full path of its file.
  [[nodiscard]] automation::BStr Name() const;
  [[nodiscard]] automation::BStr FullName() const;
  // PowerPoint's tri-state: -1 loaded, 0 not.
  [[nodiscard]] std::int32_t Loaded() const;
  // -1 loads the add-in's macros, 0 unloads them.
  void setLoaded(std::int32_t loaded) const;

 private:
  automation::ObjectPtr object_;
};

}  // namespace zeltapj::host
