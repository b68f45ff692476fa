// Late-bound calls on Office command-bar controls and their lists.
#include "host/PowerPointCommandBarControls.h"

#include "automation/Conversions.h"
#include "automation/Error.h"
#include "automation/Variant.h"

namespace zeltapj::host {

using automation::BStrView;
using automation::Variant;

namespace {

// Office's Booleans as its properties take them.
Variant officeBoolean(bool value) { return Variant(value); }

// The check a typed VB variable makes when a control is assigned to it.
const automation::ObjectPtr& ofKind(const PowerPointCommandBarControl& control, BStrView typeName) {
  // Refers into `control`, so the result must not outlive it; the constructors below copy it into
  // their base at once.
  const automation::ObjectPtr& object = control.object();
  // An empty reference passes unchecked, as Nothing may be assigned to a typed VB variable; the
  // error then comes from the first member used. The type name has to match exactly: a
  // "CommandBarPopup" taken as a button raises the mismatch.
  if (object && object->typeName() != typeName) throw automation::Error(automation::errc::TypeMismatch);
  return object;
}

}  // namespace

automation::BStr PowerPointCommandBarControl::Tag() const { return automation::cStr(automation::get(object_, u"Tag")); }

void PowerPointCommandBarControl::setTag(BStrView tag) const { automation::put(object_, u"Tag", Variant(tag)); }

void PowerPointCommandBarControl::setCaption(BStrView caption) const {
  automation::put(object_, u"Caption", Variant(caption));
}

// Stores only the macro's name with the control; Office looks the macro up when the user clicks,
// so a wrong path need not show here.
void PowerPointCommandBarControl::setOnAction(BStrView macroPath) const {
  automation::put(object_, u"OnAction", Variant(macroPath));
}

void PowerPointCommandBarControl::setBeginGroup(bool beginGroup) const {
  automation::put(object_, u"BeginGroup", officeBoolean(beginGroup));
}

void PowerPointCommandBarControl::setVisible(bool visible) const {
  automation::put(object_, u"Visible", officeBoolean(visible));
}

void PowerPointCommandBarControl::Delete() const { automation::call(object_, u"Delete"); }

// The check runs while the base is being initialised, so a control of another kind throws before
// any button exists.
PowerPointCommandBarButton::PowerPointCommandBarButton(const PowerPointCommandBarControl& control)
    : PowerPointCommandBarControl(ofKind(control, u"CommandBarButton")) {}

// The number goes to Office unchecked; msoButtonIcon, msoButtonCaption and msoButtonIconAndCaption
// are the values the header names for it.
void PowerPointCommandBarButton::setStyle(std::int32_t style) const { automation::put(object_, u"Style", style); }

void PowerPointCommandBarButton::setState(std::int32_t state) const { automation::put(object_, u"State", state); }

// Depends on the clipboard at the moment of the call, so the picture has to be put there first.
void PowerPointCommandBarButton::PasteFace() const { automation::call(object_, u"PasteFace"); }

PowerPointCommandBarPopup::PowerPointCommandBarPopup(const PowerPointCommandBarControl& control)
    : PowerPointCommandBarControl(ofKind(control, u"CommandBarPopup")) {}

// The popup's children come as the same list type this file uses for other controls, so AddButton
// and AddPopup work on them and popups can nest.
PowerPointCommandBarControls PowerPointCommandBarPopup::Controls() const {
  return PowerPointCommandBarControls(automation::cObj(automation::get(object_, u"Controls")));
}

std::int32_t PowerPointCommandBarControls::Count() const { return automation::cLng(automation::get(object_, u"Count")); }

// Comes back as the general control; construct a button or popup from it to reach that kind's own
// members, which also checks the kind.
PowerPointCommandBarControl PowerPointCommandBarControls::Item(std::int32_t index) const {
  return PowerPointCommandBarControl(automation::cObj(automation::call(object_, u"Item", {Variant(index)})));
}

PowerPointCommandBarButton PowerPointCommandBarControls::AddButton(bool temporary) const {
  // Add's arguments are positional: Type, Id, Parameter, Before, Temporary. Leaving Before missing
  // is what puts the button at the end, and the placeholders must stay for the last value to land
  // on Temporary.
  const PowerPointCommandBarControl control(automation::cObj(automation::call(
      object_, u"Add",
      {Variant(office::msoControlButton), Variant(std::int32_t{1}), Variant::missing(), Variant::missing(),
       officeBoolean(temporary)})));
  return PowerPointCommandBarButton(control);
}

PowerPointCommandBarPopup PowerPointCommandBarControls::AddPopup(bool temporary) const {
  // Same order as in AddButton, but Id is left missing too, so three placeholders stand between
  // the type and the temporary flag.
  const PowerPointCommandBarControl control(automation::cObj(automation::call(
      object_, u"Add",
      {Variant(office::msoControlPopup), Variant::missing(), Variant::missing(), Variant::missing(),
       officeBoolean(temporary)})));
  return PowerPointCommandBarPopup(control);
}

}  // namespace zeltapj::host
