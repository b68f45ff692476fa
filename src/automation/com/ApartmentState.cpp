// Per-thread shared state, keyed by thread id.
#include "automation/com/ApartmentState.h"

#include <windows.h>

#include <map>

namespace zeltapj::automation::com {

namespace {

SRWLOCK stateLock = SRWLOCK_INIT;
std::map<DWORD, std::weak_ptr<void>>& states() {
  static auto* map = new std::map<DWORD, std::weak_ptr<void>>();  // outlives every state
  return *map;
}

std::shared_ptr<void> find(DWORD thread) {
  AcquireSRWLockShared(&stateLock);
  const auto found = states().find(thread);
  std::shared_ptr<void> state = found == states().end() ? nullptr : found->second.lock();
  ReleaseSRWLockShared(&stateLock);
  return state;
}

}  // namespace

std::shared_ptr<void> apartmentState(const std::function<std::shared_ptr<void>()>& make) {
  const DWORD thread = GetCurrentThreadId();
  if (std::shared_ptr<void> state = find(thread)) return state;
  // Made outside the lock: only this thread makes its own state.
  std::shared_ptr<void> state = make();
  AcquireSRWLockExclusive(&stateLock);
  try {
    auto& map = states();
    std::erase_if(map, [](const auto& entry) { return entry.second.expired(); });
    map[thread] = state;
  } catch (...) {
    ReleaseSRWLockExclusive(&stateLock);
    throw;
  }
  ReleaseSRWLockExclusive(&stateLock);
  return state;
}

}  // namespace zeltapj::automation::com
