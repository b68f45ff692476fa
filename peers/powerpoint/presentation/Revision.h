// Revision: the change count one presentation's parts share, behind its Saved state.
#pragma once

#include <cstdint>
#include <memory>

namespace zeltapj::peers::powerpoint::presentation {

struct Revision {
  std::uint64_t count = 0;
  void bump() { ++count; }
};
using RevisionPtr = std::shared_ptr<Revision>;

}  // namespace zeltapj::peers::powerpoint::presentation
