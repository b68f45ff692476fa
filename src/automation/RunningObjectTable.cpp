// Registration and lookup of running automation servers.
#include "automation/RunningObjectTable.h"

#include <algorithm>

#include "automation/Error.h"

namespace zeltapj::automation {

// Registrations sit in a vector in order of arrival, each under a cookie counted up from 1 that
// revoke later takes to drop it. Null objects are refused here, so a successful getActive yields a
// real object. Lookup walks backwards: with two servers under one ProgID the later answers, and
// once it is revoked the earlier one does again.
RunningObjectTable::Cookie RunningObjectTable::registerActive(BStrView progId, ObjectPtr object) {
  if (!object) throw Error(errc::InvalidProcedureCall);
  const Cookie cookie = nextCookie_++;
  entries_.push_back(Entry{cookie, BStr(progId), std::move(object)});
  return cookie;
}

void RunningObjectTable::revoke(Cookie cookie) {
  // Move the object out before erasing: its destructor may call back into this table.
  ObjectPtr released;
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.cookie == cookie; });
  if (it == entries_.end()) return;
  released = std::move(it->object);
  entries_.erase(it);
}

ObjectPtr RunningObjectTable::getActive(BStrView progId) const {
  ++lookups_;
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (equalsIgnoringCase(it->progId, progId)) return it->object;
  throw Error(errc::CannotCreateObject);
}

// Leaves lookups_ alone and reports absence as false instead of raising.
bool RunningObjectTable::isRunning(BStrView progId) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return equalsIgnoringCase(e.progId, progId); });
}

}  // namespace zeltapj::automation
