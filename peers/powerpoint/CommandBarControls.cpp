// A control list's members; Item is its default member.
#include "powerpoint/CommandBarControls.h"

#include "automation/Conversions.h"
#include "powerpoint/CommandBarControl.h"
#include "powerpoint/CommandBarErrors.h"

#include <cmath>

namespace zeltapj::peers::powerpoint {

using automation::Arguments;
using automation::BStr;
using automation::BStrView;
using automation::Variant;

namespace {

// Captions compare as a user reads them: without the access-key marks and regardless of case.
BStr withoutAccessKeys(BStrView caption) {
  // Drops every ampersand, so "Cu&t" becomes "Cut". Both sides of a comparison go through this,
  // which lets "file" find "&File".
  BStr text;
  for (char16_t c : caption)
    if (c != u'&') text += c;
  return text;
}

// Finds a control by its number, counted from 1, or by its caption, and yields null when there is
// none, which Item turns into an error. A numeric index is never tried as a caption. When captions
// repeat, the first in the list wins.
std::shared_ptr<ControlNode> controlAt(const std::vector<std::shared_ptr<ControlNode>>& list, const Variant& index) {
  if (index.isNumeric()) {
    // Read as a double so that 1.5 is refused and not rounded to a neighbour. In a list of three,
    // 3 gives the last control, while 0 and 4 give null. The range test comes before the cast,
    // which needs a value that fits.
    const double number = automation::cDbl(index);
    if (number >= 1 && number <= static_cast<double>(list.size()) && std::floor(number) == number)
      return list[static_cast<std::size_t>(number) - 1];
    return nullptr;
  }
  const BStr caption = withoutAccessKeys(automation::cStr(index));
  for (const std::shared_ptr<ControlNode>& control : list)
    if (automation::equalsIgnoringCase(withoutAccessKeys(control->caption), caption)) return control;
  return nullptr;
}

}  // namespace

// Returns the owner's own list, not a copy, so each call sees controls added or removed through
// other objects. One of the two owners must be set: the bar is only looked at when there is no
// popup.
std::vector<std::shared_ptr<ControlNode>>& CommandBarControls::enter(BStrView member) const {
  context_.enter(u"CommandBarControls." + BStr(member));
  if (popup_ ? popup_->deleted : bar_->deleted) throw errors::commandBarMethodFailed(member, u"CommandBarControls");
  return popup_ ? popup_->controls : bar_->controls;
}

const automation::DispatchTable<CommandBarControls>& CommandBarControls::dispatchTable() {
  static const automation::DispatchTable<CommandBarControls> table = [] {
    automation::DispatchTable<CommandBarControls> t;
    // Id 0 is automation's default member, so a caller can leave out the name and index the list
    // directly.
    t.method(u"Item", 0, [](CommandBarControls& self, Arguments& args) -> Variant {
      const auto& list = self.enter(u"Item");
      args.expectAtMost(1);
      std::shared_ptr<ControlNode> control = controlAt(list, args[0]);
      if (!control) throw errors::invalidCommandBarArgument(u"CommandBarControls.Item");
      return controlObject(self.context_, std::move(control));
    });
    t.getter(u"Count", 1, [](CommandBarControls& self, Arguments&) -> Variant {
      return static_cast<std::int32_t>(self.enter(u"Count").size());
    });
    // Add(Type, Id, Parameter, Before, Temporary): a button (1) or a popup (10), appended
    // unless Before names a position.
    t.method(u"Add", 2, [](CommandBarControls& self, Arguments& args) -> Variant {
      const auto& list = self.enter(u"Add");
      args.expectAtMost(5);
      // An omitted argument takes its default: a button, id 1, no parameter text, appended at the
      // end, not temporary.
      const std::int32_t type = automation::cLng(args.optional(0, Variant(kControlButton)));
      const std::int32_t id = automation::cLng(args.optional(1, Variant(std::int32_t{1})));
      const BStr parameter = automation::cStr(args.optional(2, Variant(u"")));
      const std::int32_t before = automation::cLng(args.optional(3, Variant(std::int32_t{0})));
      const bool temporary = automation::cBool(args.optional(4, Variant(false)));
      // Before may go one past the end. With three controls, 1 to 3 insert ahead of that control,
      // 0 and 4 append, and 5 is refused. The sign is tested first, because a negative number
      // would turn huge in the cast.
      if ((type != kControlButton && type != kControlPopup) || id < 1 || before < 0 ||
          static_cast<std::size_t>(before) > list.size() + 1)
        throw errors::invalidCommandBarArgument(u"CommandBarControls.Add");
      // All arguments have been converted and checked by now, so a refused Add leaves the list
      // unchanged. Just one owner is passed on, the popup when there is one.
      std::shared_ptr<ControlNode> control = CommandBarTree::addControl(
          self.popup_ ? nullptr : self.bar_, self.popup_, static_cast<std::size_t>(before), type, id, temporary);
      control->parameter = parameter;
      return controlObject(self.context_, std::move(control));
    });
    return t;
  }();
  return table;
}

}  // namespace zeltapj::peers::powerpoint
