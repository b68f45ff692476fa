// PowerPointCommandBarControls: the component's typed views of Office command-bar controls — a
// control list, a control of either kind, a button and a popup — called late-bound by name.
#pragma once

#include "automation/BStr.h"
#include "automation/Object.h"

#include <cstdint>

namespace zeltapj::host {

class PowerPointCommandBarControls;

// Office's numbers for the members the component sets.
namespace office {
inline constexpr std::int32_t msoControlButton = 1;
inline constexpr std::int32_t msoControlPopup = 10;
inline constexpr std::int32_t msoButtonIcon = 1;
inline constexpr std::int32_t msoButtonCaption = 2;
inline constexpr std::int32_t msoButtonIconAndCaption = 3;
inline constexpr std::int32_t msoButtonDown = -1;
inline constexpr std::int32_t msoButtonUp = 0;
inline constexpr std::int32_t msoBarTop = 1;
inline constexpr std::int32_t msoBarFloating = 4;
}  // namespace office

// Every member raises the automation error Office raises, and 91 on an empty reference.
class PowerPointCommandBarControl {
 public:
  PowerPointCommandBarControl() = default;
  explicit PowerPointCommandBarControl(automation::ObjectPtr control) : object_(std::move(control)) {}

  [[nodiscard]] const automation::ObjectPtr& object() const { return object_; }

  [[nodiscard]] automation::BStr Tag() const;
  void setTag(automation::BStrView tag) const;
  void setCaption(automation::BStrView caption) const;
  void setOnAction(automation::BStrView macroPath) const;
  void setBeginGroup(bool beginGroup) const;
  void setVisible(bool visible) const;
  void Delete() const;

 protected:
  automation::ObjectPtr object_;
};

class PowerPointCommandBarButton : public PowerPointCommandBarControl {
 public:
  PowerPointCommandBarButton() = default;
  // A control taken as a button, as a VB variable of that type takes it: 13 (type mismatch)
  // when it is some other kind of control.
  explicit PowerPointCommandBarButton(const PowerPointCommandBarControl& control);

  void setStyle(std::int32_t style) const;
  // -1 pressed, 0 not.
  void setState(std::int32_t state) const;
  // The picture on the clipboard becomes the button's face.
  void PasteFace() const;
};

class PowerPointCommandBarPopup : public PowerPointCommandBarControl {
 public:
  PowerPointCommandBarPopup() = default;
  // A control taken as a popup; 13 (type mismatch) when it is some other kind of control.
  explicit PowerPointCommandBarPopup(const PowerPointCommandBarControl& control);

  [[nodiscard]] PowerPointCommandBarControls Controls() const;
};

class PowerPointCommandBarControls {
 public:
  PowerPointCommandBarControls() = default;
  explicit PowerPointCommandBarControls(automation::ObjectPtr controls) : object_(std::move(controls)) {}

  [[nodiscard]] std::int32_t Count() const;
  // The control at a 1-based index.
  [[nodiscard]] PowerPointCommandBarControl Item(std::int32_t index) const;
  // Appends a custom button (type 1, id 1).
  PowerPointCommandBarButton AddButton(bool temporary) const;
  // Appends a popup (type 10).
  PowerPointCommandBarPopup AddPopup(bool temporary) const;

 private:
  automation::ObjectPtr object_;
};

}  // namespace zeltapj::host
