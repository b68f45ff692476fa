// The add-in list's members; Item is the collection's default member.
#include "powerpoint/AddIns.h"

#include "automation/Conversions.h"
#include "powerpoint/AddIn.h"
#include "powerpoint/PowerPointErrors.h"
#include "powerpoint/PowerPointState.h"

namespace zeltapj::peers::powerpoint {

using automation::Arguments;
using automation::Variant;

namespace {

// Passes the collection's members on to the add-in list in the shared state and keeps no list of
// its own, so every AddIns object on that state shows the same items. Each member reports itself
// through enter before it looks at its arguments. Item and Remove find their add-in through one
// lookup that throws when there is none.
std::shared_ptr<AddIn> existing(const PowerPointState& state, automation::BStrView member, const Variant& index) {
  std::shared_ptr<AddIn> addIn = state.findAddin(index);
  if (!addIn) throw errors::addinNotFound(member, automation::cStr(index));
  return addIn;
}

}  // namespace

const automation::DispatchTable<AddIns>& AddIns::dispatchTable() {
  static const automation::DispatchTable<AddIns> table = [] {
    automation::DispatchTable<AddIns> t;
    t.method(u"Item", 0, [](AddIns& self, Arguments& args) -> Variant {
      self.state_->enter(self.run_, u"AddIns.Item");
      args.expectAtMost(1);
      return existing(*self.state_, u"Item", args[0]);
    });
    t.getter(u"Count", 1, [](AddIns& self, Arguments&) -> Variant {
      self.state_->enter(self.run_, u"AddIns.Count");
      // Automation Longs have 32 bits, hence the cast from the list's size.
      return static_cast<std::int32_t>(self.state_->addIns.size());
    });
    t.method(u"Add", 2, [](AddIns& self, Arguments& args) -> Variant {
      self.state_->enter(self.run_, u"AddIns.Add");
      args.expectAtMost(1);
      return self.state_->addAddin(automation::cStr(args[0]));
    });
    t.method(u"Remove", 3, [](AddIns& self, Arguments& args) -> Variant {
      self.state_->enter(self.run_, u"AddIns.Remove");
      args.expectAtMost(1);
      // The lookup runs first and throws for an unknown add-in, so a failed Remove leaves the list
      // as it was.
      self.state_->removeAddin(existing(*self.state_, u"Remove", args[0]));
      return {};
    });
    return t;
  }();
  return table;
}

}  // namespace zeltapj::peers::powerpoint
