// ObjectContext: what every object of the presentation surface carries — the PowerPoint it
// belongs to and the run that made it — and the index rules its collections share.
#pragma once

#include "automation/Variant.h"
#include "powerpoint/PowerPointState.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace zeltapj::peers::powerpoint {

struct ObjectContext {
  std::shared_ptr<PowerPointState> state;
  int run = 0;
  void enter(automation::BStrView member) const { state->enter(run, member); }
};

// The 0-based position an Item index names among `count` items: a 1-based number, or a name
// that `nameAt` gives (compared without regard to case). Raises errors::itemNotFound.
std::size_t itemIndex(automation::BStrView collection, const automation::Variant& index, std::size_t count,
                      const std::function<automation::BStr(std::size_t)>& nameAt);

// PowerPoint's Booleans: -1 and 0.
[[nodiscard]] inline automation::Variant vbBool(bool value) { return static_cast<std::int32_t>(value ? -1 : 0); }

}  // namespace zeltapj::peers::powerpoint
