// Reading and writing the stored translation sequence.
#include "host/TranslationSequenceStore.h"

#include "automation/Conversions.h"
#include "automation/Variant.h"

namespace zeltapj::host {

using automation::BStr;

namespace {

// Reader and writer both build their item keys here, so they cannot drift apart: index 3 gives the
// prefix followed by "3".
BStr itemKey(std::int32_t index) {
  return BStr(core::setting::TsItemPrefix) + automation::cStr(automation::Variant(index));
}

BStr decimal(std::int32_t value) { return automation::cStr(automation::Variant(value)); }

}  // namespace

std::optional<std::vector<std::int16_t>> readStoredSequence(const core::ComponentSettings& settings) {
  using namespace core::setting;
  const std::int16_t highest = settings.readInteger(PPWindow, Options, TsItemCount, u"-1");
  if (highest == -1) return std::nullopt;
  std::vector<std::int16_t> items;
  // The counter is wider than the stored count: with a count of 32767 a 16-bit counter could never
  // exceed it and the loop would not end.
  for (std::int32_t k = 0; k <= highest; ++k) items.push_back(settings.readInteger(PPWindow, Options, itemKey(k), u"0"));
  return items;
}

void writeSequence(core::ComponentSettings& settings, std::span<const std::int16_t> sections) {
  using namespace core::setting;
  std::int32_t highest = -1;
  // Incrementing before use numbers the items from 0 and leaves the highest index behind: three
  // sections end at 2, an empty span stays at -1.
  for (const std::int16_t number : sections) settings.write(PPWindow, Options, itemKey(++highest), decimal(number));
  settings.write(PPWindow, Options, TsItemCount, decimal(highest));
}

std::vector<std::int16_t> sequenceFromPlaces(const std::array<std::int16_t, section::Count>& places) {
  std::vector<std::int16_t> sequence;
  // Places {2, 0, 1, 0, 0, 0, 5} give the sequence {2, 0, 6}: places 3 and 4 find no section and
  // add nothing.
  for (std::int16_t place = 1; place <= section::Count; ++place) {
    std::optional<std::int16_t> found;
    for (std::int16_t number = 0; number < section::Count; ++number)
      if (places[static_cast<std::size_t>(number)] == place) found = number;
    if (found) sequence.push_back(*found);
  }
  return sequence;
}

}  // namespace zeltapj::host
