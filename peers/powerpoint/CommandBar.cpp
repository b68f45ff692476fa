// One command bar's members.
#include "powerpoint/CommandBar.h"

#include "automation/Conversions.h"
#include "powerpoint/CommandBarControls.h"
#include "powerpoint/CommandBarErrors.h"

#include <algorithm>

namespace zeltapj::peers::powerpoint {

using automation::Arguments;
using automation::BStr;
using automation::BStrView;
using automation::Variant;

// Answers automation calls on one command bar from a table of members that is built once and
// shared by all CommandBar objects. Handlers go through enter, which lets the context refuse or
// count the call and then rejects a deleted bar, before they touch the node. The node is held by
// shared pointer, so several objects for one bar see the same state, and a removed bar stays in
// memory long enough to refuse calls. Names, positions in the list and deletion are settled with
// the tree.
CommandBarNode& CommandBar::enter(BStrView member) const {
  context_.enter(u"CommandBar." + BStr(member));
  // Comes after the context's own check, so a call on a deleted bar still counts as a call, and an
  // ended run is reported first.
  if (node_->deleted) throw errors::commandBarMethodFailed(member, u"CommandBar");
  return *node_;
}

const automation::DispatchTable<CommandBar>& CommandBar::dispatchTable() {
  static const automation::DispatchTable<CommandBar> table = [] {
    automation::DispatchTable<CommandBar> t;
    t.getter(u"Name", 1, [](CommandBar& self, Arguments&) -> Variant { return self.enter(u"Name").name; });
    t.setter(u"Name", 1, [](CommandBar& self, Arguments& args) -> Variant {
      CommandBarNode& bar = self.enter(u"Name");
      const BStr name = automation::cStr(args.newValue());
      // The lookup ignores case, so renaming "tools" to "Tools" finds this same bar. The holder is
      // therefore compared with the bar itself, and only another bar's name is refused.
      const std::shared_ptr<CommandBarNode> holder = self.context_.tree().bar(name);
      if (bar.builtIn || name.empty() || (holder && holder.get() != &bar))
        throw errors::invalidCommandBarArgument(u"CommandBar.Name");
      bar.name = name;
      return {};
    });
    t.getter(u"Index", 2, [](CommandBar& self, Arguments&) -> Variant {
      self.enter(u"Index");
      const auto& bars = self.context_.tree().bars();
      // The position counts from 1 and shifts when an earlier bar is removed. A removed bar never
      // gets here, because enter refuses it; the search would otherwise end at the list's size
      // plus one.
      return static_cast<std::int32_t>(std::find(bars.begin(), bars.end(), self.node_) - bars.begin() + 1);
    });
    // 0 a toolbar, 1 a menu bar.
    t.getter(u"Type", 3, [](CommandBar& self, Arguments&) -> Variant {
      return static_cast<std::int32_t>(self.enter(u"Type").menuBar ? 1 : 0);
    });
    t.getter(u"BuiltIn", 4, [](CommandBar& self, Arguments&) -> Variant { return self.enter(u"BuiltIn").builtIn; });
    t.getter(u"Visible", 5, [](CommandBar& self, Arguments&) -> Variant { return self.enter(u"Visible").visible; });
    t.setter(u"Visible", 5, [](CommandBar& self, Arguments& args) -> Variant {
      self.enter(u"Visible").visible = automation::cBool(args.newValue());
      return {};
    });
    t.getter(u"Position", 6, [](CommandBar& self, Arguments&) -> Variant {
      return self.enter(u"Position").position;
    });
    t.setter(u"Position", 6, [](CommandBar& self, Arguments& args) -> Variant {
      CommandBarNode& bar = self.enter(u"Position");
      const std::int32_t position = automation::cLng(args.newValue());
      // A bar docks at a side or floats; popup and menu-bar positions are given at creation.
      if (position < kBarLeft || position > kBarFloating) throw errors::invalidCommandBarArgument(u"CommandBar.Position");
      bar.position = position;
      return {};
    });
    t.getter(u"Controls", 7, [](CommandBar& self, Arguments&) -> Variant {
      self.enter(u"Controls");
      // The null popup makes the new object work on the bar's own list.
      return std::make_shared<CommandBarControls>(self.context_, self.node_, nullptr);
    });
    t.method(u"Delete", 8, [](CommandBar& self, Arguments&) -> Variant {
      if (self.enter(u"Delete").builtIn) throw errors::commandBarMethodFailed(u"Delete", u"CommandBar");
      // Marks the shared node and its controls as deleted, so other automation objects for them
      // refuse their calls from now on.
      self.context_.tree().removeBar(self.node_);
      return {};
    });
    return t;
  }();
  return table;
}

}  // namespace zeltapj::peers::powerpoint
