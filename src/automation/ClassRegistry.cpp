// Class registration and creation by ProgID or CLSID.
#include "automation/ClassRegistry.h"

#include <algorithm>

#include "automation/Error.h"

namespace zeltapj::automation {

// Holds the registered classes in one vector that each lookup scans from the front, matching
// ProgIDs without regard to case and CLSIDs by parsed value, not by text. Both create overloads
// hand their find result, null included, to createFrom.
void ClassRegistry::add(ClassInfo info) {
  // Parsed before anything is erased, so a refused class leaves the existing entries as they were.
  const auto clsid = parseGuid(info.clsid);
  if (!clsid) throw Error(errc::InvalidProcedureCall, u"A class's CLSID must be a GUID.");
  remove(info.progId);
  // One add can displace two entries: one sharing the ProgID, another sharing the CLSID.
  std::erase_if(classes_, [&](const ClassInfo& c) { return parseGuid(c.clsid) == clsid; });
  classes_.push_back(std::move(info));
}

void ClassRegistry::remove(BStrView progId) {
  std::erase_if(classes_, [&](const ClassInfo& c) { return equalsIgnoringCase(c.progId, progId); });
}

const ClassInfo* ClassRegistry::find(BStrView progId) const {
  const auto it = std::find_if(classes_.begin(), classes_.end(),
                               [&](const ClassInfo& c) { return equalsIgnoringCase(c.progId, progId); });
  // Points into the vector, so a later add or remove can invalidate it.
  return it == classes_.end() ? nullptr : &*it;
}

const ClassInfo* ClassRegistry::find(const Guid& clsid) const {
  const auto it = std::find_if(classes_.begin(), classes_.end(),
                               [&](const ClassInfo& c) { return parseGuid(c.clsid) == clsid; });
  return it == classes_.end() ? nullptr : &*it;
}

ObjectPtr ClassRegistry::create(BStrView progId) const { return createFrom(find(progId)); }

ObjectPtr ClassRegistry::create(const Guid& clsid) const { return createFrom(find(clsid)); }

ObjectPtr ClassRegistry::createFrom(const ClassInfo* info) {
  // Calling an empty std::function would throw std::bad_function_call instead of 429.
  if (info == nullptr || !info->creatable || !info->factory) throw Error(errc::CannotCreateObject);
  // Copy the factory: creating an object may register further classes.
  const auto factory = info->factory;
  ObjectPtr object = factory();
  if (!object) throw Error(errc::CannotCreateObject);
  return object;
}

}  // namespace zeltapj::automation
