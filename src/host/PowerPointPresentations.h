// PowerPointPresentations: the component's typed view of PowerPoint's list of open presentations.
#pragma once

#include "automation/BStr.h"
#include "automation/Object.h"
#include "host/PowerPointPresentation.h"

#include <cstdint>

namespace zeltapj::host {

// Every member raises the automation error PowerPoint raises, and 91 on an empty reference.
class PowerPointPresentations {
 public:
  PowerPointPresentations() = default;
  explicit PowerPointPresentations(automation::ObjectPtr presentations) : object_(std::move(presentations)) {}

  [[nodiscard]] const automation::ObjectPtr& object() const { return object_; }

  [[nodiscard]] std::int32_t Count() const;
  // The presentation at a 1-based index.
  [[nodiscard]] PowerPointPresentation Item(std::int32_t index) const;
  // Opens the presentation file; PowerPoint's tri-states are passed as -1 and 0. An empty
  // presentation when PowerPoint hands back no object.
  [[nodiscard]] PowerPointPresentation Open(automation::BStrView fileName, bool readOnly, bool untitled,
                                            bool withWindow) const;

 private:
  automation::ObjectPtr object_;
};

// The presentation object a PowerPoint member handed back, empty for nothing (Empty or an
// object reference that is not set).
[[nodiscard]] PowerPointPresentation presentationOf(const automation::Variant& result);

}  // namespace zeltapj::host
