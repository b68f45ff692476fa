// The command-bar collection's members; Item is its default member.
#include "powerpoint/CommandBars.h"

#include "automation/Conversions.h"
#include "powerpoint/CommandBar.h"
#include "powerpoint/CommandBarErrors.h"

#include <cmath>

namespace zeltapj::peers::powerpoint {

using automation::Arguments;
using automation::Variant;

namespace {

// Answers calls on the command-bar collection from one static dispatch table, whose handlers work
// on the tree held by the context. Each handler reports its member name through the context's
// enter before it reads arguments or the tree. Item finds a bar through barAt and Add appends one;
// both, like ActiveMenuBar, wrap the shared tree node in a new CommandBar, so two wrappers of one
// bar work on the same data.
std::shared_ptr<CommandBarNode> barAt(const CommandBarTree& tree, const Variant& index) {
  const auto& bars = tree.bars();
  if (index.isNumeric()) {
    const double number = automation::cDbl(index);
    // With four bars, 4 gives the last one, while 0, 5 and 2.5 give null. The range test must come
    // before the cast, which is undefined for a double that size_t cannot hold.
    if (number >= 1 && number <= static_cast<double>(bars.size()) && std::floor(number) == number)
      return bars[static_cast<std::size_t>(number) - 1];
    return nullptr;
  }
  return tree.bar(automation::cStr(index));
}

}  // namespace

const automation::DispatchTable<CommandBars>& CommandBars::dispatchTable() {
  static const automation::DispatchTable<CommandBars> table = [] {
    automation::DispatchTable<CommandBars> t;
    t.method(u"Item", 0, [](CommandBars& self, Arguments& args) -> Variant {
      self.context_.enter(u"CommandBars.Item");
      args.expectAtMost(1);
      std::shared_ptr<CommandBarNode> bar = barAt(self.context_.tree(), args[0]);
      if (!bar) throw errors::invalidCommandBarArgument(u"CommandBars.Item");
      return std::make_shared<CommandBar>(self.context_, std::move(bar));
    });
    t.getter(u"Count", 1, [](CommandBars& self, Arguments&) -> Variant {
      self.context_.enter(u"CommandBars.Count");
      return static_cast<std::int32_t>(self.context_.tree().bars().size());
    });
    // Add(Name, Position, MenuBar, Temporary): a new, hidden, empty bar at the end.
    t.method(u"Add", 2, [](CommandBars& self, Arguments& args) -> Variant {
      self.context_.enter(u"CommandBars.Add");
      args.expectAtMost(4);
      CommandBarTree& tree = self.context_.tree();
      const automation::BStr name = automation::cStr(args.optional(0, Variant(u"Custom 1")));
      const std::int32_t position = automation::cLng(args.optional(1, Variant(kBarTop)));
      const bool menuBar = automation::cBool(args.optional(2, Variant(false)));
      const bool temporary = automation::cBool(args.optional(3, Variant(false)));
      // Positions 0 to 5 pass, so kBarMenuBar (6) is refused. The name must be new in any letter
      // case, so a second Add without a name fails while a bar called "Custom 1" exists.
      if (name.empty() || tree.bar(name) || position < kBarLeft || position > kBarPopup)
        throw errors::invalidCommandBarArgument(u"CommandBars.Add");
      return std::make_shared<CommandBar>(self.context_, tree.addBar(name, position, menuBar, temporary));
    });
    t.getter(u"ActiveMenuBar", 3, [](CommandBars& self, Arguments&) -> Variant {
      self.context_.enter(u"CommandBars.ActiveMenuBar");
      return std::make_shared<CommandBar>(self.context_, self.context_.tree().menuBar());
    });
    return t;
  }();
  return table;
}

}  // namespace zeltapj::peers::powerpoint
