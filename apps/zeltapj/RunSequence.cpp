// RunSequence: reading --parts, and the run's sequence values in front of the settings store.
#include "RunSequence.h"

#include "CommandLine.h"
#include "core/ComponentSettings.h"
#include "host/TranslationSequenceStore.h"
#include "platform/SettingNames.h"

#include <algorithm>
#include <string>

namespace zeltapj::apps {

namespace {

// Reading and writing both fold the key this way, so spellings that fold alike reach the same map
// entry.
automation::BStr folded(automation::BStrView name) {
  automation::BStr out(name);
  for (char16_t& c : out) c = platform::settingNameFold(c);
  return out;
}

}  // namespace

std::vector<std::int16_t> sequenceOfParts(std::string_view list) {
  namespace section = host::section;
  std::vector<std::int16_t> sequence;
  std::vector<std::string> named;
  std::size_t from = 0;
  while (true) {
    // After the last comma find gives npos, which min turns into the list's length. For
    // "slides,notes" comma is 6, then 12, the length, which ends the loop.
    const std::size_t comma = std::min(list.find(',', from), list.size());
    const std::string name(list.substr(from, comma - from));
    // Catches an empty list, two commas in a row and a trailing comma: "slides," leaves from at
    // the length, where substr still gives an empty name.
    if (name.empty()) throw UsageError("--parts needs a list such as slides,notes,masters");
    if (std::find(named.begin(), named.end(), name) != named.end())
      throw UsageError("--parts names " + name + " twice");
    named.push_back(name);
    if (name == "slides") {
      sequence.push_back(section::Slides);
    } else if (name == "notes") {
      sequence.push_back(section::Notes);
    } else if (name == "masters") {
      // One name adds three sections, so "notes,masters" gives 1, 2, 4, 5.
      for (const std::int16_t s : {section::SlideMaster, section::NotesMaster, section::HandOutMaster}) sequence.push_back(s);
    } else {
      throw UsageError("--parts has no part " + name + " (slides, notes, masters)");
    }
    if (comma == list.size()) break;
    from = comma + 1;
  }
  return sequence;
}

RunSequenceSettings::RunSequenceSettings(std::shared_ptr<platform::SettingsStore> beneath,
                                         const std::vector<std::int16_t>& sequence)
    : beneath_(std::move(beneath)) {
  // Written as the dialog writes a sequence, through this store, which keeps it here.
  core::ComponentSettings settings(*this);
  // Calls back into write() of this object, which is sound only because values_ and beneath_ are
  // already built when the body runs.
  host::writeSequence(settings, sequence);
}

bool RunSequenceSettings::isSequenceKey(automation::BStrView app, automation::BStrView section, automation::BStrView key) {
  namespace setting = core::setting;
  if (!platform::sameSettingName(app, setting::PPWindow) || !platform::sameSettingName(section, setting::Options))
    return false;
  const automation::BStrView prefix = setting::TsItemPrefix;
  // The key must be longer than the prefix, so the prefix alone does not match; what follows it is
  // not checked.
  return platform::sameSettingName(key, setting::TsItemCount) ||
         (key.size() > prefix.size() && platform::sameSettingName(key.substr(0, prefix.size()), prefix));
}

automation::BStr RunSequenceSettings::read(automation::BStrView app, automation::BStrView section, automation::BStrView key,
                                           automation::BStrView defaultValue) const {
  if (!isSequenceKey(app, section, key)) return beneath_->read(app, section, key, defaultValue);
  const auto it = values_.find(folded(key));
  // A sequence value the run lacks gives the caller's default and never the stored one, so the
  // user's items cannot mix with a shorter sequence of the run.
  return it == values_.end() ? automation::BStr(defaultValue) : it->second;
}

void RunSequenceSettings::write(automation::BStrView app, automation::BStrView section, automation::BStrView key,
                                automation::BStrView value) {
  if (!isSequenceKey(app, section, key)) {
    beneath_->write(app, section, key, value);
    return;
  }
  // Replaces an earlier value of the same key and stops here; the store beneath is not told.
  values_[folded(key)] = automation::BStr(value);
}

}  // namespace zeltapj::apps
