// RunningObjectTable: the running instances of automation servers by ProgID, as GetObject
// finds them. A registration keeps its object alive until it is revoked.
#pragma once

#include <cstdint>
#include <vector>

#include "automation/BStr.h"
#include "automation/Variant.h"

namespace zeltapj::automation {

class RunningObjectTable {
 public:
  using Cookie = std::uint32_t;

  [[nodiscard]] Cookie registerActive(BStrView progId, ObjectPtr object);
  // Ends a registration; an unknown cookie is ignored, as revoking twice must be harmless.
  void revoke(Cookie cookie);

  // GetObject(, progId): the most recently registered running instance; 429 when none runs.
  [[nodiscard]] ObjectPtr getActive(BStrView progId) const;
  [[nodiscard]] bool isRunning(BStrView progId) const;
  // How many getActive lookups were made, found or not: a lookup is all a caller does to ask
  // whether a server runs, so this is how a test sees how often it asked.
  [[nodiscard]] std::uint64_t lookupCount() const { return lookups_; }

 private:
  struct Entry {
    Cookie cookie;
    BStr progId;
    ObjectPtr object;
  };
  std::vector<Entry> entries_;
  Cookie nextCookie_ = 1;
  mutable std::uint64_t lookups_ = 0;
};

}  // namespace zeltapj::automation
