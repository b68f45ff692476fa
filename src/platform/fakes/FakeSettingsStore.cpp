// FakeSettingsStore: the in-memory settings map and its write log.
#include "platform/fakes/FakeSettingsStore.h"

#include "automation/Error.h"

namespace zeltapj::platform::fakes {

// Settings live in one map keyed by application, section and key. Reads go through value and
// writes through preset, so both find an entry by the same case-blind comparison. A write that
// succeeds also joins the log, in call order and with the names as its caller spelled them.
automation::BStr FakeSettingsStore::read(automation::BStrView app, automation::BStrView section,
                                         automation::BStrView key, automation::BStrView defaultValue) const {
  return value(app, section, key).value_or(automation::BStr(defaultValue));
}

void FakeSettingsStore::write(automation::BStrView app, automation::BStrView section, automation::BStrView key,
                              automation::BStrView value) {
  // Thrown before the map or the log is touched, so after a failed write the earlier value can
  // still be read.
  if (failure_) throw automation::Error(*failure_);
  preset(app, section, key, value);
  writes_.push_back(Write{automation::BStr(app), automation::BStr(section), automation::BStr(key),
                          automation::BStr(value)});
}

void FakeSettingsStore::preset(automation::BStrView app, automation::BStrView section, automation::BStrView key,
                               automation::BStrView value) {
  values_[Address(app, section, key)] = automation::BStr(value);
}

// An entry stored as an empty string is returned as such, so read falls back to its default only
// when no entry exists.
std::optional<automation::BStr> FakeSettingsStore::value(automation::BStrView app, automation::BStrView section,
                                                         automation::BStrView key) const {
  const auto found = values_.find(Address(app, section, key));
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

}  // namespace zeltapj::platform::fakes
