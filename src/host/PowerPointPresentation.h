// PowerPointPresentation: the component's typed view of one open presentation in PowerPoint.
#pragma once

#include "automation/BStr.h"
#include "automation/Object.h"

#include <cstdint>

namespace zeltapj::host {

// An empty reference is a valid value (PowerPoint handed back no object); every member then
// raises 91, and otherwise the automation error PowerPoint raises.
class PowerPointPresentation {
 public:
  PowerPointPresentation() = default;
  explicit PowerPointPresentation(automation::ObjectPtr presentation) : object_(std::move(presentation)) {}

  [[nodiscard]] bool empty() const { return object_ == nullptr; }
  [[nodiscard]] const automation::ObjectPtr& object() const { return object_; }

  // The full path of the presentation's file.
  [[nodiscard]] automation::BStr FullName() const;
  // Windows.Item(index).Activate: that document window of the presentation becomes active.
  void ActivateWindow(std::int32_t index) const;
  // True marks the presentation as saved, so that closing it discards its changes unasked.
  void setSaved(bool saved) const;
  void Save() const;
  void Close() const;

 private:
  automation::ObjectPtr object_;
};

}  // namespace zeltapj::host
