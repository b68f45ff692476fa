// The members of the two kinds of control, the common ones written once for both.
#include "powerpoint/CommandBarControl.h"

#include "automation/Conversions.h"
#include "powerpoint/ButtonFaceReader.h"
#include "powerpoint/CommandBarControls.h"
#include "powerpoint/CommandBarErrors.h"

#include <algorithm>

namespace zeltapj::peers::powerpoint {

using automation::Arguments;
using automation::BStr;
using automation::BStrView;
using automation::Variant;

namespace {

// Begins a member call of a control; a deleted control refuses it.
template <class T>
ControlNode& enter(const T& self, BStrView member) {
  // The class name comes from T, so a handler written once for both kinds still reports the real
  // one, such as CommandBarPopup.Caption.
  self.context().enter(T::className() + u"." + BStr(member));
  if (self.node()->deleted) throw errors::commandBarMethodFailed(member, T::className());
  return *self.node();
}

// Registers a getter and a setter for one text field, reached through a member pointer. The
// handlers capture their own copy of the name, because they live on in a static table while the
// view passed in may not.
template <class T>
void addTextProperty(automation::DispatchTable<T>& t, BStrView name, automation::DispId id, BStr ControlNode::*field) {
  const BStr member(name);
  t.getter(name, id, [member, field](T& self, Arguments&) -> Variant { return enter(self, member).*field; });
  t.setter(name, id, [member, field](T& self, Arguments& args) -> Variant {
    // The right side of an assignment is evaluated first, so the new value is converted before
    // enter looks at the control. If the conversion throws, that error comes out first and the
    // call has not been counted.
    enter(self, member).*field = automation::cStr(args.newValue());
    return {};
  });
}

// Works as addTextProperty does, with the same order of conversion and check, for a flag.
template <class T>
void addBooleanProperty(automation::DispatchTable<T>& t, BStrView name, automation::DispId id, bool ControlNode::*field) {
  const BStr member(name);
  t.getter(name, id, [member, field](T& self, Arguments&) -> Variant { return enter(self, member).*field; });
  t.setter(name, id, [member, field](T& self, Arguments& args) -> Variant {
    enter(self, member).*field = automation::cBool(args.newValue());
    return {};
  });
}

// The members both kinds of control have.
template <class T>
void addControlMembers(automation::DispatchTable<T>& t) {
  // The ids 1 to 14 belong to both kinds of control. Buttons add theirs from 20 and popups from
  // 30, so a new common member needs an id that is free in both tables.
  addTextProperty(t, u"Caption", 1, &ControlNode::caption);
  addTextProperty(t, u"Tag", 2, &ControlNode::tag);
  addTextProperty(t, u"OnAction", 3, &ControlNode::onAction);
  addTextProperty(t, u"Parameter", 4, &ControlNode::parameter);
  addBooleanProperty(t, u"BeginGroup", 5, &ControlNode::beginGroup);
  addBooleanProperty(t, u"Visible", 6, &ControlNode::visible);
  addBooleanProperty(t, u"Enabled", 7, &ControlNode::enabled);
  // Office shows the caption as the tip of a control that has none of its own.
  t.getter(u"TooltipText", 8, [](T& self, Arguments&) -> Variant {
    const ControlNode& control = enter(self, u"TooltipText");
    return control.tooltipText.empty() ? control.caption : control.tooltipText;
  });
  t.setter(u"TooltipText", 8, [](T& self, Arguments& args) -> Variant {
    // The text is stored as given. Setting an empty one makes the getter fall back to the caption
    // again.
    enter(self, u"TooltipText").tooltipText = automation::cStr(args.newValue());
    return {};
  });
  // Type, Id, BuiltIn and Index get no setter, so they are read-only to callers.
  t.getter(u"Type", 9, [](T& self, Arguments&) -> Variant { return enter(self, u"Type").type; });
  t.getter(u"Id", 10, [](T& self, Arguments&) -> Variant { return enter(self, u"Id").id; });
  t.getter(u"BuiltIn", 11, [](T& self, Arguments&) -> Variant { return enter(self, u"BuiltIn").builtIn; });
  t.getter(u"Index", 12, [](T& self, Arguments&) -> Variant {
    const ControlNode& control = enter(self, u"Index");
    // Removing a bar or a popup marks everything beneath it as deleted, so a control that has
    // passed enter still has its owner and stands in that owner's list. Code that removes controls
    // has to keep this, since the result is used here without a null test.
    const auto* list = CommandBarTree::listOf(control);
    const auto it = std::find(list->begin(), list->end(), self.node());
    // Counts from 1 to match Item: the third control yields 3.
    return static_cast<std::int32_t>(it - list->begin() + 1);
  });
  // Delete(Temporary): the control leaves its list; the argument only matters for built-in
  // controls, which this PowerPoint does not restore.
  t.method(u"Delete", 13, [](T& self, Arguments& args) -> Variant {
    enter(self, u"Delete");
    args.expectAtMost(1);
    // Works on the shared node, so every object for this control refuses later calls. Deleting a
    // popup also marks its items, at any depth.
    CommandBarTree::removeControl(self.node());
    return {};
  });
  t.method(u"Execute", 14, [](T& self, Arguments&) -> Variant {
    const ControlNode& control = enter(self, u"Execute");
    // Tested ahead of the macro, so a disabled control fails even when it is a popup or has no
    // OnAction.
    if (!control.enabled) throw errors::commandBarMethodFailed(u"Execute", T::className());
    (void)runOnAction(control, self.context().runMacro);
    // The macro's result is dropped and Execute returns an empty value, but an error thrown by the
    // macro still reaches the caller.
    return {};
  });
}

// The accepted values are a set with gaps, not a range: 3 and 7 pass, while 4, 5 and 6 are
// refused.
bool isButtonStyle(std::int32_t style) {
  // Automatic, icon, caption, icon and caption, and the wrapping and below-the-icon variants.
  for (std::int32_t known : {0, 1, 2, 3, 7, 11, 14, 15})
    if (style == known) return true;
  return false;
}

}  // namespace

const automation::DispatchTable<CommandBarButton>& CommandBarButton::dispatchTable() {
  static const automation::DispatchTable<CommandBarButton> table = [] {
    automation::DispatchTable<CommandBarButton> t;
    addControlMembers(t);
    t.getter(u"Style", 20, [](CommandBarButton& self, Arguments&) -> Variant { return enter(self, u"Style").style; });
    t.setter(u"Style", 20, [](CommandBarButton& self, Arguments& args) -> Variant {
      ControlNode& control = enter(self, u"Style");
      const std::int32_t style = automation::cLng(args.newValue());
      // Checked before the assignment, so a refused value leaves the old style in place. State
      // below keeps the same order.
      if (!isButtonStyle(style)) throw errors::invalidCommandBarArgument(u"CommandBarButton.Style");
      control.style = style;
      return {};
    });
    t.getter(u"State", 21, [](CommandBarButton& self, Arguments&) -> Variant { return enter(self, u"State").state; });
    t.setter(u"State", 21, [](CommandBarButton& self, Arguments& args) -> Variant {
      ControlNode& control = enter(self, u"State");
      const std::int32_t state = automation::cLng(args.newValue());
      if (state != kButtonUp && state != kButtonDown && state != kButtonMixed)
        throw errors::invalidCommandBarArgument(u"CommandBarButton.State");
      control.state = state;
      return {};
    });
    // The face comes from the picture on the clipboard; without a readable one Office fails.
    t.method(u"PasteFace", 22, [](CommandBarButton& self, Arguments&) -> Variant {
      ControlNode& control = enter(self, u"PasteFace");
      const auto& clipboard = self.context().state->clipboard;
      // An absent picture and one that readButtonFace rejects both leave the face empty and end in
      // the same failure, with the button's earlier face untouched.
      const std::optional<std::string> picture = clipboard->picture();
      std::optional<ButtonFace> face = picture ? readButtonFace(*picture) : std::nullopt;
      // The object name has a leading underscore here, unlike className, so the message differs
      // from the one for a deleted button.
      if (!face) throw errors::commandBarMethodFailed(u"PasteFace", u"_CommandBarButton");
      // A new face object replaces the old pointer instead of being written into it, so anyone
      // still holding the earlier face sees no change.
      control.face = std::make_shared<ButtonFace>(std::move(*face));
      return {};
    });
    return t;
  }();
  return table;
}

const automation::DispatchTable<CommandBarPopup>& CommandBarPopup::dispatchTable() {
  static const automation::DispatchTable<CommandBarPopup> table = [] {
    automation::DispatchTable<CommandBarPopup> t;
    addControlMembers(t);
    t.getter(u"Controls", 30, [](CommandBarPopup& self, Arguments&) -> Variant {
      enter(self, u"Controls");
      // The null bar and the set popup make the new object work on the popup's items.
      return std::make_shared<CommandBarControls>(self.context(), nullptr, self.node());
    });
    return t;
  }();
  return table;
}

// Makes a new object on each call, so asking twice for the same control gives two objects over one
// node. What they share is the node's state, not their identity. The node must not be null.
automation::ObjectPtr controlObject(const CommandBarContext& context, std::shared_ptr<ControlNode> node) {
  // The kind is read before the node is moved away; after the move the pointer would be empty.
  if (node->isPopup()) return std::make_shared<CommandBarPopup>(context, std::move(node));
  return std::make_shared<CommandBarButton>(context, std::move(node));
}

Variant runOnAction(const ControlNode& control, const MacroRunner& runMacro) {
  // OnAction can be set on a popup, as it is a common member, but it has no effect there. Both
  // cases return an empty value without calling the runner.
  if (control.isPopup() || control.onAction.empty()) return {};
  return runMacro(control.onAction);
}

}  // namespace zeltapj::peers::powerpoint
