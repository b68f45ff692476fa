// RunSequence: the translation sequence a run is given with --parts, held for that run only
// over the user's settings, which keep theirs.
#pragma once

#include "platform/SettingsStore.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace zeltapj::apps {

// The sections --parts names, in its order: "slides" 0, "notes" 1, "masters" the slide masters
// with their layouts, the notes master and the handout master (2, 4, 5). Raises UsageError for
// an empty list, an unknown or repeated name.
[[nodiscard]] std::vector<std::int16_t> sequenceOfParts(std::string_view list);

// A settings store that answers the sequence's values (PPWindow, Options, "TS ItemCount",
// "TS Item N") from the run's own and keeps writes to them for the run; every other value is
// read from and written to the store beneath.
class RunSequenceSettings final : public platform::SettingsStore {
 public:
  RunSequenceSettings(std::shared_ptr<platform::SettingsStore> beneath, const std::vector<std::int16_t>& sequence);

  [[nodiscard]] automation::BStr read(automation::BStrView app, automation::BStrView section, automation::BStrView key,
                                      automation::BStrView defaultValue) const override;
  void write(automation::BStrView app, automation::BStrView section, automation::BStrView key,
             automation::BStrView value) override;

 private:
  [[nodiscard]] static bool isSequenceKey(automation::BStrView app, automation::BStrView section, automation::BStrView key);
  // By key folded as setting names fold.
  std::map<automation::BStr, automation::BStr> values_;
  std::shared_ptr<platform::SettingsStore> beneath_;
};

}  // namespace zeltapj::apps
