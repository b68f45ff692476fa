// PowerPointCommandBars: the component's typed views of PowerPoint's Office command bars — the
// collection and one bar — called late-bound by name.
#pragma once

#include "automation/BStr.h"
#include "automation/Object.h"
#include "host/PowerPointCommandBarControls.h"

#include <cstdint>

namespace zeltapj::host {

// Every member raises the automation error Office raises, and 91 on an empty reference.
class PowerPointCommandBar {
 public:
  PowerPointCommandBar() = default;
  explicit PowerPointCommandBar(automation::ObjectPtr bar) : object_(std::move(bar)) {}

  [[nodiscard]] bool empty() const { return object_ == nullptr; }
  [[nodiscard]] automation::BStr Name() const;
  void setName(automation::BStrView name) const;
  [[nodiscard]] PowerPointCommandBarControls Controls() const;
  void setPosition(std::int32_t position) const;
  void setVisible(bool visible) const;

 private:
  automation::ObjectPtr object_;
};

class PowerPointCommandBars {
 public:
  PowerPointCommandBars() = default;
  explicit PowerPointCommandBars(automation::ObjectPtr bars) : object_(std::move(bars)) {}

  [[nodiscard]] std::int32_t Count() const;
  // The bar at a 1-based index; item 1 is the menu bar.
  [[nodiscard]] PowerPointCommandBar Item(std::int32_t index) const;
  // A new toolbar at the end of the collection.
  PowerPointCommandBar Add(automation::BStrView name, std::int32_t position, bool menuBar, bool temporary) const;

 private:
  automation::ObjectPtr object_;
};

}  // namespace zeltapj::host
