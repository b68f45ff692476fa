// PowerPointAddIns: the component's typed view of PowerPoint's add-in list.
#pragma once

#include "automation/BStr.h"
#include "automation/Object.h"
#include "automation/Variant.h"
#include "host/PowerPointAddIn.h"

#include <cstdint>

namespace zeltapj::host {

// Every member raises the automation error PowerPoint raises, and 91 on an empty reference.
class PowerPointAddIns {
 public:
  PowerPointAddIns() = default;
  explicit PowerPointAddIns(automation::ObjectPtr addIns) : object_(std::move(addIns)) {}

  [[nodiscard]] const automation::ObjectPtr& object() const { return object_; }

  // Adds the add-in file at the full path; fails when it cannot be added.
  PowerPointAddIn Add(automation::BStrView path) const;
  // The item of that name; fails when there is none.
  [[nodiscard]] PowerPointAddIn Item(automation::BStrView name) const;
  [[nodiscard]] std::int32_t Count() const;
  // The item at a 1-based index.
  [[nodiscard]] PowerPointAddIn Item(std::int32_t index) const;
  // Removes the item the index names (PowerPoint takes a path).
  void Remove(automation::BStrView index) const;

 private:
  automation::ObjectPtr object_;
};

}  // namespace zeltapj::host
