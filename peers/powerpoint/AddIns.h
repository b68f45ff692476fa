// AddIns: PowerPoint's add-in list as an automation collection — Add, Item, Remove, Count.
#pragma once

#include "automation/DispatchTable.h"

#include <memory>

namespace zeltapj::peers::powerpoint {

struct PowerPointState;

class AddIns final : public automation::Dispatchable<AddIns> {
 public:
  AddIns(std::shared_ptr<PowerPointState> state, int run) : state_(std::move(state)), run_(run) {}

  [[nodiscard]] static const automation::DispatchTable<AddIns>& dispatchTable();
  [[nodiscard]] static automation::BStr className() { return u"AddIns"; }

 private:
  std::shared_ptr<PowerPointState> state_;
  int run_;
};

}  // namespace zeltapj::peers::powerpoint
